#pragma once
// The level scene's HUD and panels: the HUD canvas the director switches with the
// controls (coins, timer, pause and info buttons, joystick, touch controls, target
// icons, activity panels), the panel canvas above it (info box, pause window,
// success, game-over, skip, rate and info panels, notify strip, countdown), and the
// fade canvas on top. Every button is named after the operation it calls.

namespace scenes::level {

class LevelBuild;

class LevelHud {
 public:
  // The fill of the pupil's health bar (under the director's "Healthbar").
  static constexpr const char* kHealthFill = "HealthFill";

  static void build(LevelBuild& b);

 private:
  static void buildHudCanvas(LevelBuild& b);
  static void buildTutorialHud(LevelBuild& b);
  static void buildPanels(LevelBuild& b);
  static void buildFailurePanels(LevelBuild& b);
  static void buildFade(LevelBuild& b);
};

}  // namespace scenes::level
