#include "services/SettingsKeeper.h"

#include "engine/core/Scene.h"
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
  if (scene.find(kMarker)) return;
  scene.create(kMarker);
  GameSettings::load(engine_.prefs()).apply(engine_);
}

}  // namespace game
