#pragma once
// A character-movement controller: an upright capsule moved only by move(), which
// sweeps it through the scene and slides along what it meets, so it never passes
// through walls however fast it goes. It climbs steps up to `stepOffset` and slopes
// up to `slopeLimit` degrees, treats steeper slopes as walls, keeps `skinWidth` of
// clearance, and reports where it touched. Other bodies collide with it as with a
// kinematic body, and it raises trigger events like one. Triggers do not block it.
// Rotation of the object does not tilt the capsule; its scale sizes it.
// A controller standing settled on the ground that is only pushed down again, with
// nothing around it moved or changed, would end where it is: that move is skipped.

#include <cstdint>

#include "engine/physics/Collider.h"

namespace eng {

class CharacterController final : public Collider {
 public:
  Vec3 center{0, 0, 0};  // capsule centre, object space
  float radius = 0.5f;
  float height = 2.0f;           // total, caps included
  float stepOffset = 0.3f;       // tallest step climbed without jumping, metres
  float slopeLimit = 45.0f;      // steepest walkable slope, degrees
  float skinWidth = 0.08f;       // clearance kept from other colliders
  float minMoveDistance = 0.0f;  // shorter moves are ignored

  // Moves by `motion` (metres, world), returns CollisionFlags bits. The transform is
  // updated at once. Does nothing while the controller is switched off.
  uint32_t move(Vec3 motion);
  // Moves horizontally at `speed` (metres per second) for this frame's time, adding
  // gravity of its own; returns whether it ends grounded.
  bool simpleMove(Vec3 speed);

  // Touched ground during the last move.
  bool isGrounded() const { return (flags_ & CollisionFlags::Below) != 0; }
  uint32_t collisionFlags() const { return flags_; }
  // Actual movement of the last move divided by its frame time.
  Vec3 velocity() const { return velocity_; }

  ColliderShape shape() const override;

 private:
  // Whether a move of `motion` from the settled rest can be skipped.
  bool stillAtRest(Vec3 motion, float r, float h) const;
  uint64_t surroundings(float r, float h) const;

  uint32_t flags_ = CollisionFlags::None;
  Vec3 velocity_;
  float simpleFallSpeed_ = 0;
  // The last move ended settled: grounded, pushed only down, not moved.
  bool atRest_ = false;
  Vec3 restPosition_;
  uint64_t restSurroundings_ = 0;
};

}  // namespace eng
