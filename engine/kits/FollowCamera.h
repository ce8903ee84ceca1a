#pragma once
// The camera kit's follow camera, on a camera object. Every late update, while it
// is enabled and has a target, it places its object `distance` behind the target
// (along the target's heading turned by `yaw` degrees), `height` above the target's
// position, facing that heading pitched down by `angle` degrees. A negative distance
// puts the camera in front of the target, still facing the heading (an over-the-
// head view). With damping > 0 the camera closes on that pose at that rate instead
// of snapping to it.
//
// Numbered views are presets of (distance, height, angle, yaw); setView(n) applies
// one. Views 0 to 5 come preset (0 behind, 1 far behind, 2 overhead, 3 facing the
// target from the front, 4 from its side, 5 high at its side); a scene may add or
// replace views. An unknown view number is refused with one log line.

#include <map>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

struct FollowView {
  float distance = 4;
  float height = 2;
  float angle = 10;  // pitch, degrees; positive looks down
  float yaw = 0;     // degrees around the target; 0 is behind it
};

class FollowCamera : public Component {
 public:
  FollowCamera();

  Ref<GameObject> target;
  float distance = 4;
  float height = 2;
  float angle = 10;
  float yaw = 0;
  float damping = 0;

  void setTarget(GameObject* t);
  GameObject* getTarget() const { return target.get(); }

  // Applies a numbered view; false (and a log line) when there is no such view.
  bool setView(int number);
  int view() const { return view_; }
  void setViewPreset(int number, FollowView v) { views_[number] = v; }
  bool hasView(int number) const { return views_.count(number) > 0; }

  // Where the camera goes for the current target and settings (the target's pose
  // when there is none).
  Vec3 desiredPosition() const;
  Quat desiredRotation() const;
  // Puts the camera on its pose now, whatever the damping.
  void snap();

  void lateUpdate() override;

 private:
  bool hasTarget() const;
  float heading() const;

  std::map<int, FollowView> views_;
  int view_ = 0;
};

}  // namespace eng
