#pragma once
// Value types shared by the 3D physics components and queries: layer masks, force
// modes, constraint flags, materials, ray hits and contacts.

#include <cstdint>

#include "engine/core/Math.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;

// Layer masks: bit i selects layer i (GameObject::layer(), 0..31).
constexpr int kLayerCount = 32;
constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
constexpr uint32_t layerBit(int layer) { return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u; }

// How addForce interprets its vector. Force and Acceleration act over the next fixed
// step; Impulse and VelocityChange change the velocity at once.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Rigidbody::constraints bits. Positions freeze along world axes, rotations about them.
namespace RigidbodyConstraints {
enum : uint32_t {
  None = 0,
  FreezePositionX = 1u << 0,
  FreezePositionY = 1u << 1,
  FreezePositionZ = 1u << 2,
  FreezeRotationX = 1u << 3,
  FreezeRotationY = 1u << 4,
  FreezeRotationZ = 1u << 5,
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
  FreezeAll = FreezePosition | FreezeRotation,
};
}  // namespace RigidbodyConstraints

// CharacterController::move result bits: where the capsule touched something.
namespace CollisionFlags {
enum : uint32_t { None = 0, Sides = 1u << 0, Above = 1u << 1, Below = 1u << 2 };
}  // namespace CollisionFlags

// Surface response of a collider. Two touching materials combine by averaging.
struct PhysicsMaterial {
  float friction = 0.6f;
  float bounciness = 0.0f;
  bool operator==(const PhysicsMaterial&) const = default;
};

// Whether a query reports trigger colliders. UseDefault follows
// PhysicsWorld::queriesHitTriggers (on unless changed).
enum class QueryTriggers { UseDefault, Ignore, Collide };

// A ray or sweep hit. The pointers are valid for the current frame only: keep a Ref
// to the object if it is needed later.
struct RaycastHit {
  Vec3 point;
  Vec3 normal;  // surface normal at the hit, unit length
  float distance = 0;
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;  // the collider's object
  Rigidbody* rigidbody = nullptr;    // the body the collider moves with, if any
};

// The deepest point of a solid contact during the last fixed step, seen from one side.
struct Contact {
  Vec3 point;
  Vec3 normal;            // points from the other object toward this one
  Vec3 relativeVelocity;  // this object's velocity minus the other's, at the point
  float impulse = 0;      // impulse the solver applied at the point, N·s
};

}  // namespace eng
