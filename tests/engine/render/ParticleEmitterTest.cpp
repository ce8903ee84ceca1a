// [render] The particle emitter's simulation (the window only draws it).
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleEmitter.h"

#include <set>

using namespace eng;

namespace {

struct Particles : ::testing::Test {
  Engine engine;
  GameObject* obj = engine.scene().create("Smoke");
  ParticleEmitter* e = obj->addComponent<ParticleEmitter>();
};

}  // namespace

TEST_F(Particles, EmitAtTheRateRiseOrFallAndDieOfAge) {
  obj->transform().setPosition({1, 2, 3});
  e->makeSmoke(Color::white());
  e->rate = 10;
  e->emitting = true;
  engine.runFrames(60);  // one second
  EXPECT_NEAR(double(e->particles().size()), 10.0, 1.0);
  for (const Particle& p : e->particles()) {
    EXPECT_GT(p.position.y, 2 - e->radius - 1e-4f) << "smoke rises";
    EXPECT_LT((p.position - Vec3{1, 2, 3}).length(), 3.0f);
  }
  e->emitting = false;
  engine.runFrames(int(60 * e->lifetime) + 2);
  EXPECT_TRUE(e->particles().empty());
}

TEST_F(Particles, BurstsRespectTheCapAndColoursFade) {
  e->makeConfetti();
  e->maxParticles = 50;
  e->burst(80);
  ASSERT_EQ(e->particles().size(), 50u);
  std::set<float> reds;
  for (const Particle& p : e->particles()) reds.insert(p.color.r);
  EXPECT_GT(reds.size(), 1u) << "confetti takes several colours";
  const Particle& p = e->particles()[0];
  EXPECT_FLOAT_EQ(e->colorOf(p).a, 1);
  Particle old = p;
  old.age = old.life;
  EXPECT_FLOAT_EQ(e->colorOf(old).a, 0);
  float y0 = p.position.y;
  engine.runFrames(30);
  EXPECT_GT(e->particles()[0].position.y, y0) << "thrown up first";
}

TEST_F(Particles, APausedGameHoldsThemAndTheSameSeedRepeats) {
  e->makeStars();
  e->burst(5);
  auto before = e->particles();
  engine.time().setTimeScale(0);
  engine.runFrames(30);
  ASSERT_EQ(e->particles().size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(e->particles()[i].position, before[i].position);
  GameObject* twin = engine.scene().create("Twin");
  auto* e2 = twin->addComponent<ParticleEmitter>();
  e2->makeStars();
  e2->burst(5);
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(e2->particles()[i].velocity, before[i].velocity);
}
