/*
 * Ties a 2D collider to its scene's Box2D world while it is switched on, and answers body and
 * point queries for it.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Box2DMath.h"
#include "engine/physics/Box2DScene.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

Rigidbody2D* Collider2D::attachedRigidbody() const {
  for (const GameObject* o = &gameObject(); o; o = o->parent())
    for (Rigidbody2D* rb : o->getComponents<Rigidbody2D>())
      if (rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

bool Collider2D::overlapPoint(Vec2 point) const {
  if (!world_ || !proxy_) return false;
  // Brings the fixture up to date with fields and transforms changed since the last step; proxy_
  // and fixture are checked after it because syncing may change them.
  world_->sync();
  return proxy_ && proxy_->fixture && proxy_->fixture->TestPoint(detail::toB2(point));
}

void Collider2D::onEnable() { scene().system<Physics2DWorld>().box2d().addCollider(*this); }

void Collider2D::onDisable() {
  if (world_) world_->removeCollider(*this);
}

}  // namespace eng
