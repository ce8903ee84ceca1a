#pragma once
// Reads what touches after a Bullet step into the contact tracker: trigger overlaps
// from the broadphase's pairs that hold a trigger, each tested once at the new poses
// (no query per trigger), solid contacts from the dispatcher's manifolds.
// Internal to engine/physics.

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletProxies.h"
#include "engine/physics/CollisionRules.h"
#include "engine/physics/ContactTracker.h"

namespace eng::detail {

class ContactGatherer {
 public:
  // Needs the broadphase to keep trigger pairs (see raisesTriggerEvents) and its
  // bounds updated to the new poses.
  static void triggers(btCollisionWorld& world, const CollisionRules& rules, ContactTracker& out);
  // Whether the broadphase should keep a pair for trigger events.
  static bool raisesTriggerEvents(const btCollisionObject* a, const btCollisionObject* b,
                                  const CollisionRules& rules);
  static void manifolds(btCollisionDispatcher& dispatcher, ContactTracker& out);

 private:
  static void manifold(const btPersistentManifold& m, ContactTracker& out);
};

}  // namespace eng::detail
