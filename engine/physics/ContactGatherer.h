#pragma once
// Reads what touches after a Bullet step into the contact tracker: trigger overlaps
// by a contact test of each trigger object at its new pose, solid contacts from the
// dispatcher's manifolds. Internal to engine/physics.

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletProxies.h"
#include "engine/physics/CollisionRules.h"
#include "engine/physics/ContactTracker.h"

namespace eng::detail {

class ContactGatherer {
 public:
  static void trigger(btCollisionWorld& world, const CollisionRules& rules, ColliderProxy& trigger,
                      ContactTracker& out);
  static void manifolds(btCollisionDispatcher& dispatcher, ContactTracker& out);

 private:
  static void manifold(const btPersistentManifold& m, ContactTracker& out);
};

}  // namespace eng::detail
