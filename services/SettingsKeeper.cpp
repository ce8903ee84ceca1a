#include "services/SettingsKeeper.h"

#include "engine/core/ExactComponent.h"
#include "engine/core/Scene.h"
#include "engine/render/TouchControl.h"
#include "engine/ui/UiRegistry.h"
#include "services/GameSettings.h"

namespace game {

namespace {

// After the scene swap of the end of frame, so a new scene is set up at once.
constexpr int kHookPriority = 890;

}  // namespace

SettingsKeeper::SettingsKeeper(eng::Engine& engine) : engine_(engine) {
  engine_.addHook(this, kHookPriority);
  // Before the first scene's music starts.
  GameSettings::load(engine_.prefs()).applyVolumes(engine_);
}

SettingsKeeper::~SettingsKeeper() { engine_.removeHook(this); }

// The touch controls on screen, in creation order. They are UI objects (each sits
// by its RectTransform), so the UI registry's list of those holds them all.
std::vector<const eng::TouchControl*> SettingsKeeper::shownControls(const eng::Scene& scene) const {
  std::vector<const eng::TouchControl*> shown;
  for (const eng::GameObject* o : engine_.service<eng::UiRegistry>().objects(scene)) {
    if (!o->activeInHierarchy() || o->isDestroyed()) continue;
    for (const eng::TouchControl* c : eng::exactComponents<eng::TouchControl>(*o))
      if (c->shown()) shown.push_back(c);
  }
  return shown;
}

// The scene's marker is set, as its last check found (or else as a look finds).
bool SettingsKeeper::marked(const eng::Scene& scene) const {
  const eng::GameObject* m = marker_.get();
  if (m && &m->scene() == &scene && !m->isDestroyed() && m->activeInHierarchy() && m->name() == kMarker)
    return true;
  return scene.find(kMarker) != nullptr;
}

void SettingsKeeper::endFrame() {
  eng::Scene& scene = engine_.scene();
  std::vector<const eng::TouchControl*> shown = shownControls(scene);
  if (!marked(scene)) {
    marker_ = scene.create(kMarker)->ref();
    GameSettings::load(engine_.prefs()).apply(engine_);
  } else if (shown != shown_) {
    // Other controls came up: they are sized to fit beside each other.
    GameSettings::load(engine_.prefs()).applyToControls(scene);
  }
  shown_ = std::move(shown);
}

}  // namespace game
