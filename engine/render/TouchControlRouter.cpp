/*
 * Decides which touch control owns each window pointer and forwards its events there. A press
 * searches the UI from the top down and records the winner in owners_; later moves and the release
 * look the pointer up by key without testing the position again.
 */
#include "engine/render/TouchControlRouter.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/TouchControl.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuery.h"

namespace eng {

TouchControl* TouchControlRouter::controlAt(Vec2 screen) const {
  const Scene& scene = engine_.scene();
  // Topmost first: a control drawn above the UI under the point wins, UI drawn
  // above the control (an open panel) keeps the press.
  auto order = UiQuery::drawOrder(scene);
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    GameObject* obj = *it;
    // The control is tested before its own object's raycast rect, so it can't block itself.
    if (TouchControl* c = obj->getComponent<TouchControl>(); c && c->shown() && c->hitRect().contains(screen))
      return c;
    if (UiQuery::isRaycastTarget(*obj) && RectTransform::screenRectOf(*obj).contains(screen)) return nullptr;
  }
  return nullptr;
}

bool TouchControlRouter::pointerDown(int key, Vec2 screen) {
  // A key still owned lost its release; end that press first, or overwriting the entry would leave
  // the old control held.
  if (owns(key)) pointerUp(key);
  TouchControl* c = controlAt(screen);
  if (!c) return false;
  c->press(screen);
  owners_[key] = c->ref<TouchControl>();
  return true;
}

bool TouchControlRouter::pointerMove(int key, Vec2 screen) {
  auto it = owners_.find(key);
  if (it == owners_.end()) return false;
  // The control may be gone by now. The pointer still counts as owned, so the game doesn't receive
  // the rest of a gesture it never saw begin.
  if (TouchControl* c = it->second.get()) c->drag(screen);
  return true;
}

bool TouchControlRouter::pointerUp(int key) {
  auto it = owners_.find(key);
  if (it == owners_.end()) return false;
  if (TouchControl* c = it->second.get()) c->release();
  owners_.erase(it);
  return true;
}

void TouchControlRouter::releaseAll() {
  for (auto& [key, ref] : owners_)
    if (TouchControl* c = ref.get()) c->release();
  owners_.clear();
}

}  // namespace eng
