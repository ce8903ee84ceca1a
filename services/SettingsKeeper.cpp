#include "services/SettingsKeeper.h"

#include "engine/core/Scene.h"
#include "engine/render/TouchControl.h"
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

void SettingsKeeper::endFrame() {
  eng::Scene& scene = engine_.scene();
  std::vector<const eng::TouchControl*> shown;
  for (const eng::TouchControl* c : scene.findObjectsOfType<eng::TouchControl>())
    if (c->shown()) shown.push_back(c);
  if (!scene.find(kMarker)) {
    scene.create(kMarker);
    GameSettings::load(engine_.prefs()).apply(engine_);
  } else if (shown != shown_) {
    // Other controls came up: they are sized to fit beside each other.
    GameSettings::load(engine_.prefs()).applyToControls(scene);
  }
  shown_ = std::move(shown);
}

}  // namespace game
