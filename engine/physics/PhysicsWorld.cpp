/*
 * Fronts one scene's 3D physics, handing nearly all the work to the BulletScene made in the
 * constructor. Queries first resolve the trigger setting and sync pending moves, then run
 * PhysicsQueries on that scene; a sphere cast limited to static colliders skips the sync. The
 * scene drives the rest: fixedStep advances the simulation, while lateFrame and objectDestroyed
 * deliver events still waiting. The only setting kept here is the default for trigger queries.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/BulletScene.h"
#include "engine/physics/PhysicsQueries.h"

#include <algorithm>

namespace eng {

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(&scene), bullet_(std::make_unique<detail::BulletScene>(scene)) {
  bullet_->adoptExisting();
}

// Defined here because the header only forward declares BulletScene, and deleting it through the
// unique_ptr needs the complete type.
PhysicsWorld::~PhysicsWorld() = default;

Vec3 PhysicsWorld::gravity() const { return bullet_->gravity(); }
void PhysicsWorld::setGravity(Vec3 g) { bullet_->setGravity(g); }

void PhysicsWorld::setLayerCollision(int layerA, int layerB, bool collide) {
  bullet_->rules().setLayerCollision(layerA, layerB, collide);
  // Runs after the rule is changed, so that refiltering works from the new matrix.
  bullet_->refilterAll();
}

bool PhysicsWorld::layersCollide(int layerA, int layerB) const {
  return bullet_->rules().layersCollide(layerA, layerB);
}

// Ignore and Collide override the world setting; UseDefault reads it at the time of the call, so a
// later change affects later queries only.
bool PhysicsWorld::hitsTriggers(QueryTriggers q) const {
  return q == QueryTriggers::UseDefault ? queriesHitTriggers_ : q == QueryTriggers::Collide;
}

std::optional<RaycastHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                uint32_t layerMask, QueryTriggers triggers) {
  bullet_->sync();
  return detail::PhysicsQueries::raycast(*bullet_, origin, direction, maxDistance,
                                         {layerMask, hitsTriggers(triggers)});
}

std::optional<RaycastHit> PhysicsWorld::raycast(const Ray& ray, float maxDistance, uint32_t layerMask,
                                                QueryTriggers triggers) {
  return raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                 uint32_t layerMask, QueryTriggers triggers) {
  bullet_->sync();
  return detail::PhysicsQueries::raycastAll(*bullet_, origin, direction, maxDistance,
                                            {layerMask, hitsTriggers(triggers)});
}

std::optional<RaycastHit> PhysicsWorld::sphereCast(Vec3 origin, float radius, Vec3 direction,
                                                   float maxDistance, uint32_t layerMask,
                                                   const GameObject* ignore, bool staticOnly) {
  Vec3 d = direction.normalized();
  // The negated comparisons also reject NaN, which a test such as radius <= 0 would let through.
  if (d.sqrLength() == 0 || !(maxDistance > 0) || !(radius > 0)) return std::nullopt;
  if (!staticOnly) bullet_->sync();
  btSphereShape sphere(radius);
  auto accept = [&](const detail::ObjectLink& link) {
    // A layer outside 0..31 has no bit, so such an object is rejected even with kAllLayers.
    if ((layerBit(link.layer) & layerMask) == 0) return false;
    if (staticOnly && link.kind != detail::MotionKind::Static) return false;
    return !(ignore && link.owner && (link.owner == ignore || link.owner->isDescendantOf(ignore)));
  };
  // The sweep's fraction refers to this clamped length, not to maxDistance: asked for 50000, it
  // sweeps 10000, and a fraction of 0.25 gives a distance of 2500.
  const float length = std::min(maxDistance, kMaxRayDistance);
  auto hit = detail::PhysicsQueries::sweep(*bullet_, sphere, origin, origin + d * length, accept);
  if (!hit) return std::nullopt;
  RaycastHit out;
  out.distance = hit->fraction * length;
  out.point = hit->point;
  out.normal = hit->normal;
  if (const detail::ObjectLink* link = detail::linkOf(hit->object)) out.gameObject = link->owner;
  return out;
}

std::vector<Collider*> PhysicsWorld::overlapSphere(Vec3 centre, float radius, uint32_t layerMask,
                                                   QueryTriggers triggers) {
  bullet_->sync();
  return detail::PhysicsQueries::overlapSphere(*bullet_, centre, radius, {layerMask, hitsTriggers(triggers)});
}

std::optional<Contact> PhysicsWorld::lastContact(const GameObject& self, const GameObject& other) const {
  return bullet_->lastContact(self, other);
}

void PhysicsWorld::syncTransforms() { bullet_->sync(); }
uint64_t PhysicsWorld::stepCount() const { return bullet_->stepCount(); }

void PhysicsWorld::fixedStep(double dt) { bullet_->step(float(dt)); }
void PhysicsWorld::lateFrame() { bullet_->deliverPending(); }
// The argument is not needed: everything pending is delivered, not just the events of this object.
void PhysicsWorld::objectDestroyed(GameObject&) { bullet_->deliverPending(); }

}  // namespace eng
