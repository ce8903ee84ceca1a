/*
 * Splits the camera's work over the frame: update handles turning and aiming, and lateUpdate
 * corrects the position. `euler` carries the aim from frame to frame; shoot and melee both load it
 * from the current pose, and `lockOn` decides whether update applies it. clearPosition only
 * computes a place, and lateUpdate does the moving.
 */
#include "player/TPSCameraC.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/kits/FollowCamera.h"
#include "engine/physics/PhysicsWorld.h"

namespace game {

void TPSCameraC::start() {
  if (!follow)
    if (auto* own = gameObject().getComponent<eng::FollowCamera>()) follow = own->ref<eng::FollowCamera>();
}

void TPSCameraC::shoot() {
  euler = transform().localEulerAngles();
  lockOn = true;
}

void TPSCameraC::melee() {
  euler = transform().localEulerAngles();
  lockOn = false;
}

void TPSCameraC::update() {
  if (!target) return;
  const eng::Input& in = engine().service<eng::Input>();
  // With the default 50, one unit of drag over a 0.02 s frame turns 50 * 10 * 0.02 = 10 degrees.
  const float rate = angularSpeed * 10 * float(time().deltaTime());
  target->transform().rotate(eng::Vec3::up(), in.getAxis("Mouse X") * rate, eng::Space::Self);
  if (!lockOn) return;
  // Applied before this frame's drag is added, so a tilt shows one frame later.
  transform().setLocalEulerAngles(euler);
  RotUpDown = -(in.getAxis("Mouse Y") * rate);
  // Euler angles come back in [0, 360): tilt from the signed angle.
  float pitch = euler.x > 180 ? euler.x - 360 : euler.x;
  // A stored 350 has become -10 here and passes the default limits; unconverted, it would be cut
  // to 30.
  pitch = std::max(std::min(pitch + RotUpDown, maxY), minY);
  euler.x = pitch;
  euler.y += RotLeftRight;
}

eng::Vec3 TPSCameraC::clearPosition(eng::Vec3 head, eng::Vec3 wanted, const eng::GameObject* ignore) {
  const eng::Vec3 line = wanted - head;
  const float length = line.length();
  // A camera already this near is left alone.
  if (length <= closest) return wanted;
  auto* physics = scene().findSystem<eng::PhysicsWorld>();
  if (!physics) return wanted;
  auto hit = physics->sphereCast(head, probeRadius, line, length, eng::kAllLayers, ignore, true);
  if (!hit) return wanted;
  // Scales the line to the hit: for length 5 and a hit at 2, the camera stands 0.4 of the way out.
  if (hit->distance >= closest) return head + line * (hit->distance / length);
  // No room behind the pupil (backed against a wall): look over the head instead.
  return head + eng::Vec3::up() * closest;
}

void TPSCameraC::lateUpdate() {
  if (!follow || !follow->isActiveAndEnabled()) return;
  eng::GameObject* followed = follow->getTarget();
  if (!followed) return;
  const eng::Vec3 head = followed->transform().position() + eng::Vec3{0, headHeight, 0};
  const eng::Vec3 wanted = transform().position();
  // The followed object is ignored because the sweep starts at its own head.
  const eng::Vec3 clear = clearPosition(head, wanted, followed);
  // Only a real pull moves the camera: other rigs read any move as theirs to keep.
  if (!eng::nearlyEqual(clear, wanted, 0)) transform().setPosition(clear);
}

}  // namespace game
