#pragma once
// A solid prop dragged in the plane of the screen: pressing it notes where it stands
// on screen (its depth kept) and where the finger gripped it; dragging places it under
// the finger at that grip and that depth. It finds its own press: a pointer that
// begins over its collider (a ray from the main camera) starts the drag.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class DragDropOnTouch : public eng::Component {
 public:
  eng::Vec3 Dist;            // the prop's screen position; z its depth
  float PosX = 0, PosY = 0;  // grip offset in pixels

  void update() override;
  void onPointerDown() override;
  void onPointerDrag() override;
  bool dragging() const { return pressed_; }

 private:
  eng::Vec2 pointer() const;
  bool pressedOnMe(eng::Vec2 screen) const;
  bool pressed_ = false;
};

}  // namespace game
