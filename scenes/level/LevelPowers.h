#pragma once
// The pupil's special powers in the free walk: a row of power buttons (water, water
// balloon, pet, small and big, the swap between a water pistol and two foam
// swords, and taking off to fly with up, down and land)
// kept hidden until the walk hands them over, and
// the friendly effects they make: a water jet, a balloon thrown on an arc that bursts
// in a splash, and a round robot puppy that follows the pupil. The balloon, the pet
// and the swap have buttons of their own: the fight kit's attacks already answer
// "Fire1", "Fire6" and "Fire12". The powers go on the pupil only when the walk begins, so the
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
  static constexpr const char* kBalloon = "Fire7";
  static constexpr const char* kPet = "Fire8";
  static constexpr const char* kSwap = "WeaponSwap";
  static constexpr const char* kClimb = "FlyUp";
  static constexpr const char* kSink = "FlyDown";

  // The buttons (under the pupil's controls, hidden) and the effect templates.
  static void build(LevelBuild& b);
  // Gives `pupil` the powers and shows their buttons.
  static void equip(eng::GameObject& pupil, eng::GameObject& director, eng::GameObject* buttons);
  // While flying, holding the climb or sink button climbs or sinks; letting go hovers.
  static void steerFlight(eng::GameObject& pupil);
  // The take-off button, once the flight power has set its buttons up.
  static void offerFlight(eng::GameObject& pupil);
};

}  // namespace scenes::level
