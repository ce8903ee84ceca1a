// [kits] The virtual-camera rig: which camera is live, and the brain that shows it.
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/kits/CameraBrain.h"
#include "engine/kits/CameraRig.h"
#include "engine/kits/FollowCamera.h"
#include "engine/kits/VirtualCamera.h"

using namespace eng;

namespace {

constexpr double kDt = 1.0 / 60.0;

// The main camera's own view, position (0, 1, -10) with field of view 50, is what the tests expect
// back once no virtual camera is live.
struct Rig : ::testing::Test {
  Engine engine;
  Scene& scene = engine.scene();
  GameObject* main = nullptr;
  Camera* camera = nullptr;
  CameraBrain* brain = nullptr;

  void SetUp() override {
    main = scene.create("Main Camera");
    main->setTag("MainCamera");
    main->transform().setPosition({0, 1, -10});
    camera = main->addComponent<Camera>();
    camera->fieldOfView = 50;
    brain = main->addComponent<CameraBrain>();
  }

  // A virtual camera, created switched off as cutscene cameras are.
  VirtualCamera* vcam(const std::string& name, Vec3 at, float fov = 30, int priority = 10) {
    GameObject* o = scene.create(name);
    o->transform().setPosition(at);
    // The quarter turn differs from the main camera's unturned pose, so a brain that copied
    // position but not rotation would be caught.
    o->transform().setEulerAngles({0, 90, 0});
    auto* v = o->addComponent<VirtualCamera>();
    v->fieldOfView = fov;
    v->priority = priority;
    // Switching off comes last, so a finished camera is not live until a test activates its
    // object.
    o->setActive(false);
    return v;
  }

  void frame() { engine.frame(kDt); }
  Vec3 mainPos() const { return main->transform().position(); }
};

}  // namespace

TEST_F(Rig, LiveViewFollowsSwitchingAndPriority) {
  auto* a = vcam("A", {1, 0, 0});
  auto* b = vcam("B", {2, 0, 0});
  // Priority 20 against the default 10 of the other two.
  auto* high = vcam("High", {3, 0, 0}, 30, 20);
  CameraRig& rig = scene.system<CameraRig>();
  EXPECT_EQ(rig.live(), nullptr);

  // The rig is asked directly after the switch, without a frame between, so live() must already
  // reflect it.
  a->gameObject().setActive(true);
  EXPECT_EQ(rig.live(), a);
  b->gameObject().setActive(true);
  EXPECT_EQ(rig.live(), b) << "the camera switched on last wins among equals";
  EXPECT_FALSE(a->isLive());

  high->gameObject().setActive(true);
  a->gameObject().setActive(false);
  // Off and on again makes A the latest switch, later than B. High still wins on priority, and A
  // rather than B takes over once High goes off.
  a->gameObject().setActive(true);
  EXPECT_EQ(rig.live(), high) << "a higher priority beats a later switch";

  high->gameObject().setActive(false);
  EXPECT_EQ(rig.live(), a) << "switching the live camera off hands the view back";
  a->setEnabled(false);
  EXPECT_EQ(rig.live(), b) << "the component's own flag counts as switching";
  scene.destroy(&b->gameObject());
  // High is inactive, A's component is disabled and B is destroyed, so after this frame no
  // candidate is left.
  frame();
  EXPECT_EQ(rig.live(), nullptr);
}

TEST_F(Rig, BrainShowsTheLiveCameraAndGivesTheOwnViewBack) {
  auto* a = vcam("A", {5, 2, 3}, 30);
  auto* b = vcam("B", {-4, 1, 0}, 70);
  frame();
  EXPECT_TRUE(nearlyEqual(mainPos(), {0, 1, -10})) << "no live camera: the brain leaves it be";

  a->gameObject().setActive(true);
  frame();
  EXPECT_TRUE(nearlyEqual(mainPos(), {5, 2, 3}));
  EXPECT_FLOAT_EQ(camera->fieldOfView, 30);
  EXPECT_LT(Quat::angle(main->transform().rotation(), a->transform().rotation()), 0.01f);
  EXPECT_EQ(brain->liveCamera(), a);

  // A cut between cameras, then back to the camera's own view and lens.
  a->gameObject().setActive(false);
  // Both switches happen before the next frame, so the brain goes straight from A to B without
  // showing its own view between them.
  b->gameObject().setActive(true);
  frame();
  EXPECT_TRUE(nearlyEqual(mainPos(), {-4, 1, 0}));
  EXPECT_FLOAT_EQ(camera->fieldOfView, 70);
  b->gameObject().setActive(false);
  frame();
  EXPECT_TRUE(nearlyEqual(mainPos(), {0, 1, -10}));
  // The lens has to be restored along with the pose: 50 is the value from SetUp, not the 70 that B
  // showed.
  EXPECT_FLOAT_EQ(camera->fieldOfView, 50);
  EXPECT_EQ(brain->liveCamera(), nullptr);
}

TEST_F(Rig, SwitchingTheBrainOffHandsTheViewBackAtOnce) {
  auto* a = vcam("A", {5, 2, 3});
  a->gameObject().setActive(true);
  frame();
  // The view must return inside this call, since the check below runs before another frame.
  brain->setEnabled(false);
  EXPECT_TRUE(nearlyEqual(mainPos(), {0, 1, -10}));
  frame();
  EXPECT_TRUE(nearlyEqual(mainPos(), {0, 1, -10})) << "a switched-off brain drives nothing";
  brain->setEnabled(true);
  frame();
  EXPECT_TRUE(nearlyEqual(mainPos(), {5, 2, 3}));
}

TEST_F(Rig, WhatMovesTheCameraDuringACutsceneIsItsViewAfterwards) {
  // A follow camera keeps working under the brain; its latest pose comes back.
  GameObject* hero = scene.create("Hero");
  hero->transform().setPosition({10, 0, 0});
  auto* follow = main->addComponent<FollowCamera>();
  follow->setTarget(hero);
  auto* a = vcam("A", {5, 2, 3});
  a->gameObject().setActive(true);
  frame();
  EXPECT_TRUE(nearlyEqual(mainPos(), {5, 2, 3}));
  // The hero moves while the brain shows A. The follow camera's result must not reach the screen
  // now, yet must be remembered.
  hero->transform().setPosition({20, 0, 0});
  frame();
  EXPECT_TRUE(nearlyEqual(mainPos(), {5, 2, 3}));
  // Field of view set while the brain drives is kept for afterwards.
  camera->fieldOfView = 45;
  frame();
  a->gameObject().setActive(false);
  frame();
  EXPECT_TRUE(nearlyEqual(mainPos(), follow->desiredPosition()));
  // The hero's second x is 20, so a pose saved when the cutscene began would give 10 and fail.
  EXPECT_NEAR(mainPos().x, 20, 1e-4);
  // The 45 written during the cutscene replaces the saved lens, so neither A's 30 nor the original
  // 50 comes back.
  EXPECT_FLOAT_EQ(camera->fieldOfView, 45);
}

TEST_F(Rig, BlendMovesFromTheOldViewOverBlendTime) {
  brain->blendTime = 1;
  auto* a = vcam("A", {0, 1, 10}, 90);
  a->gameObject().setActive(true);
  frame();
  EXPECT_TRUE(nearlyEqual(mainPos(), {0, 1, -10})) << "a blend starts where the view was";
  EXPECT_TRUE(brain->isBlending());
  // Halfway through a one-second blend, z from -10 to 10 is near 0 and the field of view from 50
  // to 90 is near 70. The tolerances leave room for a frame's progress.
  engine.runSeconds(0.5);
  EXPECT_NEAR(mainPos().z, 0, 0.2);
  EXPECT_NEAR(camera->fieldOfView, 70, 2);
  // Together with the first half second this passes blendTime, so the end pose must be reached
  // exactly and the blend reported as over.
  engine.runSeconds(0.6);
  EXPECT_TRUE(nearlyEqual(mainPos(), {0, 1, 10}));
  EXPECT_FLOAT_EQ(camera->fieldOfView, 90);
  EXPECT_FALSE(brain->isBlending());
}
