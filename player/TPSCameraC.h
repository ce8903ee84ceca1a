#pragma once
// The third-person camera's own controls, on the main camera beside its follow
// camera. Horizontal drags ("Mouse X") turn `target` about its vertical axis at
// angularSpeed x 10 degrees per second per unit; while aiming (lockOn), vertical
// drags ("Mouse Y") tilt the camera between minY and maxY and RotLeftRight is added
// to its yaw. After the follow camera has placed itself, a sphere swept from the
// followed pupil's head toward the camera pulls the camera in front of any wall or
// fixed prop between them (things that move, a ball or a classmate, never do),
// never closer to the head than `closest`; with no such room (the pupil's back to a
// wall) it looks from just above the head.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class FollowCamera;
}

namespace game {

class TPSCameraC : public eng::Component {
 public:
  eng::Ref<eng::GameObject> target;
  float angularSpeed = 50;
  float minY = -30, maxY = 30;
  bool lockOn = false;
  float RotLeftRight = 0;
  float RotUpDown = 0;
  eng::Vec3 euler;

  // The follow camera whose pose is kept clear of walls (this object's, if unset).
  eng::Ref<eng::FollowCamera> follow;
  float headHeight = 1.5f;  // above the followed object's origin
  float probeRadius = 0.3f;
  float closest = 0.6f;

  void shoot();
  void melee();
  void shootMode() {}

  // Where the camera may stand when it wants to be at `wanted`, looking from `head`.
  eng::Vec3 clearPosition(eng::Vec3 head, eng::Vec3 wanted, const eng::GameObject* ignore);

  void start() override;
  void update() override;
  void lateUpdate() override;
};

}  // namespace game
