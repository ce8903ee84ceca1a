#pragma once
// A flat prop dragged with the finger in the 2D world (the X/Y plane): a touch that
// begins on its collider grips it where it was touched (it stops falling and turning),
// moving the finger over it carries it along, and letting go drops it to fall and
// bounce (gravity 2, bounciness 0.75, friction 0.4). A finger that slides off the
// prop leaves it until the finger is over it again. While gripped it is drawn a little
// larger, lifted off the board.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Rigidbody2D;
class Collider2D;
}  // namespace eng

namespace game {

class DragScript : public eng::Component {
 public:
  static constexpr float kGravityAfter = 2;
  static constexpr float kBounciness = 0.75f, kFriction = 0.4f;
  static constexpr float kLift = 1.12f;  // drawn scale while gripped

  float deltaX = 0, deltaY = 0;
  eng::Ref<eng::Rigidbody2D> rb;
  bool moveAllowed = false;

  void start() override;
  void update() override;

 private:
  eng::Collider2D* collider() const;
  bool worldPoint(eng::Vec2 screen, eng::Vec2& out) const;
  void grip(eng::Vec2 p);
  void release();
};

}  // namespace game
