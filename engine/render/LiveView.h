#pragma once
// What the player sees through: the main camera, or, when a cutscene has switched the
// main camera off, the live virtual camera. The renderer draws from it; tests and
// tools ask whether a point is inside its view volume without a window.

#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Mat4.h"

namespace eng {

class Scene;

struct LiveView {
  Vec3 position;
  Quat rotation;
  float fieldOfView = 60;
  float nearClip = 0.3f;
  float farClip = 1000;

  // Null when the scene has neither a main camera nor a live virtual camera.
  static std::optional<LiveView> of(const Scene& scene);

  Mat4 viewProjection(float aspect) const;
  // Whether the point lies inside the view volume of a screen of that aspect, with
  // `margin` (0..1) of the screen's half-size kept clear at each edge.
  bool sees(Vec3 world, float aspect, float margin = 0) const;
};

}  // namespace eng
