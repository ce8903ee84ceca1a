/*
 * Each update reads the stick, drives the target and then publishes, so move listeners run after
 * the target has turned and stepped. The moving_ flag remembers that a move was published, so that
 * exactly one move-end follows it, from update or from onDisable.
 */
#include "engine/kits/MovementJoystick.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/kits/JoystickChannel.h"
#include "engine/physics/CharacterController.h"

namespace eng {

namespace {
bool centred(Vec2 v) { return v.x == 0 && v.y == 0; }
}  // namespace

Vec2 MovementJoystick::read() const {
  auto& input = engine().service<Input>();
  Vec2 v = input.joystick(joystickName);
  if (centred(v) && !fallbackName.empty() && fallbackName != joystickName) v = input.joystick(fallbackName);
  return v;
}

void MovementJoystick::update() {
  value_ = read();
  auto& channel = scene().system<JoystickChannel>();
  if (centred(value_)) {
    if (moving_) {
      moving_ = false;
      channel.moveEnd(joystickName);
    }
    return;
  }
  drive(value_);
  moving_ = true;
  channel.move(joystickName, value_);
}

void MovementJoystick::drive(Vec2 v) {
  GameObject* t = target.get();
  if (!t || !t->activeInHierarchy()) return;
  const float dt = time().deltaTime();
  // Turned before the step, so the step follows the new facing. Half deflection at 80 degrees per
  // second over 0.02 s turns 0.8 degrees.
  t->transform().rotate(Vec3::up(), v.x * speed.x * dt, Space::World);
  Vec3 heading = t->transform().forward();
  heading.y = 0;  // a tilted model still walks on the ground
  const Vec3 step = heading.normalized() * (v.y * speed.y * dt);
  // Without an active character controller the target still turns but does not walk.
  if (auto* cc = t->getComponent<CharacterController>(); cc && cc->isActiveAndEnabled()) cc->move(step);
}

void MovementJoystick::onDisable() {
  value_ = {};
  if (!moving_) return;
  moving_ = false;
  scene().system<JoystickChannel>().moveEnd(joystickName);
}

}  // namespace eng
