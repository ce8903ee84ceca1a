/*
 * Ties canvases to the UI registry and converts between screen pixels and the 720-high reference
 * units. The conversions rest on scaleFactor, which is recomputed from the engine's current screen
 * height at each call. A 1920x1080 screen gives 1.5, so its reference width is 1280.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/ExactComponent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiRegistry.h"

namespace eng {

void Canvas::awake() { UiRegistry::join(*this, UiRegistry::Kind::Canvas); }
void Canvas::onEnable() { UiRegistry::changed(*this); }
void Canvas::onDisable() { UiRegistry::changed(*this); }
void Canvas::onDestroy() { UiRegistry::leave(*this); }

float Canvas::scaleFactor(const Engine& engine) { return float(engine.screenHeight()) / kReferenceHeight; }

Vec2 Canvas::referenceSize(const Engine& engine) {
  return {float(engine.screenWidth()) / scaleFactor(engine), kReferenceHeight};
}

Rect Canvas::referenceRect(const Engine& engine) {
  Vec2 size = referenceSize(engine);
  return {0, 0, size.x, size.y};
}

Vec2 Canvas::referenceToScreen(const Engine& engine, Vec2 reference) {
  return reference * scaleFactor(engine);
}

Vec2 Canvas::screenToReference(const Engine& engine, Vec2 screen) { return screen / scaleFactor(engine); }

Canvas* Canvas::rootCanvasOf(const GameObject& obj) {
  Canvas* root = nullptr;
  // Climbs to the very top instead of stopping at the first canvas, so the last match is the
  // outermost one.
  for (const GameObject* o = &obj; o; o = o->parent())
    if (Canvas* c = exactComponent<Canvas>(*o)) root = c;
  return root;
}

}  // namespace eng
