// [vehicles] The rider and the crank: posture blend rates and bounds, one ragdoll
// per crash and its removal on restart, the 5 km/h posture reset, the stunt
// sequences' timings and flags, and the computer rider on its waypoints.

#include <gtest/gtest.h>

#include <string>

#include "BikeFixture.h"
#include "cutscenes/NextActivate.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "vehicles/BikeBalance.h"
#include "vehicles/ikbike.h"

namespace vehicles_test {

namespace {

using game::bike_logic;

// One blend step: from `blend` towards `input` at `rate` per second for `dt` seconds. The rate
// carries the sign of the direction.
struct Blend {
  const char* name;
  float blend, input, rate, dt, expected;
};

class PostureBlend : public ::testing::TestWithParam<Blend> {};

// The step is blend + rate * dt, cut off at the input on the side the rate points to.
// HalfSteerStopsAtHalf: 0.45 + 8 * 0.1 = 1.25 passes 0.5, so 0.5 comes out. BrakeBound is the
// mirror case: -0.9 - 0.3 = -1.2 is held at -0.95. SteerLeft ends at -0.4, short of its bound.
TEST_P(PostureBlend, MovesAtItsRateAndStopsAtTheInput) {
  const Blend& b = GetParam();
  EXPECT_NEAR(bike_logic::blendToward(b.blend, b.input, b.rate, b.dt), b.expected, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Rates, PostureBlend,
                         ::testing::Values(Blend{"FullSteerInAnEighth", 0, 1, 8, 0.125f, 1},
                                           Blend{"HalfSteerStopsAtHalf", 0.45f, 0.5f, 8, 0.1f, 0.5f},
                                           Blend{"SteerLeft", 0, -1, -8, 0.05f, -0.4f},
                                           Blend{"PedalThreePerSecond", 0, 1, 3, 0.1f, 0.3f},
                                           Blend{"LeanSixPerSecond", 0.2f, 1, 6, 0.1f, 0.8f},
                                           Blend{"BrakeBound", -0.9f, -0.95f, -3, 0.1f, -0.95f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Here the rate is positive for both signs and the step goes against the sign of the value: 0.5 -
// 6 * 0.05 = 0.2 and -0.5 + 2 * 0.05 = -0.4. The step isn't cut off at zero, so 0.1 - 0.3 gives
// -0.2; only an exact 0 stays put.
TEST(PostureComeBack, DriftsToZeroAndSettlesWithinOneStep) {
  EXPECT_NEAR(bike_logic::comeBack(0.5f, 6, 0.05f), 0.2f, 1e-6);
  EXPECT_NEAR(bike_logic::comeBack(-0.5f, 2, 0.05f), -0.4f, 1e-6);
  EXPECT_NEAR(bike_logic::comeBack(0.1f, 6, 0.05f), -0.2f, 1e-6) << "overshoots by less than a step";
  EXPECT_FLOAT_EQ(bike_logic::comeBack(0, 6, 0.05f), 0);
}

// Each test starts from a built bike that has already run two frames.
class RiderOnBike : public BikeFixture {
 protected:
  void SetUp() override {
    buildBike();
    frames(2);
  }
  // Counts by name over the whole scene. Destroyed objects are left out because one may still be
  // listed after its destruction.
  int ragdolls() {
    int n = 0;
    for (eng::GameObject* o : scene.allObjects())
      if (o->name() == bike_logic::kRagdollClone && !o->isDestroyed()) ++n;
    return n;
  }
  // The first bone of kBones. The crash test reads its active flag: off while a ragdoll is out, on
  // again after the restart.
  eng::GameObject* hips() { return rider->gameObject().findChild(bike_logic::kBones[0]); }
  eng::Animator* anim() { return rider->getComponent<eng::Animator>(); }
};

// At eight per second, seven frames give 7 * 8 / 60 = 0.93, still under 1; the eighth would give
// 1.07 and is held at 1. The animator's "lean" must carry the same value by the end of that frame.
TEST_F(RiderOnBike, FullSteerLeansFullyInAnEighthOfASecond) {
  hub->Horizontal = 1;
  frames(7);  // 7/60 s
  EXPECT_LT(rider->bikerLeanAngle, 1);
  frames(1);
  EXPECT_FLOAT_EQ(rider->bikerLeanAngle, 1);
  EXPECT_FLOAT_EQ(anim()->getFloat("lean"), 1);
}

TEST_F(RiderOnBike, OneRagdollPerCrashRemovedOnRestart) {
  physics->crashed = true;
  frames(1);
  EXPECT_EQ(ragdolls(), 1);
  EXPECT_TRUE(rider->ragdollLaunched);
  EXPECT_FALSE(hips()->activeSelf());
  frames(5);
  EXPECT_EQ(ragdolls(), 1) << "a ragdoll already out: no second one";

  // The restart flag is up for one frame and then cleared by the test. The state is read after a
  // further frame, by which time the ragdoll must be gone and the rider shown again.
  hub->restartBike = true;
  frames(1);
  hub->restartBike = false;
  frames(1);
  EXPECT_EQ(ragdolls(), 0);
  EXPECT_TRUE(hips()->activeSelf());
  EXPECT_FALSE(rider->ragdollLaunched);

  // A second crash after the restart shows that the launch flag was rearmed, not just that the old
  // ragdoll went away.
  physics->crashed = true;
  frames(1);
  EXPECT_EQ(ragdolls(), 1) << "the next crash gets its own";
}

TEST_F(RiderOnBike, TheRagdollFallsFromTheRidersPose) {
  eng::GameObject* arm = rider->gameObject().findChild(bike_logic::kBones[5]);
  arm->transform().setLocalEulerAngles({-40, 10, 5});
  const eng::Quat pose = arm->transform().localRotation();
  // Called directly with no frame in between, so nothing can repose the arm after its rotation was
  // noted. It also means that the crashed flag checked at the end was set by this call, as the
  // test never sets it.
  rider->createRagDoll();
  eng::GameObject* doll = scene.find(bike_logic::kRagdollClone);
  ASSERT_NE(doll, nullptr);
  for (const char* bone : bike_logic::kBones) EXPECT_NE(doll->findChild(bone), nullptr) << bone;
  const eng::Quat copy = doll->findChild(bike_logic::kBones[5])->transform().localRotation();
  // The rotations are compared by the angle between them, since a quaternion and its negative
  // stand for the same rotation and a component check could fail on equal poses.
  EXPECT_NEAR(eng::Quat::angle(pose, copy), 0, 0.01);
  EXPECT_TRUE(physics->crashed) << "a rider thrown off crashes the bike";
}

// Steering and a crash are both requested, and ten frames are more than the eight a full lean
// takes, so zero lean and no ragdoll can only mean that the missing joint stopped them.
TEST_F(RiderOnBike, WithoutThePhysicsJointThereIsNoPostureAndNoRagdoll) {
  rider->fakeCharPhysJoint = nullptr;
  hub->Horizontal = 1;
  physics->crashed = true;
  frames(10);
  EXPECT_FLOAT_EQ(rider->bikerLeanAngle, 0);
  EXPECT_EQ(ragdolls(), 0);
}

TEST_F(RiderOnBike, ThePostureResetNeedsMoreThanFiveKmh) {
  // A bike gliding in the air at a steady speed, nothing else pushing it.
  physics->setEnabled(false);
  bike->getComponent<game::BikeBalance>()->setEnabled(false);
  auto* rb = bike->getComponent<eng::Rigidbody>();
  rb->useGravity = false;
  rb->drag = 0;
  bike->transform().setPosition({0, 20, 0});
  frames(1);
  // Velocity is in metres per second, hence the division by 3.6: 5 km/h is about 1.389 and 5.1
  // km/h about 1.417. The posture is put back to 0.7 on each pass so that both speeds start alike.
  for (float kmh : {5.0f, 5.1f}) {
    rider->reverseSpeed = 0.7f;
    rb->setVelocity({0, 0, kmh / 3.6f});
    frames(1);
    if (kmh == 5.0f)
      EXPECT_FLOAT_EQ(rider->reverseSpeed, 0.7f) << "exactly 5 km/h keeps the reverse posture";
    else
      EXPECT_FLOAT_EQ(rider->reverseSpeed, 0) << "5.1 km/h resets it";
  }
}

TEST_F(RiderOnBike, StuntAnimationsByName) {
  // PlayA's names are not always the trigger names: "bannyhope" sets "bunnyHop", while
  // "backflip360" sets the trigger of the same name. "somersault" must leave the two other
  // triggers checked below unset.
  rider->PlayA("bannyhope");
  rider->PlayA("backflip360");
  rider->PlayA("somersault");
  EXPECT_TRUE(anim()->isTriggerSet("bunnyHop"));
  EXPECT_TRUE(anim()->isTriggerSet("backflip360"));
  EXPECT_FALSE(anim()->isTriggerSet("manual"));
  EXPECT_FALSE(anim()->isTriggerSet("rightflip180"));
}

// ---- stunt timings ----

struct StuntTiming {
  const char* name;
  const char* stunt;
  double seconds;
};

class StuntFlags : public BikeFixture, public ::testing::WithParamInterface<StuntTiming> {};

// Both flags must rise inside runStunt itself, before any frame. They're then read 0.06 s before
// the nominal end and 0.04 s after it: for BackFlip, at 1.64 s and 1.74 s.
TEST_P(StuntFlags, AFlippingStuntHoldsBothFlagsForItsWholeRun) {
  buildBike();
  frames(2);
  crank->runStunt(GetParam().stunt);
  EXPECT_TRUE(crank->stuntIsOn);
  EXPECT_TRUE(crank->inStunt);
  seconds(GetParam().seconds - 0.06);
  EXPECT_TRUE(crank->stuntIsOn);
  EXPECT_TRUE(crank->inStunt);
  seconds(0.1);
  EXPECT_FALSE(crank->stuntIsOn);
  EXPECT_FALSE(crank->inStunt);
}

INSTANTIATE_TEST_SUITE_P(Flips, StuntFlags,
                         ::testing::Values(StuntTiming{"BackFlip", "BackFlip", 1.7},
                                           StuntTiming{"Turn", "Turn180", 1.2}),
                         [](const auto& info) { return std::string(info.param.name); });

class Stunts : public RiderOnBike {};

TEST_F(Stunts, HoldingForHalfASecondClearsTheFlagUnlessAFlipRuns) {
  crank->StuntHoldForOneSecond();
  EXPECT_TRUE(crank->stuntIsOn);
  seconds(0.55);
  EXPECT_FALSE(crank->stuntIsOn);

  // The flip starts at 0 s, the hold at 0.2 s, and the first check falls at 0.75 s, when the hold
  // is over but the 1.7 s flip is not. The last wait ends at 1.75 s, just past the flip.
  crank->StuntBackFlip360();
  seconds(0.2);
  crank->StuntHoldForOneSecond();
  seconds(0.55);
  EXPECT_TRUE(crank->stuntIsOn) << "the flip still runs, so the hold leaves the flag set";
  seconds(1.0);
  EXPECT_FALSE(crank->stuntIsOn);
}

// Six frames are a tenth of a second, in which the bike must gain more than 0.05 in height.
TEST_F(Stunts, BunnyHopLiftsTheBike) {
  const float before = bike->transform().position().y;
  crank->StuntBunnyHope();
  frames(6);
  EXPECT_GT(bike->transform().position().y, before + 0.05f);
  EXPECT_TRUE(anim()->isTriggerSet("bunnyHop"));
}

// ---- computer rider ----

TEST(ComputerRider, RidesItsWaypointsAtItsSpeedWhenMoving) {
  eng::Engine engine;
  eng::Scene& scene = engine.scene();
  scene.system<eng::PhysicsWorld>();
  auto point = [&](const char* name, eng::Vec3 at) {
    eng::GameObject* p = scene.create(name);
    p->transform().setPosition(at);
    return p;
  };
  eng::GameObject* second = point("Second", {20, 0, 0});
  eng::GameObject* first = point("First", {10, 0, 0});
  // The handover is set up from three things on the first point: this tag, a trigger volume the
  // racer can enter, and a NextActivate that names the second point.
  first->setTag(game::NextActivate::kNextPointTag);
  auto* volume = first->addComponent<eng::BoxCollider>();
  volume->isTrigger = true;
  auto* leg = first->addComponent<game::NextActivate>();
  leg->Target = second->ref();
  leg->LookAtObject = second->ref();

  eng::GameObject* racer = scene.create("Racer");
  auto* rb = racer->addComponent<eng::Rigidbody>();
  // Kinematic, so gravity and forces don't move the racer and its travel comes from the ride
  // component.
  rb->isKinematic = true;
  racer->addComponent<eng::BoxCollider>()->size = {0.5f, 1, 1};
  auto* ride = racer->addComponent<game::ikbike>();
  ride->Target = first->ref();
  engine.runSeconds(1, 1.0 / 60);
  EXPECT_NEAR(racer->transform().position().x, 0, 1e-4) << "waits for GO";
  // Five units in half a second is a speed of ten. The run lasts 2.5 s after GO, enough for 25
  // units, so ending at 20 shows that the racer stops at its last target.
  ride->moving = true;
  engine.runSeconds(0.5, 1.0 / 60);
  EXPECT_NEAR(racer->transform().position().x, 5, 0.2);
  engine.runSeconds(2, 1.0 / 60);
  EXPECT_EQ(ride->Target.get(), second) << "the first point's volume handed over the next leg";
  EXPECT_NEAR(racer->transform().position().x, 20, 1e-3) << "never past its last target";
}

}  // namespace

}  // namespace vehicles_test
