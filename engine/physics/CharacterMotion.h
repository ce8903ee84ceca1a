#pragma once
// The sweep-and-slide move of a character controller: step up, slide sideways along
// walls, then settle down onto the ground, each part a capsule sweep that stops a
// skin's width short of what it meets. Internal to engine/physics.

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <cstdint>

#include "engine/physics/PhysicsQueries.h"

namespace eng {
class CharacterController;
}

namespace eng::detail {

class BulletScene;

class CharacterMotion {
 public:
  CharacterMotion(BulletScene& scene, const CharacterController& cc, float radius, float height);

  struct Result {
    Vec3 centre;
    uint32_t flags = 0;
  };
  // Moves a capsule centred at `centre` by `motion`.
  Result move(Vec3 centre, Vec3 motion, bool wasGrounded);

 private:
  enum class Phase { Up, Side, Down };
  struct Attempt {
    Vec3 centre;
    uint32_t flags = 0;
    bool landed = false;  // came down onto walkable ground
  };
  bool accepts(const ObjectLink& link) const;
  Vec3 depenetrate(Vec3 centre);
  Attempt attempt(Vec3 centre, Vec3 motion, float stepUp);
  Vec3 slide(Vec3 centre, Vec3 motion, Phase phase, Attempt& a);
  Vec3 surfaceNormal(const SolidHit& hit, Vec3 centre) const;
  bool walkable(Vec3 normal) const { return normal.y >= minWalkableY_; }

  BulletScene& scene_;
  const CharacterController& cc_;
  btCapsuleShape capsule_;
  float halfHeight_;
  float feetY_ = 0;  // where the feet were when the move began
  float skin_;
  float stepOffset_;
  float minWalkableY_;
  SolidFilter filter_;
};

}  // namespace eng::detail
