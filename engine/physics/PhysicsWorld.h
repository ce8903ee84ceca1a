#pragma once
// The 3D physics of one scene, backed by Bullet. Created on first use with
// `scene.system<PhysicsWorld>()`; Rigidbody, collider, CharacterController and
// WheelCollider components register with it by themselves when switched on.
//
// Each fixed step (0.02 s, after every component's fixedUpdate) it
//   1. writes what game code moved to the physics scene: static and kinematic
//      colliders follow their transforms, and a dynamic body whose transform was set
//      by code since the last step is teleported there;
//   2. applies the forces gathered since the last step and the wheel forces;
//   3. advances Bullet by exactly one step of dt;
//   4. writes dynamic body poses back into their transforms;
//   5. delivers trigger and collision enter/exit events, once per collider pair.
// Events go to every component (switched off ones included, as triggers may switch
// them on) of the objects on both sides: the collider's object and, when the collider
// is a child of a rigidbody, the rigidbody's object too. Events need a rigidbody or a
// character controller on one side: two static colliders raise none. Exits are also
// raised when the other collider is disabled, or its object switched off or
// destroyed; those come after the next step or the frame's late updates, whichever
// is first (before a destroyed object is freed).
//
// Queries see the scene as it is when called: they first push pending code moves and
// setting changes.
// A screen-point ray: `world.raycast(camera->screenPointToRay(point))`.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng {

namespace detail {
class BulletScene;
}

class PhysicsWorld : public SceneSystem {
 public:
  // Queries with an unlimited length stop at this distance.
  static constexpr float kMaxRayDistance = 10000.0f;

  explicit PhysicsWorld(Scene& scene);
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld() override;

  Scene& scene() const { return *scene_; }

  Vec3 gravity() const;
  void setGravity(Vec3 g);

  // Layer collision matrix: all pairs collide unless switched off here. It governs
  // contacts, trigger events, character controllers and wheels, not ray queries
  // (those take a layer mask).
  void setLayerCollision(int layerA, int layerB, bool collide);
  bool layersCollide(int layerA, int layerB) const;

  // Whether queries report triggers when they pass QueryTriggers::UseDefault.
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void setQueriesHitTriggers(bool on) { queriesHitTriggers_ = on; }

  // Nearest collider along the ray within maxDistance whose layer is in layerMask.
  // A ray starting inside a collider does not report that collider.
  std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance = kMaxRayDistance,
                                    uint32_t layerMask = kAllLayers,
                                    QueryTriggers triggers = QueryTriggers::UseDefault);
  std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = kMaxRayDistance,
                                    uint32_t layerMask = kAllLayers,
                                    QueryTriggers triggers = QueryTriggers::UseDefault);
  // Every collider along the ray, nearest first.
  std::vector<RaycastHit> raycastAll(Vec3 origin, Vec3 direction, float maxDistance = kMaxRayDistance,
                                     uint32_t layerMask = kAllLayers,
                                     QueryTriggers triggers = QueryTriggers::UseDefault);
  // The first solid collider a sphere of `radius` meets when swept from `origin` along
  // `direction` for up to maxDistance; `distance` is how far the centre got. Triggers
  // never stop it, nor colliders of `ignore` and its children (the caster's own body);
  // with staticOnly, neither does anything that moves (bodies, characters), and the
  // cast reads the scene as of the last fixed step without pushing code moves first
  // (a push between steps would change what the bodies do next): for cameras.
  std::optional<RaycastHit> sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                       uint32_t layerMask = kAllLayers, const GameObject* ignore = nullptr,
                                       bool staticOnly = false);
  // Colliders touching or inside the sphere, each once.
  std::vector<Collider*> overlapSphere(Vec3 centre, float radius, uint32_t layerMask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::UseDefault);

  // The last step's deepest solid contact between the two objects (either may be a
  // collider's object or the rigidbody object it belongs to); empty when not touching.
  std::optional<Contact> lastContact(const GameObject& self, const GameObject& other) const;

  // Pushes code moves of transforms to the physics scene now. Queries do it themselves.
  void syncTransforms();
  // Fixed steps taken so far.
  uint64_t stepCount() const;

  // SceneSystem.
  void fixedStep(double dt) override;
  void lateFrame() override;
  void objectDestroyed(GameObject& obj) override;

  // Engine side: the Bullet scene behind this world (used by the physics components).
  detail::BulletScene& bullet() { return *bullet_; }

 private:
  bool hitsTriggers(QueryTriggers q) const;

  Scene* scene_;
  bool queriesHitTriggers_ = true;
  std::unique_ptr<detail::BulletScene> bullet_;
};

}  // namespace eng
