#pragma once
// Applies the player's settings (GameSettings) to every scene as it comes up: its
// sounds take the chosen volumes and its touch controls the chosen size and side
// before the scene's first frame is drawn, and again whenever the controls on
// screen change (a new phase of a level shows others), so those shown together fit.

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Scene;
class TouchControl;
}  // namespace eng

namespace game {

class SettingsKeeper : public eng::FrameHook {
 public:
  static constexpr const char* kMarker = "GameSettingsApplied";

  explicit SettingsKeeper(eng::Engine& engine);
  ~SettingsKeeper() override;
  SettingsKeeper(const SettingsKeeper&) = delete;
  SettingsKeeper& operator=(const SettingsKeeper&) = delete;

  static void install(eng::Engine& engine) { engine.service<SettingsKeeper>(); }
  void endFrame() override;

 private:
  std::vector<const eng::TouchControl*> shownControls(const eng::Scene& scene) const;
  bool marked(const eng::Scene& scene) const;

  eng::Engine& engine_;
  std::vector<const eng::TouchControl*> shown_;  // in the scene of the last frame
  eng::Ref<eng::GameObject> marker_;             // the one it set last
};

}  // namespace game
