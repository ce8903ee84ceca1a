/*
 * Registers the wheel with the Bullet scene and reports the contact, compression and spin that
 * WheelSimulator stored in the last step.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

void WheelCollider::onEnable() { scene().system<PhysicsWorld>().bullet().addWheel(*this); }

void WheelCollider::onDisable() {
  if (world_) world_->removeWheel(*this);
}

// Searches upward from the wheel's own object; the nearest active body wins and disabled ones are
// passed over.
Rigidbody* WheelCollider::attachedRigidbody() const {
  for (const GameObject* o = &gameObject(); o; o = o->parent())
    for (Rigidbody* rb : o->getComponents<Rigidbody>())
      if (rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

bool WheelCollider::getGroundHit(WheelHit& hit) const {
  // In the air the caller's hit is left untouched.
  if (!grounded_) return false;
  hit = hit_;
  return true;
}

void WheelCollider::getWorldPose(Vec3& position, Quat& rotation) const {
  const Transform& t = transform();
  Vec3 up = t.up();
  // Hangs from the suspension's top by the travel not taken up.
  position = t.transformPoint(center) - up * (suspensionDistance - compression_);
  // Read right to left: spin about the axle, then the object's rotation, then steering about its
  // up axis.
  rotation = (Quat::angleAxis(steerAngle, up) * t.rotation() * Quat::angleAxis(spinAngle_, Vec3::right()))
                 .normalized();
}

}  // namespace eng
