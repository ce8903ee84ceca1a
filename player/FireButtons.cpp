/*
 * Polls the buttons each frame and switches the bound attacks to match, writing the enabled flag
 * only when it changes.
 */
#include "player/FireButtons.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/TouchControl.h"

namespace game {

void FireButtons::bind(eng::Component& attack, std::vector<eng::Ref<eng::GameObject>> buttons) {
  bindings.push_back({attack.ref<eng::Component>(), std::move(buttons)});
  // Applied at once, so a new binding does not wait for the next frame.
  update();
}

bool FireButtons::onScreen(const eng::Ref<eng::GameObject>& button) {
  if (!button) return false;
  const auto* control = button->getComponent<eng::TouchControl>();
  return control ? control->shown() : button->activeInHierarchy();
}

void FireButtons::update() {
  for (const Binding& b : bindings) {
    eng::Component* attack = b.attack.get();
    if (!attack) continue;
    // An empty button list gives false, so an attack bound without buttons is switched off.
    const bool shown = std::any_of(b.buttons.begin(), b.buttons.end(), onScreen);
    if (attack->enabled() != shown) attack->setEnabled(shown);
  }
}

}  // namespace game
