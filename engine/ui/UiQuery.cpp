/*
 * Answers visibility, ordering and hit questions by walking the scene afresh on each call, keeping
 * no state. Root canvases are found first, then their shown objects are collected parent first.
 * raycast() reads that draw order backwards, and selectableAt() climbs from the hit object to the
 * control that should take the press.
 */
#include "engine/ui/UiQuery.h"

#include <algorithm>

#include "engine/core/ExactComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {

bool canvasesEnabled(const GameObject& obj) {
  // An object without a canvas passes; only a live, disabled canvas hides it and everything below.
  for (const auto& c : obj.components())
    if (isExactly<Canvas>(*c) && !c->isDestroyed() && !c->enabled()) return false;
  return true;
}

bool shown(const GameObject& obj) { return !obj.isDestroyed() && obj.activeSelf() && canvasesEnabled(obj); }

void findRootCanvases(GameObject& obj, std::vector<GameObject*>& out) {
  if (obj.isDestroyed() || !obj.activeSelf()) return;
  if (exactComponent<Canvas>(obj)) {
    out.push_back(&obj);
    // The search stops at the first canvas on a path, so nested canvases are collected with their
    // root and their own sortingOrder plays no part in drawOrder().
    return;
  }
  for (GameObject* child : obj.children()) findRootCanvases(*child, out);
}

std::vector<GameObject*> rootCanvases(const Scene& scene) {
  std::vector<GameObject*> out;
  for (GameObject* root : scene.roots()) findRootCanvases(*root, out);
  return out;
}

void collectShown(GameObject& obj, std::vector<GameObject*>& out) {
  // A hidden object ends the walk here, taking its whole subtree with it.
  if (!shown(obj)) return;
  out.push_back(&obj);
  for (GameObject* child : obj.children()) collectShown(*child, out);
}

}  // namespace

bool UiQuery::isVisible(const GameObject& obj) {
  if (obj.isDestroyed() || !obj.activeInHierarchy()) return false;
  bool underCanvas = false;
  // The climb goes on past the first canvas found, because a disabled one higher up still hides
  // the object.
  for (const GameObject* o = &obj; o; o = o->parent()) {
    if (!canvasesEnabled(*o)) return false;
    if (exactComponent<Canvas>(*o)) underCanvas = true;
  }
  return underCanvas;
}

std::vector<GameObject*> UiQuery::hierarchyOrder(const Scene& scene) {
  std::vector<GameObject*> out;
  for (GameObject* canvas : rootCanvases(scene)) collectShown(*canvas, out);
  return out;
}

std::vector<GameObject*> UiQuery::drawOrder(const Scene& scene) {
  std::vector<GameObject*> canvases = rootCanvases(scene);
  // The sort must be stable: canvases with equal sortingOrder keep their hierarchy order, which
  // decides which one is hit first.
  std::stable_sort(canvases.begin(), canvases.end(), [](GameObject* a, GameObject* b) {
    return exactComponent<Canvas>(*a)->sortingOrder < exactComponent<Canvas>(*b)->sortingOrder;
  });
  std::vector<GameObject*> out;
  for (GameObject* canvas : canvases) collectShown(*canvas, out);
  return out;
}

bool UiQuery::isRaycastTarget(const GameObject& obj) {
  for (Image* img : exactComponents<Image>(obj))
    if (img->enabled() && img->raycastTarget) return true;
  for (Text* text : exactComponents<Text>(obj))
    if (text->enabled() && text->raycastTarget) return true;
  for (Selectable* s : obj.getComponents<Selectable>())
    if (s->enabled()) return true;
  return false;
}

GameObject* UiQuery::raycast(const Scene& scene, Vec2 screen) {
  std::vector<GameObject*> order = drawOrder(scene);
  // Drawn last means on top, so the first match from the end is the one the player sees.
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if (isRaycastTarget(**it) && RectTransform::screenRectOf(**it).contains(screen)) return *it;
  return nullptr;
}

Selectable* UiQuery::selectableAt(const Scene& scene, Vec2 screen) {
  GameObject* hit = raycast(scene, screen);
  if (!hit) return nullptr;
  const GameObject* top = &Canvas::rootCanvasOf(*hit)->gameObject();
  // After the root canvas's own object has been checked, o becomes null and the climb ends.
  for (const GameObject* o = hit; o; o = o == top ? nullptr : o->parent())
    for (Selectable* s : o->getComponents<Selectable>())
      if (s->enabled()) return s->isInteractable() ? s : nullptr;
  return nullptr;
}

}  // namespace eng
