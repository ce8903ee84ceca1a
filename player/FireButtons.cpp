#include "player/FireButtons.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/TouchControl.h"

namespace game {

void FireButtons::bind(eng::Component& attack, std::vector<eng::Ref<eng::GameObject>> buttons) {
  bindings.push_back({attack.ref<eng::Component>(), std::move(buttons)});
  update();
}

void FireButtons::update() {
  for (const Binding& b : bindings) {
    eng::Component* attack = b.attack.get();
    if (!attack) continue;
    const bool shown =
        std::any_of(b.buttons.begin(), b.buttons.end(), [](const eng::Ref<eng::GameObject>& o) {
          if (!o) return false;
          const auto* control = o->getComponent<eng::TouchControl>();
          return control ? control->shown() : o->activeInHierarchy();
        });
    if (attack->enabled() != shown) attack->setEnabled(shown);
  }
}

}  // namespace game
