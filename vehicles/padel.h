#pragma once
// The pedal crank on "bicycle_pedals": turns the crank and pedals with the bike's
// speed (or, while the computer rider races, with a draining energy reserve), sways
// the bike's centre-of-mass marker with the crank, shifts the rider sideways with
// the steering, and runs the physical stunts as timed sequences of forces and
// torques on the bike body. A flipping stunt holds stuntIsOn and inStunt for its
// whole run; the bike then skips its crash test and coasting rule.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Rigidbody;
}  // namespace eng

namespace game {

class ScondBike;
class bike_logic;
class controlHub;

class padel : public eng::Component {
 public:
  static constexpr const char* kRiderName = "char_anim";
  static constexpr float kFullEnergy = 100;

  eng::Ref<eng::GameObject> player12;  // carries the computer rider (ikbike)
  eng::Ref<ScondBike> linkToBike;
  eng::Ref<bike_logic> linkToRider;
  eng::Ref<eng::GameObject> pedalLeft, pedalRight;
  eng::Ref<eng::GameObject> ctrlHub;
  eng::Ref<controlHub> outsideControls;
  float energy = kFullEnergy;
  eng::Ref<eng::GameObject> CoM;
  eng::Ref<eng::GameObject> veloMan;
  eng::Ref<eng::Rigidbody> stuntBike;
  bool stuntIsOn = false;
  bool inStunt = false;

  void start() override;
  void update() override;
  void EnergyWaste();

  // Stunt controls start these; each runs as a timed sequence.
  void StuntBunnyHope();
  void StuntBunnyShiftRight();
  void StuntBackFlip360();
  void StuntTurnLeft180();
  void StuntManual();
  void StuntHoldForOneSecond();
  // By name ("BunnyHop", "ShiftRight", "BackFlip", "Turn180", "Manual", "Hold"), for
  // the stunt buttons; an unknown name does nothing.
  void runStunt(const std::string& name);

 private:
  eng::Sequence bunnyHop();
  eng::Sequence shiftRight();
  eng::Sequence backFlip();
  eng::Sequence turn180();
  eng::Sequence holdOneSecond();
  void turnCrank(float degrees);
  void play(const char* stunt);
  void flipFlagsOn();
  eng::Vec3 crankRight() const;
  float speed() const;
};

}  // namespace game
