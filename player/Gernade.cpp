/*
 * Solves the launch for a given distance and angle, then moves the projectile along that arc a
 * frame at a time in a sequence begun at start.
 */
#include "player/Gernade.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"

namespace game {

Gernade::Arc Gernade::arc(float distance, float angle, float g) {
  if (distance <= 0) return {};
  const float theta = angle * std::numbers::pi_v<float> / 180;
  // The range formula solved for speed: distance 9.8 at 45 degrees under 9.8 gives v = 9.8, vx
  // about 6.93 and a flight of about 1.41 s.
  const float v = std::sqrt(distance / (std::sin(2 * theta) / g));
  Arc a{v * std::cos(theta), v * std::sin(theta), 0};
  a.time = a.vx > 0 ? distance / a.vx : 0;
  return a;
}

void Gernade::start() { startSequence(fly(), "grenade"); }

eng::Sequence Gernade::fly() {
  co_await eng::wait(kFuse);
  if (!Projectile) co_return;
  eng::Transform& p = Projectile->transform();
  p.setPosition(transform().position());
  const eng::Vec3 to = Target ? Target->transform().position() : p.position();
  const Arc a = arc((to - p.position()).length(), firingAngle, gravity);
  if (a.time <= 0) co_return;
  p.lookAt(to);
  float t = 0;
  while (t < a.time) {
    const float dt = float(time().deltaTime());
    // The projectile is checked again each frame because it may be destroyed in flight.
    if (Projectile) Projectile->transform().translate({0, (a.vy - gravity * t) * dt, a.vx * dt});
    t += dt;
    co_await eng::nextFrame();
  }
}

}  // namespace game
