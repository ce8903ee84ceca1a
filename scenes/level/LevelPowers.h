#pragma once
// The pupil's special powers in the free walk: a row of power buttons (water, smash,
// water balloon, pet, small and big) kept hidden until the walk hands them over, and
// the friendly effects they make: a water jet, a ground smash of dust and stars, a
// balloon thrown on an arc that bursts in a splash, and a round robot puppy that
// follows the pupil. The powers go on the pupil only when the walk begins, so the
// levels' own controls (and their J key) never set one off.

namespace eng {
class GameObject;
}

namespace scenes::level {

class LevelBuild;

class LevelPowers {
 public:
  static constexpr const char* kButtons = "PowerButtons";
  static constexpr int kZone = 13;  // the power buttons' zone of the touch controls

  // The buttons (under the pupil's controls, hidden) and the effect templates.
  static void build(LevelBuild& b);
  // Gives `pupil` the powers and shows their buttons.
  static void equip(eng::GameObject& pupil, eng::GameObject* mainCam, eng::GameObject* buttons);
};

}  // namespace scenes::level
