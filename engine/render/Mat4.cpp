/*
 * Builds and combines the renderer's transforms for column vectors: in a product the right-hand
 * matrix acts first. Builders start from the identity a default Mat4 holds and overwrite the cells
 * they need. A vertex goes through worldOf, then view, then perspective, and transformPoint
 * finishes with the divide by w.
 */
#include "engine/render/Mat4.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace eng {

Mat4 Mat4::translation(Vec3 t) {
  Mat4 r;
  r.at(0, 3) = t.x;
  r.at(1, 3) = t.y;
  r.at(2, 3) = t.z;
  return r;
}

Mat4 Mat4::scaling(Vec3 s) {
  Mat4 r;
  r.at(0, 0) = s.x;
  r.at(1, 1) = s.y;
  r.at(2, 2) = s.z;
  return r;
}

Mat4 Mat4::rotation(Quat q) {
  // Columns are the rotated unit axes, so this agrees with Quat * Vec3 whatever
  // handedness convention the quaternion type follows.
  Vec3 cx = q * Vec3{1, 0, 0}, cy = q * Vec3{0, 1, 0}, cz = q * Vec3{0, 0, 1};
  Mat4 r;
  r.at(0, 0) = cx.x;
  r.at(1, 0) = cx.y;
  r.at(2, 0) = cx.z;
  r.at(0, 1) = cy.x;
  r.at(1, 1) = cy.y;
  r.at(2, 1) = cy.z;
  r.at(0, 2) = cz.x;
  r.at(1, 2) = cz.y;
  r.at(2, 2) = cz.z;
  return r;
}

Mat4 Mat4::trs(Vec3 t, Quat q, Vec3 s) { return translation(t) * rotation(q) * scaling(s); }

// With near 1 and far 3 the depth row gives 2z - 3, and w is z: z = 1 yields -1 and z = 3 yields 3
// / 3 = 1. The two clip distances must differ and aspect must not be zero.
Mat4 Mat4::perspective(float fovDegrees, float aspect, float n, float f) {
  float t = 1.0f / std::tan(fovDegrees * 0.5f * kDeg2Rad);
  Mat4 r;
  // Clears the identity's diagonal; a 1 left at (3, 3) would be added to w and spoil the divide.
  r.m.fill(0);
  r.at(0, 0) = t / aspect;
  r.at(1, 1) = t;
  r.at(2, 2) = (f + n) / (f - n);
  r.at(2, 3) = -2 * f * n / (f - n);
  r.at(3, 2) = 1;
  return r;
}

// The inverse of the camera's placement: move the camera to the origin first, then undo its turn.
Mat4 Mat4::view(Vec3 position, Quat q) { return rotation(q.inverse()) * translation(-position); }

// Recurses to the root on each call, with nothing cached. Multiplying whole matrices keeps the
// skew that a turned child gets under an unevenly scaled parent.
Mat4 Mat4::worldOf(const Transform& t) {
  Mat4 local = trs(t.localPosition(), t.localRotation(), t.localScale());
  const GameObject* parent = t.gameObject().parent();
  return parent ? worldOf(parent->transform()) * local : local;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, c);
      r.at(row, c) = s;
    }
  return r;
}

Vec3 Mat4::transformPoint(Vec3 p) const {
  float x = at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3);
  float y = at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3);
  float z = at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3);
  float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
  if (std::fabs(w) < 1e-12f) w = 1e-12f;
  return {x / w, y / w, z / w};
}

Vec3 Mat4::transformDirection(Vec3 d) const {
  return {at(0, 0) * d.x + at(0, 1) * d.y + at(0, 2) * d.z, at(1, 0) * d.x + at(1, 1) * d.y + at(1, 2) * d.z,
          at(2, 0) * d.x + at(2, 1) * d.y + at(2, 2) * d.z};
}

// Keeps normals perpendicular to unevenly scaled surfaces: scale (2, 1, 1) gives the diagonal
// (0.5, 1, 1). Results are not unit length, so normalize after use. A near-zero determinant
// returns the identity.
Mat4 Mat4::normalMatrix() const {
  float a = at(0, 0), b = at(0, 1), c = at(0, 2);
  float d = at(1, 0), e = at(1, 1), f = at(1, 2);
  float g = at(2, 0), h = at(2, 1), i = at(2, 2);
  float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
  Mat4 r;
  if (std::fabs(det) < 1e-12f) return r;  // degenerate (a zero scale): nothing shows anyway
  float k = 1.0f / det;
  // Inverse-transpose = cofactor matrix / det.
  r.at(0, 0) = (e * i - f * h) * k;
  r.at(0, 1) = -(d * i - f * g) * k;
  r.at(0, 2) = (d * h - e * g) * k;
  r.at(1, 0) = -(b * i - c * h) * k;
  r.at(1, 1) = (a * i - c * g) * k;
  r.at(1, 2) = -(a * h - b * g) * k;
  r.at(2, 0) = (b * f - c * e) * k;
  r.at(2, 1) = -(a * f - c * d) * k;
  r.at(2, 2) = (a * e - b * d) * k;
  return r;
}

}  // namespace eng
