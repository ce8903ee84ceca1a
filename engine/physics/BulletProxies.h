#pragma once
// The physics scene's record of each registered component and the Bullet objects made
// for it. Every Bullet collision object's user pointer is an ObjectLink naming what it
// stands for. Internal to engine/physics.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ChainStamp.h"
#include "engine/physics/Collider.h"

namespace eng {
class Rigidbody;
class WheelCollider;
}  // namespace eng

namespace eng::detail {

struct BodyProxy;
struct ColliderProxy;

// How a collision object moves, for the pair rules: contacts need a dynamic side,
// trigger events a side that is not static.
enum class MotionKind : uint8_t { Static, Kinematic, Dynamic };

struct ObjectLink {
  ColliderProxy* collider = nullptr;  // an object of one collider
  BodyProxy* body = nullptr;          // a rigid body; its compound holds the solid colliders
  MotionKind kind = MotionKind::Static;
  bool trigger = false;
  bool shapeless = false;  // a body without solid colliders: never collides
  int layer = 0;
  GameObject* owner = nullptr;  // the collider's or the body's object
};

inline ObjectLink* linkOf(const btCollisionObject* o) {
  return o ? static_cast<ObjectLink*>(o->getUserPointer()) : nullptr;
}

enum class ColliderRole : uint8_t {
  Static,     // own object, no body
  Child,      // part of its body's compound
  Follower,   // own object moved with its body (triggers, non-convex meshes)
  Character,  // a CharacterController's capsule
};

struct ColliderProxy {
  Collider* collider = nullptr;
  uint64_t serial = 0;
  ColliderRole role = ColliderRole::Static;
  BodyProxy* body = nullptr;
  bool bodyResolved = false;
  int childIndex = -1;

  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleMesh> mesh;
  std::unique_ptr<btCollisionObject> object;  // own object, when not a compound child
  bool inWorld = false;
  ObjectLink link;

  // What the Bullet side was built from.
  bool needsRebuild = true;
  ColliderShape builtShape;
  Vec3 builtScale;
  Vec3 offset;  // scaled shape centre, object space
  float volume = 0;
  int builtLayer = -1;
  bool builtTrigger = false;
  PhysicsMaterial builtMaterial;
  ChainStamp stamp;           // full chain, when last placed
  ChainStamp localStamp;      // chain below the body's object (Child role)
  bool onBodyObject = false;  // a Child on the body's own object
  bool warnedMesh = false;
};

// The Rigidbody settings last given to a Bullet body, so unchanged ones are not given again.
struct BodySettings {
  uint32_t constraints = 0;
  bool useGravity = false;
  bool kinematic = false;
  Vec3 gravity;
  bool operator==(const BodySettings&) const = default;
};

struct BodyProxy {
  Rigidbody* rb = nullptr;
  uint64_t serial = 0;
  std::unique_ptr<btCollisionShape> shape;  // compound or empty shape, when the body owns one
  btCollisionShape* bodyShape = nullptr;    // what the body collides as: `shape`, or its only child's
  std::unique_ptr<btRigidBody> body;
  ObjectLink link;
  std::vector<ColliderProxy*> children;  // compound order
  std::vector<ColliderProxy*> followers;
  std::vector<WheelCollider*> wheels;

  bool needsRebuild = true;
  bool builtKinematic = false;
  uint64_t builtMassVersion = ~0ull;
  float builtMass = -1;
  int builtLayer = -1;
  Vec3 builtScale;
  Vec3 com;                  // centre of mass, object frame
  Vec3 inertia;              // diagonal, object frame
  ChainStamp stamp;          // after the last read-back or placement
  bool movedByStep = false;  // a kinematic move target to write back after the step
  Pose moveTarget;
  bool moveTurns = false;               // the move target sets a rotation too
  std::optional<BodySettings> applied;  // on the current Bullet body
  bool activeBeforeStep = false;
  bool warnedMass = false;
};

}  // namespace eng::detail
