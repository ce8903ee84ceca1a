#pragma once
// Applies the player's settings (GameSettings) to every scene as it comes up: its
// sounds take the chosen volumes and its touch controls the chosen size and side
// before the scene's first frame is drawn.

#include "engine/core/Engine.h"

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
  eng::Engine& engine_;
};

}  // namespace game
