// [physics] A body that survives a scene load keeps being simulated in the new scene,
// also when nothing of the new scene's own uses physics.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace eng;

TEST(Survivors, ABodyCarriedIntoASceneWithoutPhysicsOfItsOwnStillFalls) {
  Engine engine;
  engine.scenes().registerScene("Start", [](Scene&) {});
  engine.scenes().registerScene("Menu", [](Scene& s) { s.create("Title"); });
  ASSERT_TRUE(engine.scenes().loadNow("Start"));
  GameObject* ball = engine.scene().create("Ball");
  ball->setSurvivesLoads(true);
  ball->transform().setPosition({0, 10, 0});
  ball->addComponent<Rigidbody>()->mass = 1;
  ball->addComponent<SphereCollider>()->radius = 0.5f;
  Ref<GameObject> ref = ball->ref();
  engine.runFrames(2);

  ASSERT_TRUE(engine.scenes().load("Menu"));
  engine.runFrames(1);
  ASSERT_FALSE(ref.empty());
  const float before = ref->transform().position().y;
  engine.runSeconds(1);
  EXPECT_LT(ref->transform().position().y, before - 2) << "gravity still acts on it";
}
