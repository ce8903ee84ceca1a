#pragma once
// Every conversion between the engine's math types and Bullet's lives here.
// Internal to engine/physics.

#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.h"

namespace eng::detail {

inline btVector3 toBt(Vec3 v) { return btVector3(v.x, v.y, v.z); }
inline btQuaternion toBt(Quat q) { return btQuaternion(q.x, q.y, q.z, q.w); }
// An unturned pose (the usual one) skips normalising a rotation that is already exact.
inline bool isIdentity(Quat q) { return q.x == 0 && q.y == 0 && q.z == 0 && q.w == 1; }
inline btTransform toBt(Vec3 position, Quat rotation) {
  return btTransform(toBt(isIdentity(rotation) ? rotation : rotation.normalized()), toBt(position));
}

inline Vec3 toEng(const btVector3& v) { return Vec3(float(v.x()), float(v.y()), float(v.z())); }
inline Quat toEng(const btQuaternion& q) {
  return Quat(float(q.x()), float(q.y()), float(q.z()), float(q.w()));
}

// A pose without scale, in engine types.
struct Pose {
  Vec3 position;
  Quat rotation;
};

inline btTransform toBt(const Pose& p) { return toBt(p.position, p.rotation); }
inline Pose toPose(const btTransform& t) { return {toEng(t.getOrigin()), toEng(t.getRotation())}; }

}  // namespace eng::detail
