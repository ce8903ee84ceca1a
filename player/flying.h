#pragma once
// The pupil's own flight. flyingin() lifts the pupil a unit, switches gravity and the
// character motor off, puts the gun in hand and the fly-time attack point in use, and
// swaps the take-off button for climb, descend and land; while `up` or `down` is set
// the pupil climbs or sinks 10 units a second. Touching ground while flying lands
// (flyingout, with "grounded" in the log): the swords come back, gravity is 30 again
// and the follow camera is switched off for a tenth of a second so it snaps back
// behind the walking pupil.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "player/FlightState.h"

namespace eng {
class CharacterController;
}

namespace game {

class flying : public eng::Component, public FlightState {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;

  static constexpr float kClimbSpeed = 10;   // units per second
  static constexpr float kLift = 1;          // the take-off hop
  static constexpr float kWalkGravity = 30;  // the motor's gravity after landing
  static constexpr double kCameraBreak = 0.1;
  static constexpr int kWalkZone = 0;     // the movement joystick's zone
  static constexpr int kFlightLayer = 1;  // the main model's flying-pose layer

  ObjectRef btn_flyin, btn_flyout, btn_up, btn_down;
  bool up = false, down = false;
  bool flying_status = false;
  ObjectRef Questmanager;  // the director's object; its dogsactive names the pupil in play
  ObjectRef Cameraobj;     // carries the follow camera
  ObjectRef AttackPointGround, AttackPointFly;
  ObjectRef attackPoint;  // the one in use, read by the attacks
  ObjectRef Cfpp;         // the touch-controls kit's controller object
  float pos_y = 0;

  bool Flying() const override { return flying_; }

  void flyingin();
  void flyingout();
  void ups() {
    up = true;
    down = false;
  }
  void dows() {
    up = false;
    down = true;
  }
  void stop();

  void start() override;
  void update() override;

 private:
  eng::GameObject* activePupil() const;
  eng::CharacterController* body() const;
  void setZone(int index, bool shown) const;
  void setFlightPose(float weight) const;
  void setMotor(bool walking) const;

  bool flying_ = false;
};

}  // namespace game
