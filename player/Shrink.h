#pragma once
// Shrinking and growing the pupil. Holding "Fire10" (or pressing J) shrinks: for 0.3 s
// the pupil's scale falls by `step` each frame, then it is set to `smallScale` and the
// follow camera comes close and low; zone 8 (the shrink button) gives way to zone 9
// (grow). "Fire11" (or J) grows back the same way to `normalScale` with the camera at
// its usual distance. J starts both at once: each frame's steps cancel and the grow,
// started last, sets the final size. Zone 8 is offered only to player family 0.
// Sizes and steps are scene data: they are in proportion to the pupil as placed.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/kits/FollowCamera.h"

namespace game {

class Shrink : public eng::Component {
 public:
  static constexpr double kResize = 0.3;
  static constexpr int kShrinkZone = 8;
  static constexpr int kGrowZone = 9;

  eng::Ref<eng::GameObject> Hero;
  eng::Ref<eng::GameObject> MainCam;  // carries the follow camera
  eng::Ref<eng::GameObject> Cfpp;     // the touch-controls kit's controller object
  bool Sizinglow = false;
  bool SizingNormal = false;

  float smallScale = 3;
  float normalScale = 9.634594f;
  float step = 0.1f;  // per frame while resizing
  // The follow camera's framing (distance, height, pitch) at each size.
  eng::FollowView smallView{4, 1, 10, 0};
  eng::FollowView normalView{8.5f, 3.5f, 20, 0};

  void start() override;
  void update() override;

 private:
  eng::Sequence resize(bool small);
  void setZone(int index, bool shown) const;
  void setScale(float s) const;
  void frame(const eng::FollowView& v) const;
};

}  // namespace game
