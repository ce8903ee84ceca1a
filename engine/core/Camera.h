#pragma once
// A perspective camera on a scene object. Screen coordinates are pixels of the
// engine's screen, origin at the top left, y down. The main camera is the first
// active, enabled camera on an object tagged "MainCamera".

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
  Vec3 at(float d) const { return origin + direction * d; }
};

class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000;
  // Higher depth draws on top when several cameras are live.
  int depth = 0;

  static Camera* main(const Scene& scene);

  float aspect() const;
  // x, y in screen pixels; z is the distance in front of the camera (negative behind).
  Vec3 worldToScreenPoint(Vec3 world) const;
  Ray screenPointToRay(Vec2 screen) const;
  Vec3 screenToWorldPoint(Vec3 screenAndDepth) const;
};

}  // namespace eng
