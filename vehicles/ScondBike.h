#pragma once
// The bicycle's physics: one rigid body on two wheel colliders ("coll_front_wheel"
// and "coll_rear_wheel"). Every fixed step it turns the input record (controlHub)
// into pedal torque, front and rear (skid) braking, steering within a limit that
// falls with speed, and a centre of mass that moves with pedalling, braking and the
// rider's lean; it keeps the visible wheels, fork and swing arm on the colliders,
// measures the speed in km/h, tests the frame's tilt for a crash and puts the bike
// back on its wheels on request. The stunt flag of the crank (padel) suppresses the
// crash test and the coasting rule while a stunt runs.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Rigidbody;
class WheelCollider;
}  // namespace eng

namespace game {

class controlHub;
class padel;

class ScondBike : public eng::Component {
 public:
  static constexpr const char* kObjectName = "rigid_bike";
  static constexpr const char* kFrontName = "coll_front_wheel";
  static constexpr const char* kRearName = "coll_rear_wheel";
  static constexpr const char* kPedalsName = "bicycle_pedals";

  eng::Ref<eng::WheelCollider> coll_frontWheel, coll_rearWheel;
  eng::Ref<eng::GameObject> meshFrontWheel, meshRearWheel;
  bool isFrontWheelInAir = true;
  float stiffPowerGain = 0;
  float tmpMassShift = 0;
  bool crashed = false;
  float crashAngle01 = 50, crashAngle02 = 310;  // roll window, degrees
  float crashAngle03 = 70, crashAngle04 = 290;  // pitch window, degrees
  eng::Ref<eng::GameObject> CoM;
  float normalCoM = -0.9f;
  float CoMWhenCrahsed = 0.2f;
  eng::Ref<eng::GameObject> rearPendulumn, steeringWheel, suspensionFront_down;
  int normalFrontSuspSpring = 0, normalRearSuspSpring = 0;
  bool forgeBlocked = true;
  float tempMaxWheelAngle = 20;
  float frontBrakePower = 10;
  float LegsPower = 12;
  float airRes = 1;
  eng::Ref<eng::GameObject> ctrlHub;
  eng::Ref<controlHub> outsideControls;
  float frontWheelAPD = 0;
  eng::Ref<eng::GameObject> pedals;
  eng::Ref<padel> linkToStunt;
  bool rearPend = false;
  float bikeSpeed = 0;
  bool isReverseOn = false;
  // Where a full restart puts the bike (the start of its road).
  eng::Vec3 fullRestartPoint{0, 1, -11};

  // The steering limit in degrees at a speed in km/h: an eased curve from 20 at
  // 0 km/h to 1 at 100 km/h, flat outside.
  static float wheelbarRestrictCurve(float kmh);
  // |velocity| in km/h to one decimal, halves to the even neighbour.
  static float speedKmh(float metresPerSecond);
  // The front wheel's force point for a speed: it moves down with speed, never
  // below 0.001.
  static float frontApplicationPoint(float apd, float kmh);
  // The new skid amount after one step with the rear brake held, and after one
  // without it.
  static float skidHeld(float gain, float kmh);
  static float skidReleased(float gain);
  // Roll and pitch (local Euler z and x, 0..360) inside an inclusive crash window.
  bool tiltIsCrash(float roll, float pitch) const;
  // A flipping or holding stunt of the crank is running.
  bool stuntRunning() const;

  void start() override;
  void fixedUpdate() override;

  void ApplyLocalPositionToVisuals(eng::WheelCollider& collider);
  void FrontSuspensionRestoration(int sprWeakness);
  void RearSuspensionRestoration();

  eng::Rigidbody* body() const;
  controlHub* hub() const { return outsideControls.get(); }

 private:
  void moveCoM(eng::Vec3 local);
  void setCoMPart(int axis, float value);
  void applyCoM();
  void colour(const eng::Ref<eng::GameObject>& mesh, float r, float g, float b);
  void pedalAndFrontBrake(const controlHub& in);
  void rearBrake(const controlHub& in);
  void steer(const controlHub& in);
  void lean(const controlHub& in);
  void coastAndRecentre(const controlHub& in);
  void restart(const controlHub& in);
  void crashTest();
  bool started_ = false;
};

}  // namespace game
