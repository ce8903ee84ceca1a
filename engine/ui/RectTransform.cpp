/*
 * Works out where a UI element ends up on screen. placementOf climbs from the object to its root
 * canvas, then composes a layout and a scale at each level on the way back down. rectOf maps the
 * result to canvas units and screenRectOf multiplies that to pixels. No result is stored, so each
 * query reflects the current fields.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Engine.h"
#include "engine/core/ExactComponent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRegistry.h"

namespace eng {

void RectTransform::awake() { UiRegistry::join(*this, UiRegistry::Kind::Object); }
void RectTransform::onEnable() { UiRegistry::changed(*this); }
void RectTransform::onDisable() { UiRegistry::changed(*this); }
void RectTransform::onDestroy() { UiRegistry::leave(*this); }

namespace {

Vec2 mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

// Reference-unit placement of an element: its unscaled rect, in the coordinates its
// parent lays children out in, and the map from those coordinates to the canvas.
struct Placement {
  Rect local;
  Vec2 scale{1, 1};
  Vec2 offset{};
  Vec2 toCanvas(Vec2 p) const { return offset + mul(scale, p); }
};

bool isRootCanvas(const GameObject& obj) {
  Canvas* own = exactComponent<Canvas>(obj);
  return own && Canvas::rootCanvasOf(obj) == own;
}

Placement placementOf(const GameObject& obj) {
  Rect screen = Canvas::referenceRect(obj.engine());
  if (isRootCanvas(obj)) return {screen};
  // With no canvas above, the climb ends at the topmost object, which is laid out against the
  // whole screen.
  Placement parent = obj.parent() ? placementOf(*obj.parent()) : Placement{screen};

  Placement out;
  const RectTransform* rt = exactComponent<RectTransform>(obj);
  // Layout uses the parent's unscaled rect; scale travels separately in the map, so it is not
  // applied twice.
  out.local = rt ? RectTransform::layout(*rt, parent.local) : parent.local;
  Vec2 pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
  Vec3 s3 = obj.transform().localScale();
  Vec2 s{s3.x, s3.y};
  Vec2 pivotPoint = out.local.min() + mul(out.local.size(), pivot);
  // Scaling about the pivot, then the parent's map: p -> parent(q + s (p - q)).
  out.scale = mul(parent.scale, s);
  // Keeps the pivot fixed: with an unscaled parent, pivot 100 and scale 0.5 give offset 50, and 50
  // + 0.5 * 100 is 100 again.
  out.offset = parent.toCanvas(pivotPoint - mul(s, pivotPoint));
  return out;
}

}  // namespace

void RectTransform::place(Vec2 anchor, Vec2 position, Vec2 size) {
  anchorMin = anchorMax = pivot = anchor;
  anchoredPosition = position;
  sizeDelta = size;
}

void RectTransform::stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  anchoredPosition = {};
  sizeDelta = {};
}

// In a 1280x720 parent, place({1, 0}, {-20, 20}, {200, 80}) puts the pivot at (1260, 20) and the
// top left at (1060, 20).
Rect RectTransform::layout(const RectTransform& rt, Rect parent) {
  Vec2 boxMin = parent.min() + mul(parent.size(), rt.anchorMin);
  Vec2 boxMax = parent.min() + mul(parent.size(), rt.anchorMax);
  Vec2 size = (boxMax - boxMin) + rt.sizeDelta;
  Vec2 pivotPoint = boxMin + mul(boxMax - boxMin, rt.pivot) + rt.anchoredPosition;
  Vec2 topLeft = pivotPoint - mul(size, rt.pivot);
  return Rect::fromCorners(topLeft, topLeft + size);
}

Rect RectTransform::rectOf(const GameObject& obj) {
  Placement p = placementOf(obj);
  // A negative scale swaps the mapped corners; fromCorners sorts them so width and height stay
  // non-negative.
  return Rect::fromCorners(p.toCanvas(p.local.min()), p.toCanvas(p.local.max()));
}

Rect RectTransform::screenRectOf(const GameObject& obj) {
  return rectOf(obj).scaled(Canvas::scaleFactor(obj.engine()));
}

}  // namespace eng
