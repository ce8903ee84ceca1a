// [kits] The follow camera: pose from target and settings, numbered views.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/kits/FollowCamera.h"

using namespace eng;

namespace {

constexpr double kDt = 1.0 / 60.0;

// Members initialise in the order they are declared, so the engine must stay above the scene, and
// the objects above the component added to one of them.
struct Follow : ::testing::Test {
  Engine engine;
  Scene& scene = engine.scene();
  GameObject* cam = scene.create("Main Camera");
  GameObject* hero = scene.create("Hero");
  FollowCamera* follow = cam->addComponent<FollowCamera>();
  Vec3 camPos() const { return cam->transform().position(); }
  Vec3 camForward() const { return cam->transform().forward(); }
};

}  // namespace

TEST_F(Follow, PlacesTheCameraFromDistanceHeightAngleAndYaw) {
  struct Case {
    const char* what;
    float heroYaw, distance, height, angle, yaw;
    Vec3 position;
    Vec3 forward;
  };
  const float s = std::sin(20 * kDeg2Rad), c = std::cos(20 * kDeg2Rad);
  // With the hero at (1, 0, 3) facing +z, distance 4 gives z = 3 - 4 = -1 and height 2 gives y =
  // 2. Distance -0.5 gives z = 3.5, and yaw 180 swings the camera to z = 3 + 4 = 7, looking back
  // along -z.
  const Case cases[] = {
      {"behind, level", 0, 4, 2, 0, 0, {1, 2, -1}, {0, 0, 1}},
      {"behind a hero facing +x", 90, 4, 2, 0, 0, {-3, 2, 3}, {1, 0, 0}},
      {"pitched down", 0, 4, 2, 20, 0, {1, 2, -1}, {0, -s, c}},
      {"negative distance: ahead, still facing the heading", 0, -0.5f, 1, 0, 0, {1, 1, 3.5f}, {0, 0, 1}},
      {"from the front", 0, 4, 2, 0, 180, {1, 2, 7}, {0, 0, -1}},
      {"from the side", 0, 4, 2, 0, 90, {-3, 2, 3}, {1, 0, 0}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    hero->transform().setPosition({1, 0, 3});
    // The rows share one hero and one camera, so each sets every value it depends on and inherits
    // none from the row before.
    hero->transform().setEulerAngles({0, k.heroYaw, 0});
    follow->setTarget(hero);
    follow->distance = k.distance;
    follow->height = k.height;
    follow->angle = k.angle;
    follow->yaw = k.yaw;
    engine.frame(kDt);
    EXPECT_TRUE(nearlyEqual(camPos(), k.position, 1e-3f))
        << camPos().x << "," << camPos().y << "," << camPos().z;
    EXPECT_TRUE(nearlyEqual(camForward(), k.forward, 1e-3f))
        << camForward().x << "," << camForward().y << "," << camForward().z;
  }
}

TEST_F(Follow, ViewsApplyPresetsAndUnknownOnesAreRefused) {
  // The preset's first three numbers are distance, height and angle, as the checks below show.
  follow->setViewPreset(7, {9, 8, 7, 0});
  ASSERT_TRUE(follow->setView(7));
  EXPECT_EQ(follow->view(), 7);
  EXPECT_FLOAT_EQ(follow->distance, 9);
  EXPECT_FLOAT_EQ(follow->height, 8);
  EXPECT_FLOAT_EQ(follow->angle, 7);
  for (int n : {0, 1, 2, 3, 4, 5}) EXPECT_TRUE(follow->hasView(n)) << n;

  // The refusal must come before anything is written: number and distance both stay those of view
  // 7.
  EXPECT_FALSE(follow->setView(42));
  EXPECT_EQ(follow->view(), 7);
  EXPECT_FLOAT_EQ(follow->distance, 9) << "a refused view changes nothing";
  EXPECT_TRUE(engine.log().contains("FollowCamera on Main Camera: no view 42"));
}

TEST_F(Follow, StandsStillWithoutTargetOrWhenSwitchedOff) {
  cam->transform().setPosition({5, 5, 5});
  engine.frame(kDt);
  EXPECT_TRUE(nearlyEqual(camPos(), {5, 5, 5}));
  follow->setTarget(hero);
  follow->setEnabled(false);
  engine.frame(kDt);
  EXPECT_TRUE(nearlyEqual(camPos(), {5, 5, 5}));
  // The follower still has this target set when it is switched on again, so it has to notice that
  // the object is gone.
  scene.destroy(hero);
  follow->setEnabled(true);
  engine.frame(kDt);
  engine.frame(kDt);
  EXPECT_TRUE(nearlyEqual(camPos(), {5, 5, 5})) << "a destroyed target is no target";
}

TEST_F(Follow, DampingClosesInWithoutOvershoot) {
  follow->setTarget(hero);
  follow->damping = 3;
  cam->transform().setPosition({0, 2, -20});
  // The hero never moves in this test, so one reading of the goal serves the whole loop.
  Vec3 goal = follow->desiredPosition();
  float last = distance(camPos(), goal);
  for (int i = 0; i < 120; ++i) {
    engine.frame(kDt);
    float d = distance(camPos(), goal);
    ASSERT_LE(d, last + 1e-5f);
    ASSERT_GE(camPos().z, -20.0f);
    // Passing the goal and swinging back could still shrink the distance, so z itself is held
    // between the start and the goal.
    ASSERT_LE(camPos().z, goal.z + 1e-4f);
    last = d;
  }
  // After 120 frames, two seconds, less than 0.8 units may remain.
  EXPECT_LT(last, 0.05f * 16);
  // No frame runs between snap and the check, so snap has to move the camera itself.
  follow->snap();
  EXPECT_TRUE(nearlyEqual(camPos(), goal));
}
