#pragma once
// The settings panel, built hidden on a canvas of the main menu and of the level's
// pause window: music and effects volumes and the touch controls' size in steps, and
// switches for mute, left-handed controls, skipping seen intros and vibration. Each
// press is saved in the preference store and applied at once (GameSettings).

#include <functional>

namespace eng {
class GameObject;
}

namespace scenes {

class SettingsPanel {
 public:
  static constexpr const char* kName = "SettingsPanel";
  static constexpr int kVolumeStep = 10;
  static constexpr int kSizeStep = 25;

  // The panel (hidden) under `canvas`; `onClose` runs after Close hides it.
  static eng::GameObject* build(eng::GameObject* canvas, std::function<void()> onClose = {});
  // Shows the panel with the stored values.
  static void open(eng::GameObject* panel);
};

}  // namespace scenes
