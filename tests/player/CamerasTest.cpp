// The pupil's cameras: the side view's window, limits and glide, the third-person
// camera's drags and wall pull-in, the menu turntable and the look-at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/kits/FollowCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "player/LockMouseC.h"
#include "player/MetroidCamera.h"
#include "player/MianMenuCameraScript.h"
#include "player/TPSCameraC.h"
#include "player/lookAt.h"

using namespace eng;
using game::MetroidCamera;

namespace {

constexpr double kDt = 1.0 / 60;

// Members are initialised in the order written: scene needs the engine, and cam and hero need the
// scene. Moving engine below them would break the set-up.
struct Cameras : ::testing::Test {
  Engine engine;
  Scene& scene = engine.scene();
  GameObject* cam = scene.create("Camera");
  GameObject* hero = scene.create("Hero");
  void frame() { engine.runFrames(1, kDt); }
  std::vector<std::string> logged() const {
    std::vector<std::string> out;
    // The log is reached through a non-const engine; the cast lets this const helper read it, and
    // nothing is changed.
    const auto& lines = const_cast<Engine&>(engine).log().lines();
    for (size_t i = 0; i < lines.size(); ++i) out.push_back(lines[i]);
    return out;
  }
  bool wasLogged(const std::string& text) const {
    for (const auto& l : logged())
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
};

struct SideCamera : Cameras {
  MetroidCamera* side = nullptr;
  // The frame at the end runs with the hero at rest at the origin, so the first heroTo in a test
  // is measured from there.
  SideCamera() {
    side = cam->addComponent<MetroidCamera>();
    side->player = hero->ref();
    frame();
  }
  Vec3 camPos() const { return cam->transform().position(); }
  // One call is one frame's movement, however far the hero jumps; the camera's scroll depends on
  // that step.
  void heroTo(Vec3 p) {
    hero->transform().setPosition(p);
    frame();
  }
};

TEST_F(SideCamera, ScrollsFasterThanThePlayerInsideTheWindow) {
  heroTo({1, 0, 0});
  // A step of 1 scrolls the camera by 1.8. The hero is then 0.8 behind its centre, well inside the
  // window, so no pull is added.
  EXPECT_TRUE(nearlyEqual(camPos(), {1.8f, 0, 0}));
  heroTo({1, 1, 0});
  EXPECT_TRUE(nearlyEqual(camPos(), {1.8f, 1.8f, 0}));
}

TEST_F(SideCamera, APlayerLeavingTheWindowPullsTheCameraUntilHeIsOnItsEdge) {
  // With no scroll, only the pull of the window's edge is left to move the camera.
  side->scrollMultiplier = 0;
  heroTo({7, 0, 0});  // half width is 4: 3 beyond the edge
  EXPECT_TRUE(nearlyEqual(camPos(), {3, 0, 0}));
  heroTo({7, -5, 0});  // half height 3
  EXPECT_TRUE(nearlyEqual(camPos(), {3, -2, 0}));
}

TEST_F(SideCamera, LimitsHoldTheCameraAndEqualLimitsLockAnAxis) {
  side->ActivateLimits(2, 2, -1, 1);
  // Both left and right are 2, which pins x. The step of 3 would scroll to 5.4 on each axis; the
  // limits cut that to 2 and 1.
  heroTo({3, 3, 0});
  EXPECT_TRUE(nearlyEqual(camPos(), {2, 1, 0}));
  heroTo({-10, -10, 0});
  EXPECT_TRUE(nearlyEqual(camPos(), {2, -1, 0}));
  side->DeactivateLimits();
  // The hero has to move again, since releasing the limits doesn't shift the camera by itself.
  heroTo({-11, -10, 0});
  EXPECT_LT(camPos().x, 2);
}

TEST_F(SideCamera, CrossedLimitsAreSwappedWithTheirMessages) {
  // Arguments are left, right, bottom, top. Only the horizontal pair is crossed here, so no
  // message may mention limitBottom; the second call crosses only the vertical pair.
  side->ActivateLimits(10, 0, 0, 5);
  EXPECT_EQ(side->limitLeft, 0);
  EXPECT_EQ(side->limitRight, 10);
  EXPECT_TRUE(
      wasLogged("You have set the limitLeft (10) to a higher number than limitRight (0). This makes no sense "
                "as it puts "
                "the left limit to the right of the right limit."));
  EXPECT_TRUE(wasLogged("I'm correcting this for you, but please make sure the left limit is to the left"));
  EXPECT_FALSE(wasLogged("limitBottom"));
  side->ActivateLimits(0, 1, 4, -2);
  EXPECT_EQ(side->limitBottom, -2);
  EXPECT_EQ(side->limitTop, 4);
  EXPECT_TRUE(
      wasLogged("You have set the limitBottom (4) to a higher number than limitTop (-2). This makes no sense "
                "as the top "
                "has to be higher than the bottom."));
  EXPECT_TRUE(wasLogged("please make sure the bottom is under the top next time."));
}

TEST_F(SideCamera, AStillPlayerLeavesTheCameraWhereItIsEvenOutsideTheLimits) {
  // Far outside the limits and with the hero far outside the window. Both corrections run only
  // when the player has moved, so neither may act here.
  cam->transform().setPosition({50, 50, -10});
  side->ActivateLimits(0, 1, 0, 1);
  frame();
  frame();
  EXPECT_TRUE(nearlyEqual(camPos(), {50, 50, -10}));
}

TEST_F(SideCamera, MoveToPointGlidesAtItsSpeedKeepsDepthThenFollowsAgain) {
  cam->transform().setPosition({0, 0, -10});
  // Four units at 2 a second take 2 s: halfway after the first second, arrived by 2.2 s. The
  // target's z of 99 is ignored and the camera keeps its own -10.
  side->MoveCamera({4, 0, 99}, 2);
  EXPECT_FALSE(side->activeTracking);
  hero->transform().setPosition({1, 0, 0});  // ignored while gliding
  engine.runSeconds(1, kDt);
  EXPECT_NEAR(camPos().x, 2, 0.1f);
  EXPECT_NEAR(camPos().z, -10, 1e-4f);
  engine.runSeconds(1.2, kDt);
  EXPECT_TRUE(nearlyEqual(camPos(), {4, 0, -10}));
  EXPECT_TRUE(side->activeTracking);
  // Only this frame's movement scrolls, then the window pulls the camera to the player.
  heroTo({2, 0, 0});
  // The step from 1 to 2 scrolls from 4 to 5.8; the hero's earlier step during the glide isn't
  // made up. He is then 3.8 from the centre, inside the half width of 4, so the window doesn't
  // pull.
  EXPECT_TRUE(nearlyEqual(camPos(), {5.8f, 0, -10}));
}

TEST_F(Cameras, ASideCameraWithoutAPlayerSaysSoAndStaysPut) {
  auto* side = cam->addComponent<MetroidCamera>();
  // Moved off the origin so that a camera following by mistake would be noticed.
  cam->transform().setPosition({1, 2, 3});
  frame();
  hero->transform().setPosition({5, 5, 0});
  frame();
  EXPECT_TRUE(wasLogged("You have to let the CameraControl script know which object is your player."));
  EXPECT_TRUE(nearlyEqual(cam->transform().position(), {1, 2, 3}));
  (void)side;
}

struct ThirdPerson : Cameras {
  FollowCamera* follow = cam->addComponent<FollowCamera>();
  game::TPSCameraC* tps = cam->addComponent<game::TPSCameraC>();
  ThirdPerson() {
    follow->distance = 4;
    follow->height = 2;
    follow->setTarget(hero);
    auto* body = hero->addComponent<BoxCollider>();  // the pupil's own body never pulls
    body->size = {0.6f, 1.8f, 0.6f};
    body->center = {0, 0.9f, 0};
  }
  // Measured to the head, headHeight above the hero's position, because that is the point the
  // pull-in cases are bounded around.
  float distanceToHead() const {
    return distance(cam->transform().position(), hero->transform().position() + Vec3{0, tps->headHeight, 0});
  }
};

TEST_F(ThirdPerson, StandsAtItsFollowDistanceInTheOpen) {
  engine.runFrames(2, kDt);
  EXPECT_TRUE(nearlyEqual(cam->transform().position(), follow->desiredPosition(), 1e-3f));
  EXPECT_NEAR(cam->transform().position().z, -4, 1e-3f);
}

TEST_F(ThirdPerson, AWallBehindThePupilPullsTheCameraInFrontOfIt) {
  struct Case {
    const char* what;
    float wallZ;
    float minDistance, maxDistance;
  };
  // Distances are to the head. In the second case the wall leaves almost no room behind the pupil,
  // so the camera must settle 0.6 away instead of ending up inside him.
  const Case cases[] = {
      {"wall halfway", -2, 1.5f, 2.6f},
      {"wall at the pupil's back: over the head, clear of it", -0.3f, 0.6f - 1e-3f, 0.61f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    GameObject* wall = scene.create(k.what);
    // The wall is 0.2 thick, so setting its centre 0.1 further back puts its near face exactly at
    // wallZ: for -2 it spans -2.2 to -2. Its height of 6 covers y from -1.5 to 4.5, so the camera
    // can't pass over it.
    wall->transform().setPosition({0, 1.5f, k.wallZ - 0.1f});
    wall->addComponent<BoxCollider>()->size = {10, 6, 0.2f};
    engine.runFrames(2, kDt);
    const float d = distanceToHead();
    EXPECT_GE(d, k.minDistance);
    EXPECT_LE(d, k.maxDistance);
    EXPECT_GT(cam->transform().position().z, k.wallZ) << "in front of the wall";
    scene.destroy(wall);
    // Lets the camera go back out, so the next case starts in the open.
    engine.runFrames(2, kDt);
  }
  EXPECT_NEAR(cam->transform().position().z, -4, 1e-3f) << "back out once the wall is gone";
}

TEST_F(ThirdPerson, ThingsThatMoveNeverPullTheCamera) {
  GameObject* ball = scene.create("Ball");
  // Stands between the pupil and the camera's place at z = -4; a fixed wall here would pull the
  // camera in.
  ball->transform().setPosition({0, 2.5f, -2});
  ball->addComponent<BoxCollider>()->size = {2, 2, 0.4f};
  auto* body = ball->addComponent<Rigidbody>();
  // Kinematic bodies count as moving too: having a Rigidbody is enough to be ignored.
  body->isKinematic = true;
  GameObject* mate = scene.create("Classmate");
  mate->transform().setPosition({0, 1, -3});
  mate->addComponent<CharacterController>();
  engine.runFrames(2, kDt);
  EXPECT_NEAR(cam->transform().position().z, -4, 1e-3f);
}

TEST_F(ThirdPerson, HorizontalDragsTurnTheTargetAndTiltWaitsForAiming) {
  tps->target = hero->ref();
  auto& input = engine.service<Input>();
  input.setVirtualAxis("Mouse X", 0.5f);
  input.setVirtualAxis("Mouse Y", 1);
  engine.runSeconds(0.2, kDt);
  // 0.5 x 50 x 10 degrees a second for 0.2 s.
  EXPECT_NEAR(hero->transform().eulerAngles().y, 50, 1.5f);
  EXPECT_FALSE(tps->lockOn);
  // Mouse Y was held at 1 through the same 0.2 s, yet the tilt stays at 0 because the camera isn't
  // aiming.
  EXPECT_NEAR(tps->euler.x, 0, 1e-4f);

  input.setVirtualAxis("Mouse X", 0);
  // Starts aiming, which lets vertical drags through; melee() below ends it.
  tps->shoot();
  engine.runSeconds(1, kDt);
  EXPECT_NEAR(tps->euler.x, -30, 1e-3f) << "upward drags stop at minY";
  input.setVirtualAxis("Mouse Y", -1);
  // Long enough to cross the whole range, 60 degrees from -30 to 30.
  engine.runSeconds(1, kDt);
  EXPECT_NEAR(tps->euler.x, 30, 1e-3f) << "and downward ones at maxY";
  tps->melee();
  EXPECT_FALSE(tps->lockOn);
}

TEST_F(Cameras, MenuTurntableCirclesTheShowcasedPupilAtTwentyDegreesASecond) {
  hero->transform().setPosition({2, 0, 0});
  cam->transform().setPosition({2, 1.5f, -5});
  cam->transform().lookAt(hero->transform().position());
  auto* table = scene.create("Turntable")->addComponent<game::MianMenuCameraScript>();
  table->cam = cam->ref();
  table->player = hero->ref();
  engine.runSeconds(4.5, kDt);  // 90 degrees
  const Vec3 p = cam->transform().position();
  // Height is left out of both points, so this is the radius of the circle, unchanged from the 5
  // units the camera started with.
  EXPECT_NEAR(distance({p.x, 0, p.z}, {2, 0, 0}), 5, 1e-2f);
  EXPECT_NEAR(p.y, 1.5f, 1e-4f);
  // The camera began straight behind on z, so a quarter turn puts the whole radius on x. The
  // absolute value accepts either direction of turning.
  EXPECT_NEAR(std::fabs(p.x - 2), 5, 0.1f);
  // Still looking at the pupil.
  const Vec3 toHero = (Vec3{2, 0, 0} - p).normalized();
  // A dot product above 0.99 means within about 8 degrees.
  EXPECT_GT(dot(cam->transform().forward(), toHero), 0.99f);
}

TEST_F(Cameras, LookAtFacesTheTargetAndLockMouseLocksTheCursor) {
  auto* look = cam->addComponent<game::lookAt>();
  look->Bus = hero->ref();
  // The camera is at the origin, so facing the hero means looking straight along +x.
  hero->transform().setPosition({10, 0, 0});
  cam->addComponent<game::LockMouseC>();
  frame();
  EXPECT_TRUE(nearlyEqual(cam->transform().forward(), {1, 0, 0}, 1e-3f));
  EXPECT_TRUE(engine.service<Input>().cursorLocked());
}

}  // namespace
