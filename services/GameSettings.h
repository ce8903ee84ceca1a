#pragma once
// The player's settings, kept in the preference store and applied at once: music and
// effects volumes (0-100 %), mute, the size of the on-screen touch controls (75-150 %),
// left-handed play (the touch controls mirrored left for right), whether a seen intro
// may be skipped with a tap, and vibration (the desktop has none, so it only keeps the
// choice). A value out of range in the store is brought back into it.

#include <string>
#include <vector>

#include "director/PrefKeys.h"

namespace eng {
class Engine;
class Prefs;
class Scene;
class TouchControl;
}  // namespace eng

namespace game {

struct GameSettings {
  static constexpr const char* kMusic = "MusicVolume";
  static constexpr const char* kEffects = "EffectsVolume";
  static constexpr const char* kMute = "Mute";
  static constexpr const char* kButtonSize = "ButtonSize";
  static constexpr const char* kLeftHanded = "LeftHanded";
  static constexpr const char* kSkipSeenIntros = prefkeys::kSkipSeenIntros;
  static constexpr const char* kVibration = "Vibration";
  static constexpr int kMinButtonSize = 75;
  static constexpr int kMaxButtonSize = 150;
  // How far the controls' size steps back when the chosen one would not fit.
  static constexpr float kFitStep = 0.05f;

  int music = 100;
  int effects = 100;
  bool mute = false;
  int buttonSize = 100;
  bool leftHanded = false;
  bool skipSeenIntros = true;
  bool vibration = true;

  static GameSettings load(const eng::Prefs& prefs);
  void save(eng::Prefs& prefs) const;
  // Volumes to the audio service (and every sound of the scene), sizes and sides to
  // the scene's touch controls.
  void apply(eng::Engine& engine) const;
  // The volumes alone, for sounds still to start.
  void applyVolumes(eng::Engine& engine) const;
  // The controls of the scene at the chosen size and side; where the controls shown
  // now would overlap or leave the screen at that size, at the largest smaller one
  // that fits (never below the size they were built with).
  void applyToControls(eng::Scene& scene) const;

 private:
  void place(eng::TouchControl& control, float scale) const;
  static bool fits(const std::vector<eng::TouchControl*>& controls, const eng::Engine& engine);
};

}  // namespace game
