/*
 * Turns a finger stroke into a line on the board plane. update() opens a stroke on a press, then
 * feeds each board point to addPoint(), which stores it in both pointsList and the renderer and
 * tests the newest segment against the older ones. isMousePressed is the gate: it falls when the
 * finger lifts or the line meets itself, and points are then ignored until the next press.
 */
#include "activities/DrawLinee.h"

#include <algorithm>
#include <cmath>

#include "activities/Pointer.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/UiSystem.h"

namespace game {

// Reuses a LineRenderer already on the object, or adds one, and empties it so that it starts in
// step with pointsList.
void DrawLinee::awake() {
  auto* l = getComponent<eng::LineRenderer>();
  if (!l) l = gameObject().addComponent<eng::LineRenderer>();
  l->positions.clear();
  l->startWidth = l->endWidth = kWidth;
  l->setColors(kDrawing);
  line = l->ref<eng::LineRenderer>();
  isMousePressed = false;
  pointsList.clear();
}

void DrawLinee::setColor(eng::Color c) {
  if (line) line->setColors(c);
}

bool DrawLinee::pointOnBoard(eng::Vec2 screen, eng::Vec3& out) const {
  eng::Camera* cam = eng::Camera::main(scene());
  if (!cam) return false;
  const eng::Ray ray = cam->screenPointToRay(screen);
  const float boardZ = transform().position().z;
  if (std::fabs(ray.direction.z) < 1e-6f) return false;
  // Distance along the ray to the board: from z -10 to a board at z 2 with direction z 1 it is 12.
  const float d = (boardZ - ray.origin.z) / ray.direction.z;
  if (d <= 0) return false;
  out = ray.at(d);
  // Removes rounding error, so all points share exactly the same depth.
  out.z = boardZ;
  if (boardHalfSize.x <= 0 || boardHalfSize.y <= 0) return true;
  const eng::Vec3 c = transform().position();
  return std::fabs(out.x - c.x) <= boardHalfSize.x && std::fabs(out.y - c.y) <= boardHalfSize.y;
}

void DrawLinee::update() {
  const eng::Input* input = engine().findService<eng::Input>();
  const Pointer p = Pointer::read(input);
  if (p.phase == Pointer::Phase::Began) {
    const auto* ui = engine().findService<eng::UiSystem>();
    eng::Vec3 at;
    // A rejected press returns before anything is cleared, so the previous drawing stays on the
    // board.
    if ((ui && ui->pointerOverUi(p.position)) || !pointOnBoard(p.position, at)) return;
    isMousePressed = true;
    crossed_ = false;
    if (eng::GameObject* prompt = promptToAnswer.get()) prompt->setActive(false);
    if (line) line->positions.clear();
    pointsList.clear();
    setColor(kDrawing);
  } else if (p.phase == Pointer::Phase::Ended) {
    isMousePressed = false;
    return;
  }
  if (!isMousePressed) return;
  // The press frame reaches this line as well, which makes the pressed spot the first point of the
  // line.
  if (pointOnBoard(p.position, mousePos)) addPoint(mousePos);
}

void DrawLinee::addPoint(eng::Vec3 p) {
  // Searches the whole stroke, not just its last point, so returning to an exact earlier point
  // adds nothing either.
  if (std::find(pointsList.begin(), pointsList.end(), p) != pointsList.end()) return;
  pointsList.push_back(p);
  if (line) line->positions.push_back(p);
  if (isLineCollide()) {
    isMousePressed = false;
    crossed_ = true;
    setColor(kCrossed);
  }
}

bool DrawLinee::isLinesIntersect(const myLine& a, const myLine& b) {
  // Segments that share an end touch by construction, which must not count as a crossing.
  auto same = [](eng::Vec3 p, eng::Vec3 q) { return p.x == q.x && p.y == q.y; };
  if (same(a.StartPoint, b.StartPoint) || same(a.StartPoint, b.EndPoint) || same(a.EndPoint, b.StartPoint) ||
      same(a.EndPoint, b.EndPoint))
    return false;
  auto overlap = [](float a0, float a1, float b0, float b1) {
    // Touching ranges count: 0 to 2 and 2 to 5 overlap at 2.
    return std::max(a0, a1) >= std::min(b0, b1) && std::max(b0, b1) >= std::min(a0, a1);
  };
  // A box test can report a meeting where the lines miss: (0,0)-(4,4) and (3,0)-(4,1) have
  // overlapping boxes but never touch.
  return overlap(a.StartPoint.x, a.EndPoint.x, b.StartPoint.x, b.EndPoint.x) &&
         overlap(a.StartPoint.y, a.EndPoint.y, b.StartPoint.y, b.EndPoint.y);
}

// With four points only segment 0-1 is tested against 2-3; with fewer the loop does not run.
// Writing i + 3 < n avoids the unsigned wrap that n - 3 would give for n = 2.
bool DrawLinee::isLineCollide() const {
  const size_t n = pointsList.size();
  if (n < 2) return false;
  const myLine newest{pointsList[n - 2], pointsList[n - 1]};
  // Segment i joins points i and i+1; the newest is n-2, its predecessor n-3.
  for (size_t i = 0; i + 3 < n; ++i) {
    if (isLinesIntersect({pointsList[i], pointsList[i + 1]}, newest)) return true;
  }
  return false;
}

}  // namespace game
