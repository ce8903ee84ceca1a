#pragma once
// Where a UI element sits inside its parent's rect, with Unity-like fields in
// reference units (see Canvas.h), origin at the top left and y down throughout:
//   anchorMin / anchorMax  corners of the anchor box as fractions (0..1) of the
//                          parent rect; equal anchors pin the element to one point
//   pivot                  the element's own reference point, as fractions of its size
//   anchoredPosition       the pivot's offset from the anchor box's point at `pivot`
//   sizeDelta              the size minus the anchor box's size (the size itself when
//                          the anchors are equal)
// The parent rect is the nearest ancestor's rect up to the root canvas, whose rect is
// the whole screen. An object in the chain without a RectTransform fills its parent.
// The object's local scale (x, y) scales the rect about its pivot, down the chain, so
// a panel scaled to zero covers nothing.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace eng {

class GameObject;

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};

  // Kept in the UI registry (UiRegistry.h) as a UI object while it exists.
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  // Pins the element to one anchor point (both anchors and the pivot there) with
  // this offset and size: place({1, 0}, {-20, 20}, {200, 80}) sits 20 units in
  // from the top-right corner.
  void place(Vec2 anchor, Vec2 position, Vec2 size);
  // Fills the parent rect exactly.
  void stretch();

  // Reference units, from the screen's top-left corner.
  Rect rect() const { return rectOf(gameObject()); }
  // Screen pixels.
  Rect screenRect() const { return screenRectOf(gameObject()); }

  static Rect rectOf(const GameObject& obj);
  static Rect screenRectOf(const GameObject& obj);
  // The element's rect inside a parent rect, before any scale.
  static Rect layout(const RectTransform& rt, Rect parent);
};

}  // namespace eng
