/*
 * Implements the angle helpers and the quaternion algebra behind rotations. Angles enter and leave
 * in degrees and are radians only inside a function. slerp() and the vector product expect unit
 * quaternions, which angleAxis() gives for a nonzero axis; rotateTowards() builds on angle() and
 * slerp().
 */
#include "engine/core/Math.h"

namespace eng {

float angleBetween(Vec3 a, Vec3 b) {
  float denom = std::sqrt(a.sqrLength() * b.sqrLength());
  if (denom < 1e-12f) return 0;
  // Rounding can push the cosine just past 1, where acos returns NaN.
  float c = std::clamp(dot(a, b) / denom, -1.0f, 1.0f);
  return std::acos(c) * kRad2Deg;
}

float wrapDegrees(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  // A tiny negative input needs this: -1e-6 + 360 rounds to exactly 360 in a float, which must
  // become 0.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}

bool nearlyEqual(Vec3 a, Vec3 b, float eps) {
  return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps;
}

Quat Quat::angleAxis(float degrees, Vec3 axis) {
  Vec3 n = axis.normalized();
  float h = degrees * kDeg2Rad * 0.5f;
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quat Quat::euler(float xDeg, float yDeg, float zDeg) {
  // The rightmost factor acts on a vector first, which gives the order Z, X, Y.
  return angleAxis(yDeg, Vec3::up()) * angleAxis(xDeg, Vec3::right()) * angleAxis(zDeg, Vec3::forward());
}

Quat Quat::operator*(Quat o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::operator*(Vec3 v) const {
  Vec3 u{x, y, z};
  // For a unit quaternion this equals q * v * inverse(q), with two cross products instead of two
  // quaternion products.
  Vec3 t = cross(u, v) * 2.0f;
  return v + t * w + cross(u, t);
}

Quat Quat::inverse() const {
  float n = x * x + y * y + z * z + w * w;
  if (n < 1e-12f) return identity();
  return {-x / n, -y / n, -z / n, w / n};
}

Vec3 Quat::eulerAngles() const {
  // Inverse of euler(): R = Ry * Rx * Rz.
  Quat q = normalized();
  float sinX = 2.0f * (q.w * q.x - q.y * q.z);
  sinX = std::clamp(sinX, -1.0f, 1.0f);
  float ex, ey, ez;
  ex = std::asin(sinX);
  // The limit is about 89.2 degrees of pitch; beyond it both atan2 arguments below shrink toward
  // zero and yaw and roll cannot be told apart. At +90 pitch only yaw minus roll is left: yaw 30
  // with roll 10 comes back as yaw 20, roll 0.
  if (std::fabs(sinX) < 0.9999f) {
    ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
    ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
  } else {
    // Gimbal lock: fold the roll into yaw.
    ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
    ez = 0;
  }
  return {wrapDegrees(ex * kRad2Deg), wrapDegrees(ey * kRad2Deg), wrapDegrees(ez * kRad2Deg)};
}

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
  Vec3 f = forward.normalized();
  if (f.sqrLength() < 1e-12f) return identity();
  Vec3 r = cross(up, f);
  if (r.sqrLength() < 1e-12f) r = cross(Vec3::forward(), f);  // looking straight up or down
  r = r.normalized();
  Vec3 u = cross(f, r);
  // Columns r, u, f form the rotation matrix.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quat q;
  // Each branch divides by four times the component it takes from the diagonal, chosen so that the
  // divisor stays well above zero. A half turn about Y has trace -1 and m11 = 1, so s = 4 and y =
  // 1.
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

Quat Quat::slerp(Quat a, Quat b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  float d = a.dotWith(b);
  // q and -q are the same rotation; flipping one makes the blend take the shorter arc.
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // Nearly equal inputs make sin(theta) almost zero, so a straight blend replaces the division by
  // it.
  if (d > 0.9995f) {
    Quat r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    return r.normalized();
  }
  float theta = std::acos(d);
  float s = std::sin(theta);
  float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
  return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
      .normalized();
}

float Quat::angle(Quat a, Quat b) {
  // The absolute value treats q and -q as equal, so the result lies in 0..180.
  float d = std::min(std::fabs(a.normalized().dotWith(b.normalized())), 1.0f);
  return 2.0f * std::acos(d) * kRad2Deg;
}

Quat Quat::rotateTowards(Quat from, Quat to, float maxDegrees) {
  float total = angle(from, to);
  if (total < 1e-4f) return to;
  // With 90 degrees to go and a limit of 30, t is 1/3; a negative limit is clamped to 0 by slerp()
  // and leaves the rotation at from.
  return slerp(from, to, std::min(1.0f, maxDegrees / total));
}

}  // namespace eng
