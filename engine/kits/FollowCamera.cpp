/*
 * Works out a pose from the target's ground heading and the current settings, then snaps or eases
 * to it in the late update. The views are a table of presets beside those settings.
 */
#include "engine/kits/FollowCamera.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

// Fills just the table; the starting settings come from the field defaults, which match view 0.
FollowCamera::FollowCamera()
    : views_{{0, {4, 2, 10, 0}},     {1, {7, 3.5f, 15, 0}}, {2, {0.5f, 10, 80, 0}},
             {3, {3, 1.5f, 5, 180}}, {4, {6, 2, 8, 90}},    {5, {6, 5, 35, 90}}} {}

void FollowCamera::setTarget(GameObject* t) { target = t ? t->ref() : Ref<GameObject>(); }

bool FollowCamera::setView(int number) {
  auto it = views_.find(number);
  if (it == views_.end()) {
    log().write("FollowCamera on " + gameObject().name() + ": no view " + std::to_string(number));
    return false;
  }
  // Values are copied, so replacing a preset later changes nothing until setView is called again.
  distance = it->second.distance;
  height = it->second.height;
  angle = it->second.angle;
  yaw = it->second.yaw;
  view_ = number;
  return true;
}

// The target's heading on the ground plane, degrees; a target facing straight up or
// down keeps heading 0.
bool FollowCamera::hasTarget() const { return target && !target->isDestroyed(); }

float FollowCamera::heading() const {
  Vec3 f = target->transform().forward();
  if (std::fabs(f.x) < 1e-6f && std::fabs(f.z) < 1e-6f) return 0;
  // Measured from the z axis: a forward of (1, 0, 0) gives 90.
  return std::atan2(f.x, f.z) * kRad2Deg;
}

Quat FollowCamera::desiredRotation() const {
  if (!hasTarget()) return transform().rotation();
  return Quat::euler(angle, heading() + yaw, 0);
}

Vec3 FollowCamera::desiredPosition() const {
  if (!hasTarget()) return transform().position();
  Vec3 along = Quat::euler(0, heading() + yaw, 0) * Vec3::forward();
  // For a target at the origin with heading 0, view 0 gives (0, 2, -4).
  return target->transform().position() + Vec3::up() * height - along * distance;
}

void FollowCamera::snap() {
  if (!hasTarget()) return;
  transform().setPosition(desiredPosition());
  transform().setRotation(desiredRotation());
}

void FollowCamera::lateUpdate() {
  if (!hasTarget()) return;
  // A damping of 0 would make t 0 below, and the camera would never move.
  if (damping <= 0) return snap();
  // Exponential, so the easing does not depend on frame rate: damping 5 over 0.1 s covers about
  // 39% of the way, in one frame or two.
  float t = 1 - std::exp(-damping * time().deltaTime());
  transform().setPosition(lerp(transform().position(), desiredPosition(), t));
  transform().setRotation(Quat::slerp(transform().rotation(), desiredRotation(), t));
}

}  // namespace eng
