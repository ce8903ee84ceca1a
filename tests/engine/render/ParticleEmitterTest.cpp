// [render] The particle emitter's simulation (the window only draws it).
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleEmitter.h"

#include <set>

using namespace eng;

namespace {

// Members are initialised in order: the object needs the engine's scene, and the emitter needs the
// object.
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
  // Ten a second for one second gives about ten; the slack of one allows for a particle due right
  // at the end. No smoke may have died of age by then, or the count would fall short.
  EXPECT_NEAR(double(e->particles().size()), 10.0, 1.0);
  for (const Particle& p : e->particles()) {
    // A particle may start up to one radius below the emitter, so that is the lowest height
    // allowed.
    EXPECT_GT(p.position.y, 2 - e->radius - 1e-4f) << "smoke rises";
    EXPECT_LT((p.position - Vec3{1, 2, 3}).length(), 3.0f);
  }
  e->emitting = false;
  // One lifetime after the last emission, converted to frames. The cast drops a part frame, which
  // the two extra frames make up for.
  engine.runFrames(int(60 * e->lifetime) + 2);
  EXPECT_TRUE(e->particles().empty());
}

TEST_F(Particles, BurstsRespectTheCapAndColoursFade) {
  e->makeConfetti();
  e->maxParticles = 50;
  e->burst(80);
  // Of the 80 asked for, 50 fit under the cap and the rest are dropped.
  ASSERT_EQ(e->particles().size(), 50u);
  std::set<float> reds;
  for (const Particle& p : e->particles()) reds.insert(p.color.r);
  EXPECT_GT(reds.size(), 1u) << "confetti takes several colours";
  const Particle& p = e->particles()[0];
  EXPECT_FLOAT_EQ(e->colorOf(p).a, 1);
  // A copy is aged by hand, which tests the end of the fade without running frames: opaque when
  // new, fully clear when age reaches life.
  Particle old = p;
  old.age = old.life;
  EXPECT_FLOAT_EQ(e->colorOf(old).a, 0);
  // The height is stored as a number before the frames run, so later movement cannot change it.
  float y0 = p.position.y;
  engine.runFrames(30);
  EXPECT_GT(e->particles()[0].position.y, y0) << "thrown up first";
}

TEST_F(Particles, APausedGameHoldsThemAndTheSameSeedRepeats) {
  e->makeStars();
  e->burst(5);
  // auto makes a copy of the list, which serves as the snapshot for both comparisons below.
  auto before = e->particles();
  engine.time().setTimeScale(0);
  engine.runFrames(30);
  ASSERT_EQ(e->particles().size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(e->particles()[i].position, before[i].position);
  // A second emitter with the same settings must draw the same random values, so its velocities
  // match the first one's in order.
  GameObject* twin = engine.scene().create("Twin");
  auto* e2 = twin->addComponent<ParticleEmitter>();
  e2->makeStars();
  e2->burst(5);
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(e2->particles()[i].velocity, before[i].velocity);
}

TEST_F(Particles, AStartBurstLeavesFromWhereASpawnedEffectWasPlaced) {
  engine.scene().registerTemplate("Puff", [](GameObject& o) {
    auto* p = o.addComponent<ParticleEmitter>();
    // With almost no radius, no speed and no gravity, the particles stay where they start, so
    // their distance from the spawn point shows where the burst left from.
    p->radius = 0.01f;
    p->speed = 0;
    p->gravity = {};
    p->startBurst = 12;
  });
  GameObject* puff = engine.scene().spawn("Puff", {5, 1, -2});
  auto* p = puff->getComponent<ParticleEmitter>();
  // A burst fired while the template was being built would have used the position before
  // placement; it has to wait for the first frame.
  EXPECT_TRUE(p->particles().empty()) << "nothing yet from the template's origin";
  engine.runFrames(1);
  ASSERT_EQ(p->particles().size(), 12u);
  for (const Particle& q : p->particles()) EXPECT_LT((q.position - Vec3{5, 1, -2}).length(), 0.05f);
  // Long enough for the burst to die out; a burst that repeated would leave particles here.
  engine.runFrames(200);
  EXPECT_TRUE(p->particles().empty()) << "once only";
}
