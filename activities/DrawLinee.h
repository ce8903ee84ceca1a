#pragma once
// Free-hand drawing with the finger: a press starts a fresh green line, every new
// point the finger reaches is added (a finger held still adds nothing), and the line
// stops and turns red at the first new segment that meets an older one. Points lie on
// the plane of this object (the drawing board, facing along z); "meets" is the
// boxes-overlap test below, so a line drawn back close over itself stops too. A press
// that lands on a button draws nothing.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Color.h"

namespace eng {
class LineRenderer;
}

namespace game {

class DrawLinee : public eng::Component {
 public:
  static constexpr float kWidth = 0.1f;
  static constexpr eng::Color kDrawing{0.1f, 0.75f, 0.2f, 1};
  static constexpr eng::Color kCrossed{0.9f, 0.1f, 0.1f, 1};

  struct myLine {
    eng::Vec3 StartPoint, EndPoint;
  };

  eng::Ref<eng::LineRenderer> line;
  bool isMousePressed = false;
  std::vector<eng::Vec3> pointsList;
  eng::Vec3 mousePos;
  // Where a press may start a line: this half-size about the object in x and y (the
  // board); zero takes a press anywhere. Points off the board are not drawn.
  eng::Vec2 boardHalfSize;
  // Optional: a timed prompt that a stroke on the board answers (switches off).
  eng::Ref<eng::GameObject> promptToAnswer;

  void awake() override;
  void update() override;

  // Adds a world point as a move of the finger would (ignored when already drawn).
  void addPoint(eng::Vec3 p);
  // The newest segment meets one before its predecessor.
  bool isLineCollide() const;
  // Two segments meet: no shared end (by x and y) and their boxes overlap in x and y.
  static bool isLinesIntersect(const myLine& a, const myLine& b);
  bool crossed() const { return crossed_; }

 private:
  bool pointOnBoard(eng::Vec2 screen, eng::Vec3& out) const;
  void setColor(eng::Color c);
  bool crossed_ = false;
};

}  // namespace game
