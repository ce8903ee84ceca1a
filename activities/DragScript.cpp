/*
 * Projects the pointer onto the 2D plane each frame and drives a Rigidbody2D with it. grip() takes
 * the body out of free fall and stores the offset that later moves subtract; release() hands it
 * back to gravity with a bouncy material. moveAllowed links the two, so a touch that began
 * elsewhere cannot carry the prop.
 */
#include "activities/DragScript.h"

#include <cmath>

#include "activities/Pointer.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

void DragScript::start() {
  if (auto* body = getComponent<eng::Rigidbody2D>()) rb = body->ref<eng::Rigidbody2D>();
}

eng::Collider2D* DragScript::collider() const { return getComponent<eng::Collider2D>(); }

// The finger on the 2D world's plane (z 0) through the main camera.
bool DragScript::worldPoint(eng::Vec2 screen, eng::Vec2& out) const {
  eng::Camera* cam = eng::Camera::main(scene());
  if (!cam) return false;
  const eng::Ray ray = cam->screenPointToRay(screen);
  if (std::fabs(ray.direction.z) < 1e-6f) return false;
  // Distance along the ray to z 0: an origin at z -10 with direction z 0.5 gives 20. Zero or less
  // means the plane is not ahead of the camera.
  const float d = -ray.origin.z / ray.direction.z;
  if (d <= 0) return false;
  const eng::Vec3 p = ray.at(d);
  out = {p.x, p.y};
  return true;
}

void DragScript::update() {
  const Pointer p = Pointer::read(engine().findService<eng::Input>());
  // grip() and release() use rb unchecked, so this test has to come first.
  if (p.phase == Pointer::Phase::None || !rb) return;
  eng::Vec2 at;
  if (!worldPoint(p.position, at)) return;
  eng::Collider2D* c = collider();
  const bool over = c && c->overlapPoint(at);
  switch (p.phase) {
    case Pointer::Phase::Began:
      if (over) grip(at);
      break;
    case Pointer::Phase::Moved:
      // Leaving the collider only skips the move; moveAllowed stays set, so the drag resumes when
      // the finger returns.
      if (over && moveAllowed) rb->movePosition({at.x - deltaX, at.y - deltaY});
      break;
    case Pointer::Phase::Ended: release(); break;
    default: break;
  }
}

void DragScript::grip(eng::Vec2 p) {
  const eng::Vec3 pos = transform().position();
  deltaX = p.x - pos.x;
  deltaY = p.y - pos.y;
  moveAllowed = true;
  rb->freezeRotation = true;
  // Without this the prop would keep drifting at the speed it had when caught, even with gravity
  // off.
  rb->setVelocity({0, 0});
  rb->gravityScale = 0;
  if (auto* circle = getComponent<eng::CircleCollider2D>()) circle->material = {};
  transform().setLocalScale(eng::Vec3::one() * kLift);
}

void DragScript::release() {
  // Any touch that ends comes here, so the scale is reset only if this prop was gripped.
  if (moveAllowed) transform().setLocalScale(eng::Vec3::one());
  moveAllowed = false;
  rb->freezeRotation = false;
  rb->gravityScale = kGravityAfter;
  if (auto* circle = getComponent<eng::CircleCollider2D>()) circle->material = {kFriction, kBounciness};
}

}  // namespace game
