/*
 * Copies the scene's current viewpoint into a value, then derives a projection matrix or a
 * visibility test from that copy. Take it again after the camera moves.
 */
#include "engine/render/LiveView.h"

#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/kits/CameraRig.h"
#include "engine/kits/VirtualCamera.h"

namespace eng {

std::optional<LiveView> LiveView::of(const Scene& scene) {
  if (const Camera* cam = Camera::main(scene))
    return LiveView{cam->transform().position(), cam->transform().rotation(), cam->fieldOfView, cam->nearClip,
                    cam->farClip};
  if (const CameraRig* rig = scene.findSystem<CameraRig>())
    if (const VirtualCamera* live = rig->live()) {
      // The clip planes keep the struct's defaults, 0.3 and 1000.
      LiveView v;
      v.position = live->transform().position();
      v.rotation = live->transform().rotation();
      v.fieldOfView = live->fieldOfView;
      return v;
    }
  return std::nullopt;
}

Mat4 LiveView::viewProjection(float aspect) const {
  return Mat4::perspective(fieldOfView, aspect, nearClip, farClip) * Mat4::view(position, rotation);
}

bool LiveView::sees(Vec3 world, float aspect, float margin) const {
  Vec3 local = rotation.inverse() * (world - position);
  if (local.z < nearClip || local.z > farClip) return false;
  // The visible half-size grows with depth: at 90 degrees, depth 10, aspect 2 and margin 0.1, a
  // point passes up to about 9 vertically and 18 sideways.
  const float halfH = std::tan(fieldOfView * 0.5f * kDeg2Rad) * local.z;
  const float halfW = halfH * aspect;
  const float keep = 1 - margin;
  return std::fabs(local.x) <= halfW * keep && std::fabs(local.y) <= halfH * keep;
}

}  // namespace eng
