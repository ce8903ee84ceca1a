#pragma once
// Read-only questions about a scene's UI: what is visible, in which order it is
// drawn, and what a pointer at a screen point lands on. Shared by the UI system, the
// renderer's UI pass and the tools that read the screen as a player does.
//
// Visible: active in the hierarchy, under a canvas, and every canvas above it (its
// own included) enabled. Hierarchy order: root objects in creation order, each
// parent before its children. Drawing order: root canvases by sortingOrder (ties in
// hierarchy order), each canvas's objects in hierarchy order; later draws on top and
// is hit first.

#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GameObject;
class Scene;
class Selectable;

class UiQuery {
 public:
  static bool isVisible(const GameObject& obj);
  // Every visible object under a canvas, in hierarchy order.
  static std::vector<GameObject*> hierarchyOrder(const Scene& scene);
  // The same objects, bottom first.
  static std::vector<GameObject*> drawOrder(const Scene& scene);

  // Catches pointer presses: an enabled image or text marked raycastTarget, or an
  // enabled selectable.
  static bool isRaycastTarget(const GameObject& obj);
  // The topmost visible raycast target whose screen rect holds the point, or null.
  static GameObject* raycast(const Scene& scene, Vec2 screen);
  // What a press at the point operates: the nearest enabled selectable at or above
  // the topmost raycast target, within its canvas, if that one is interactable.
  static Selectable* selectableAt(const Scene& scene, Vec2 screen);
};

}  // namespace eng
