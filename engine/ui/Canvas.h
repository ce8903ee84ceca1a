#pragma once
// The root of a screen UI. Its rect is the whole screen in reference units: the
// reference resolution is 1280x720 landscape, matched on height, so one reference
// unit is screenHeight/720 pixels and the reference width follows the screen's shape
// (16:9 gives 1280, 21:9 about 1680). Layout in reference units therefore keeps its
// height everywhere, and elements anchored to an edge stay on that edge.
//
// The component's enabled flag shows or hides everything under it. sortingOrder
// orders root canvases (higher draws on top and is hit first); a canvas nested in
// another draws with its root's order and only hides its own subtree when disabled.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace eng {

class Engine;
class GameObject;

class Canvas : public Component {
 public:
  static constexpr float kReferenceWidth = 1280;
  static constexpr float kReferenceHeight = 720;

  int sortingOrder = 0;

  // Kept in the UI registry (UiRegistry.h) while it exists.
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  // Pixels per reference unit.
  static float scaleFactor(const Engine& engine);
  // The screen in reference units (height 720).
  static Vec2 referenceSize(const Engine& engine);
  static Rect referenceRect(const Engine& engine);
  static Vec2 referenceToScreen(const Engine& engine, Vec2 reference);
  static Vec2 screenToReference(const Engine& engine, Vec2 screen);

  // The outermost canvas at or above `obj`, or null when it is under none.
  static Canvas* rootCanvasOf(const GameObject& obj);
};

}  // namespace eng
