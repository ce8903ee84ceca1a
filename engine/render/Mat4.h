#pragma once
// A 4x4 column-major matrix for the renderer: model, view and projection transforms
// in the engine's frame (Y up, Z forward, X right). Column-major so it uploads to GL
// as is. The projection maps view-space +Z (in front of the camera) to depth -1..1.

#include <array>

#include "engine/core/Math.h"

namespace eng {

class Transform;

struct Mat4 {
  // m[column * 4 + row]
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Mat4 identity() { return {}; }
  static Mat4 translation(Vec3 t);
  static Mat4 scaling(Vec3 s);
  static Mat4 rotation(Quat q);
  // Translation x rotation x scale.
  static Mat4 trs(Vec3 t, Quat r, Vec3 s);
  // Vertical field of view in degrees.
  static Mat4 perspective(float fovDegrees, float aspect, float nearClip, float farClip);
  // The view of a camera placed at `position` with `rotation`.
  static Mat4 view(Vec3 position, Quat rotation);
  // The object's placement in the world, composed down its parent chain.
  static Mat4 worldOf(const Transform& t);

  float at(int row, int col) const { return m[size_t(col * 4 + row)]; }
  float& at(int row, int col) { return m[size_t(col * 4 + row)]; }
  Mat4 operator*(const Mat4& o) const;
  Vec3 transformPoint(Vec3 p) const;  // with the perspective divide
  Vec3 transformDirection(Vec3 d) const;
  // Inverse-transpose of the upper 3x3, for normals (returned in a Mat4).
  Mat4 normalMatrix() const;
};

}  // namespace eng
