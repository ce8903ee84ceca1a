/*
 * Polls the pointer each frame and turns it into a press, drag and release on this prop.
 * onPointerDown must run before onPointerDrag, because the drag reuses the depth and grip offset
 * that the press stored.
 */
#include "activities/DragDropOnTouch.h"

#include "activities/Pointer.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"

namespace game {

eng::Vec2 DragDropOnTouch::pointer() const {
  return Pointer::read(engine().findService<eng::Input>()).position;
}

bool DragDropOnTouch::pressedOnMe(eng::Vec2 screen) const {
  eng::Camera* cam = eng::Camera::main(scene());
  if (!cam) return false;
  auto hit = scene().system<eng::PhysicsWorld>().raycast(cam->screenPointToRay(screen));
  // The ray may hit a collider on a child, so the walk up the parents lets any part of the prop
  // count as the prop itself.
  for (const eng::GameObject* o = hit ? hit->gameObject : nullptr; o; o = o->parent())
    if (o == &gameObject()) return true;
  return false;
}

void DragDropOnTouch::update() {
  const Pointer p = Pointer::read(engine().findService<eng::Input>());
  if (p.phase == Pointer::Phase::Began && pressedOnMe(p.position)) {
    pressed_ = true;
    onPointerDown();
  } else if (p.phase == Pointer::Phase::Moved && pressed_) {
    onPointerDrag();
  } else if (!p.held()) {
    pressed_ = false;
  }
}

void DragDropOnTouch::onPointerDown() {
  eng::Camera* cam = eng::Camera::main(scene());
  if (!cam) return;
  Dist = cam->worldToScreenPoint(transform().position());
  const eng::Vec2 p = pointer();
  // Prop at pixel x 300 pressed at 320 gives PosX 20; a drag to 400 then puts it at 380, so it
  // does not jump to the finger.
  PosX = p.x - Dist.x;
  PosY = p.y - Dist.y;
}

void DragDropOnTouch::onPointerDrag() {
  eng::Camera* cam = eng::Camera::main(scene());
  if (!cam) return;
  const eng::Vec2 p = pointer();
  transform().setPosition(cam->screenToWorldPoint({p.x - PosX, p.y - PosY, Dist.z}));
}

}  // namespace game
