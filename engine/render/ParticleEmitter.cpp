/*
 * Simulates short-lived particles on the CPU. Bursts and the steady rate both go through emitOne,
 * which draws a particle's random traits once; update then ages, moves and removes it, while size
 * and colour are worked out from age on request. All randomness comes from one private generator,
 * so the number and order of draws decide how every later particle looks.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace eng {

namespace {

Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

// The presets set just the fields they list. Rate, radius, direction and the emitting flag
// otherwise keep their earlier values, and none of the presets sends a particle by itself.
void ParticleEmitter::makeConfetti() {
  palette = {{0.95f, 0.25f, 0.3f, 1},
             {1, 0.8f, 0.1f, 1},
             {0.2f, 0.7f, 0.95f, 1},
             {0.4f, 0.85f, 0.3f, 1},
             {0.85f, 0.4f, 0.9f, 1}};
  lifetime = 2.2f, speed = 5, spread = 0.5f, gravity = {0, -5, 0}, drag = 1.2f;
  sizeStart = sizeEnd = 0.12f;
  colorEnd = Color::white().withAlpha(0);
}

void ParticleEmitter::makeStars() {
  // A palette left from an earlier look would override colorStart in emitOne.
  palette.clear();
  colorStart = {1, 0.9f, 0.3f, 1}, colorEnd = {1, 1, 0.8f, 0};
  lifetime = 1.0f, speed = 2.5f, spread = 1, gravity = {}, drag = 2;
  sizeStart = 0.22f, sizeEnd = 0.05f;
}

void ParticleEmitter::makeSplash() {
  palette.clear();
  colorStart = {0.85f, 0.95f, 1, 0.9f}, colorEnd = {0.7f, 0.85f, 1, 0};
  lifetime = 0.8f, speed = 3, spread = 0.6f, gravity = {0, -9.8f, 0}, drag = 0.3f;
  sizeStart = 0.14f, sizeEnd = 0.08f;
}

void ParticleEmitter::makeDust() {
  palette.clear();
  colorStart = {0.75f, 0.65f, 0.5f, 0.6f}, colorEnd = {0.8f, 0.72f, 0.6f, 0};
  lifetime = 0.9f, speed = 0.6f, spread = 1, gravity = {0, 0.3f, 0}, drag = 1.5f;
  sizeStart = 0.12f, sizeEnd = 0.35f;
}

void ParticleEmitter::makeSmoke(Color c) {
  palette.clear();
  colorStart = c.withAlpha(0.85f), colorEnd = c.withAlpha(0);
  lifetime = 2.5f, speed = 0.8f, spread = 0.25f, gravity = {0, 0.4f, 0}, drag = 0.4f;
  sizeStart = 0.35f, sizeEnd = 1.3f;
  rate = 16;
}

float ParticleEmitter::random01() {
  // Zero is a fixed point of this xorshift, so it can mark "not seeded yet", and a zero seed
  // becomes 1. Changing the seed after the first draw has no effect.
  if (state_ == 0) state_ = seed ? seed : 1;
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The top 24 bits fit a float exactly, giving values from 0 up to but not including 1.
  return float(state_ >> 8) / float(1 << 24);
}

void ParticleEmitter::emitOne() {
  // Returns before any draw, so a full emitter leaves the random sequence where it was.
  if (particles_.size() >= maxParticles) return;
  Particle p;
  Vec3 jitter{random01() * 2 - 1, random01() * 2 - 1, random01() * 2 - 1};
  p.position = transform().position() + jitter * radius;
  Vec3 dir = direction.sqrLength() > 0 ? direction.normalized() : Vec3::up();
  Vec3 turn{random01() * 2 - 1, random01() * 2 - 1, random01() * 2 - 1};
  Vec3 v = dir + turn * (spread * 1.5f);
  // Mirrors a backward direction: with dir up and spread 1, a turn of -1 gives y = 1 - 1.5 = -0.5,
  // which becomes +0.5.
  if (dot(v, dir) < 0) v = v - dir * (2 * dot(v, dir));  // stay in the half space
  p.velocity = (v.sqrLength() > 0 ? v.normalized() : dir) * (speed * (0.6f + 0.4f * random01()));
  p.life = lifetime * (0.75f + 0.25f * random01());
  p.color =
      palette.empty() ? colorStart : palette[size_t(random01() * float(palette.size())) % palette.size()];
  particles_.push_back(p);
}

void ParticleEmitter::burst(int n) {
  for (int i = 0; i < n; ++i) emitOne();
}

float ParticleEmitter::sizeOf(const Particle& p) const {
  float t = p.life > 0 ? std::clamp(p.age / p.life, 0.0f, 1.0f) : 1;
  return sizeStart + (sizeEnd - sizeStart) * t;
}

Color ParticleEmitter::colorOf(const Particle& p) const {
  float t = p.life > 0 ? std::clamp(p.age / p.life, 0.0f, 1.0f) : 1;
  // With a palette, a particle keeps its own hue and takes just the alpha of colorEnd.
  Color end = palette.empty() ? colorEnd : p.color.withAlpha(colorEnd.a);
  return mix(p.color, end, t);
}

void ParticleEmitter::onEnable() {
  particles_.clear();
  owed_ = 0;
}

void ParticleEmitter::start() {
  if (startBurst > 0) burst(startBurst);
}

void ParticleEmitter::update() {
  const float dt = realTime ? time().unscaledDeltaTime() : time().deltaTime();
  if (dt <= 0) return;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    // Clamped at zero, since a long frame with strong drag would otherwise reverse the motion.
    p.velocity *= std::max(0.0f, 1 - drag * dt);
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  if (emitting) {
    // At rate 20 and a step of 0.125 s, 2.5 are owed: two go out and 0.5 carries over. The debt is
    // paid even when the emitter is full, so no backlog bursts out later.
    owed_ += rate * dt;
    while (owed_ >= 1) {
      emitOne();
      owed_ -= 1;
    }
  }
}

}  // namespace eng
