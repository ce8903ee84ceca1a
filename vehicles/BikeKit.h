#pragma once
// The bicycle kit's on-screen controls, on the bike controls panel: every frame
// while the panel is up it turns the held touch buttons (and the arrow keys) into
// the input record on "gameScenario": pedal and brake, rear (skid) brake, steering
// that eases in and out, leaning forward and back, restart, and the stunt buttons
// that start the crank's stunts. It also points the main camera's follow camera at
// the bike (through a point that keeps only its heading), low behind it, so the road
// ahead stays in view, and shows the crash hint while the bike lies on the ground.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class FollowCamera;
class GameObject;
}  // namespace eng

namespace game {

class ScondBike;
class controlHub;
class padel;

class BikeKit : public eng::Component {
 public:
  // Virtual buttons of the touch controls.
  static constexpr const char* kPedal = "BikePedal";
  static constexpr const char* kBrake = "BikeBrake";
  static constexpr const char* kRearBrake = "BikeRearBrake";
  static constexpr const char* kLeft = "BikeLeft";
  static constexpr const char* kRight = "BikeRight";
  static constexpr const char* kLeanForward = "BikeLeanForward";
  static constexpr const char* kLeanBack = "BikeLeanBack";
  static constexpr const char* kRestart = "BikeRestart";
  struct StuntButton {
    const char* input;
    const char* stunt;  // padel::runStunt name
  };
  static constexpr StuntButton kStunts[] = {
      {"BikeHop", "BunnyHop"}, {"BikeFlip", "BackFlip"}, {"BikeTurn", "Turn180"}};
  // Steering eases toward the held direction at this rate per second.
  static constexpr float kSteerRate = 4;

  eng::Ref<eng::FollowCamera> chaseCamera;
  // What the camera follows: the bike's place and heading, without its lean, pitch or
  // flips, so a stunt or a fall does not turn the view over.
  eng::Ref<eng::GameObject> chasePoint;
  eng::Ref<eng::GameObject> crashHint;
  float chaseDistance = 5.5f, chaseHeight = 2.4f, chaseAngle = 14;

  void update() override;
  void onDisable() override;

 private:
  controlHub* hub();
  ScondBike* bike();
  void follow(ScondBike& b);
  void moveChasePoint(const ScondBike& b);
  eng::Ref<controlHub> hub_;
  eng::Ref<ScondBike> bike_;
  int restartFrames_ = 0;
};

}  // namespace game
