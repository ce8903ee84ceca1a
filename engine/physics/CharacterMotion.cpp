#include "engine/physics/CharacterMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletScene.h"
#include "engine/physics/CharacterController.h"

namespace eng::detail {

namespace {
constexpr int kSlideIterations = 4;
constexpr float kMinMove = 1e-5f;
}  // namespace

CharacterMotion::CharacterMotion(BulletScene& scene, const CharacterController& cc, float radius,
                                 float height)
    : scene_(scene),
      cc_(cc),
      capsule_(radius, std::max(0.0f, height - 2 * radius)),
      halfHeight_(std::max(height, 2 * radius) * 0.5f),
      skin_(std::max(0.001f, cc.skinWidth)),
      stepOffset_(std::max(0.0f, cc.stepOffset)),
      minWalkableY_(std::cos(std::clamp(cc.slopeLimit, 0.0f, 90.0f) * kDeg2Rad) - 1e-4f) {
  filter_ = [this](const ObjectLink& l) { return accepts(l); };
}

bool CharacterMotion::accepts(const ObjectLink& link) const {
  const GameObject& self = cc_.gameObject();
  // Not itself, nor anything it carries.
  if (link.owner == &self || (link.owner && link.owner->isDescendantOf(&self))) return false;
  return scene_.rules().layersCollide(self.layer(), link.layer);
}

Vec3 CharacterMotion::depenetrate(Vec3 centre) {
  for (int i = 0; i < 4; ++i) {
    Vec3 push = PhysicsQueries::penetration(scene_, capsule_, centre, filter_);
    if (push.sqrLength() < 1e-8f) break;
    centre += push;
  }
  return centre;
}

Vec3 CharacterMotion::slide(Vec3 centre, Vec3 motion, Phase phase, Attempt& a) {
  Vec3 remaining = motion;
  const Vec3 intended = motion;
  for (int i = 0; i < kSlideIterations; ++i) {
    float len = remaining.length();
    if (len < kMinMove) break;
    Vec3 dir = remaining / len;
    // Look a skin further so the capsule stops a skin short of the surface.
    auto hit = PhysicsQueries::sweep(scene_, capsule_, centre, centre + dir * (len + skin_), filter_);
    if (!hit) {
      centre += remaining;
      break;
    }
    float reach = hit->fraction * (len + skin_);
    float travel = std::clamp(reach - skin_, 0.0f, len);
    centre += dir * travel;
    if (phase == Phase::Up) break;  // a ceiling ends the rise
    Vec3 n = hit->normal;
    Vec3 rest = remaining - dir * travel;
    if (phase == Phase::Down) {
      a.flags |= n.y > 0 ? CollisionFlags::Below : CollisionFlags::Sides;
      // Landing needs a walkable face no higher than a step above where the feet began.
      if (hit->point.y <= feetY_ + stepOffset_ + 0.01f && walkable(surfaceNormal(*hit, centre))) {
        a.landed = true;
        break;  // standing: do not creep down a gentle slope
      }
      // Too steep to stand on: slide down it, dropping as far as the fall asked.
      Vec3 along = rest - n * dot(rest, n);
      if (along.y > -1e-4f) break;
      rest = along * (rest.y / along.y);
    } else {
      // Ground is walkable by its slope and only up to a step above the feet: the
      // round bottom of the capsule must not ride up over taller edges.
      bool ground = walkable(n) && hit->point.y <= feetY_ + stepOffset_ + 0.01f;
      a.flags |= ground ? CollisionFlags::Below : CollisionFlags::Sides;
      if (!ground && n.y > -0.1f) {
        // A wall or a slope too steep to climb: slide along it level, never up it.
        Vec3 flat{n.x, 0, n.z};
        n = flat.sqrLength() > 1e-8f ? flat.normalized() : Vec3{-dir.x, 0, -dir.z}.normalized();
      }
      rest -= n * dot(rest, n);
    }
    // Stop rather than bounce back into where we came from (corners).
    if (dot(rest, intended) <= 0) break;
    remaining = rest;
  }
  return centre;
}

Vec3 CharacterMotion::surfaceNormal(const SolidHit& hit, Vec3 centre) const {
  // The round bottom meets an edge at a slant; what it stands on is the face under
  // the contact, found by a short ray just beyond it (away from the capsule's axis).
  Vec3 out{hit.point.x - centre.x, 0, hit.point.z - centre.z};
  Vec3 at = hit.point + out.normalized() * 0.02f;
  auto face = PhysicsQueries::solidRay(scene_, at + Vec3{0, 0.05f, 0}, at - Vec3{0, 0.05f, 0}, filter_);
  return face ? face->normal : hit.normal;
}

CharacterMotion::Attempt CharacterMotion::attempt(Vec3 centre, Vec3 motion, float stepUp) {
  Attempt a;
  Vec3 pos = centre;
  Vec3 horizontal{motion.x, 0, motion.z};
  float rise = std::max(0.0f, motion.y);
  float fall = std::max(0.0f, -motion.y);
  // Up: the step offset plus any upward motion; a ceiling may cut it short.
  if (stepUp + rise > 0) pos = slide(pos, {0, stepUp + rise, 0}, Phase::Up, a);
  float risen = pos.y - centre.y;
  if (rise > 0 && risen < stepUp + rise - 1e-4f) a.flags |= CollisionFlags::Above;
  float stepped = std::clamp(risen - rise, 0.0f, stepUp);
  pos = slide(pos, horizontal, Phase::Side, a);
  // Down: back down the step, plus the fall.
  float down = stepped + fall;
  if (down > 0) pos = slide(pos, {0, -down, 0}, Phase::Down, a);
  a.centre = pos;
  return a;
}

CharacterMotion::Result CharacterMotion::move(Vec3 centre, Vec3 motion, bool wasGrounded) {
  Vec3 start = depenetrate(centre);
  feetY_ = start.y - halfHeight_;
  bool walking = Vec3{motion.x, 0, motion.z}.sqrLength() > kMinMove * kMinMove;
  float stepUp = wasGrounded && walking ? stepOffset_ : 0.0f;
  Attempt a = attempt(start, motion, stepUp);
  // A step is only taken when it ends on ground we can stand on; otherwise the
  // character would ratchet up steep slopes and tall edges a step at a time.
  if (stepUp > 0 && !a.landed) a = attempt(start, motion, 0);
  if (!a.landed && motion.y <= 0) {
    // Resting within a skin of the ground still counts as grounded.
    auto hit = PhysicsQueries::sweep(scene_, capsule_, a.centre, a.centre + Vec3{0, -2 * skin_, 0}, filter_);
    if (hit && walkable(hit->normal)) a.flags |= CollisionFlags::Below;
  }
  return {a.centre, a.flags};
}

}  // namespace eng::detail
