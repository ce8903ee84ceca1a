/*
 * Registers a collider with its scene's Bullet world when switched on and takes it out when
 * switched off.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

// The nearest body wins; a switched-off one is passed over and the search goes on upwards.
Rigidbody* Collider::attachedRigidbody() const {
  for (const GameObject* o = &gameObject(); o; o = o->parent())
    for (Rigidbody* rb : o->getComponents<Rigidbody>())
      if (rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

void Collider::onEnable() { scene().system<PhysicsWorld>().bullet().addCollider(*this); }

void Collider::onDisable() {
  if (world_) world_->removeCollider(*this);
}

}  // namespace eng
