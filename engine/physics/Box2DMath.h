#pragma once
// Every conversion between the engine's math types and Box2D's lives here.
// Internal to engine/physics.

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Math.h"

namespace eng::detail {

inline b2Vec2 toB2(Vec2 v) { return b2Vec2(v.x, v.y); }
inline Vec2 fromB2(const b2Vec2& v) { return Vec2(v.x, v.y); }
inline Vec2 planar(Vec3 v) { return Vec2(v.x, v.y); }

// Angle in radians of a rotation about Z: where it turns the X axis in the plane.
inline float planarAngle(Quat q) {
  Vec3 x = q * Vec3::right();
  return std::atan2(x.y, x.x);
}

inline Vec2 rotate2(Vec2 v, float radians) {
  float c = std::cos(radians), s = std::sin(radians);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace eng::detail
