/*
 * Converts between world points and screen pixels through the camera's own space, where z is
 * depth. Both directions use the same half-angle tangent and aspect.
 */
#include "engine/core/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace eng {

Camera* Camera::main(const Scene& scene) {
  for (GameObject* o : scene.findAllWithTag("MainCamera"))
    if (Camera* c = o->getComponent<Camera>(); c && c->enabled()) return c;
  return nullptr;
}

float Camera::aspect() const { return float(engine().screenWidth()) / float(engine().screenHeight()); }

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
  Vec3 local = transform().rotation().inverse() * (world - transform().position());
  float w = float(engine().screenWidth()), h = float(engine().screenHeight());
  float t = std::tan(fieldOfView * 0.5f * kDeg2Rad);
  float z = local.z;
  // Keeps the division finite for a point level with the camera; the returned z stays the true
  // depth.
  float div = std::fabs(z) < 1e-6f ? 1e-6f : z;
  float nx = local.x / (div * t * aspect());  // -1..1 across the view
  float ny = local.y / (div * t);
  // Screen y runs down, so ny = 1, the top of the view, maps to 0.
  return {(nx + 1) * 0.5f * w, (1 - ny) * 0.5f * h, z};
}

Vec3 Camera::screenToWorldPoint(Vec3 s) const {
  float w = float(engine().screenWidth()), h = float(engine().screenHeight());
  float t = std::tan(fieldOfView * 0.5f * kDeg2Rad);
  float nx = s.x / w * 2 - 1, ny = 1 - s.y / h * 2;
  Vec3 local{nx * t * aspect() * s.z, ny * t * s.z, s.z};
  return transform().position() + transform().rotation() * local;
}

Ray Camera::screenPointToRay(Vec2 s) const {
  // Any positive depth lies on the same ray; 1 keeps the scaling trivial.
  Vec3 p = screenToWorldPoint({s.x, s.y, 1});
  Vec3 o = transform().position();
  return {o, (p - o).normalized()};
}

}  // namespace eng
