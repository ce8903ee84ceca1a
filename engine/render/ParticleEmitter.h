#pragma once
// A small particle system: puffs of confetti, stars, splashes, dust or smoke from its
// object's position. Simulated in update() on scaled game time (headless runs and
// tests see the same particles; a paused game holds them still, unless `realTime`);
// the window draws
// each particle as a round, camera-facing spot that grows or shrinks from sizeStart
// to sizeEnd and fades from colorStart to colorEnd over its life.
//
// Particles start within `radius` of the object, moving along `direction` (in the
// world frame) at `speed`, turned off it by up to `spread` (0 a straight jet, 1 any
// direction of the half space around it), then fall by `gravity` and slow by `drag`
// (per second). `emitting` sends `rate` a second; `burst(n)` sends n at once. With a
// `palette`, each particle takes one of its colours (confetti) instead of colorStart.
// Its draws come from its own seeded generator, never from the game's random draws.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Color.h"

namespace eng {

struct Particle {
  Vec3 position;
  Vec3 velocity;
  float age = 0;
  float life = 1;
  Color color;
};

class ParticleEmitter : public Component {
 public:
  bool emitting = false;
  float rate = 20;
  float lifetime = 1.2f;
  float speed = 2;
  float spread = 0.4f;
  Vec3 direction{0, 1, 0};
  Vec3 gravity{0, -4, 0};
  float drag = 0.5f;
  float radius = 0.1f;
  float sizeStart = 0.15f;
  float sizeEnd = 0.1f;
  Color colorStart = Color::white();
  Color colorEnd = Color::white().withAlpha(0);
  std::vector<Color> palette;
  size_t maxParticles = 400;
  uint32_t seed = 12345;
  bool realTime = false;  // on real time, so it flies while the game is slowed or paused
  // Particles sent at once when it first starts, from wherever it was placed by then
  // (a spawned effect's puff).
  int startBurst = 0;

  // Ready-made looks.
  void makeConfetti();
  void makeStars();
  void makeSplash();
  void makeDust();
  void makeSmoke(Color c);

  void burst(int n);
  void clear() { particles_.clear(); }
  const std::vector<Particle>& particles() const { return particles_; }
  // The size and colour of a particle now.
  float sizeOf(const Particle& p) const;
  Color colorOf(const Particle& p) const;

  // Switched on again, it starts empty (no puffs left from the last time it showed).
  void onEnable() override;
  void start() override;
  void update() override;

 private:
  float random01();
  void emitOne();

  std::vector<Particle> particles_;
  float owed_ = 0;  // fraction of a particle carried to the next frame
  uint32_t state_ = 0;
};

}  // namespace eng
