// [vehicles] The bicycle's numeric rules: the steering limit by speed, the speed in
// km/h, the front wheel's force point, the skid, the crash windows; and, on a bike
// standing on a flat road, the reverse toggle, the re-centring of the lean, the front
// brake in the air and the front spring's recovery.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BikeFixture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace vehicles_test {

namespace {

using game::ScondBike;

// Googletest accepts only letters, digits and underscores in a case name, so the value is written
// in whole hundredths and a minus becomes 'm'. The half is added away from zero before the cast
// truncates: 0.125 gives 12.5 + 0.5 = 13, and -5 gives -500.5, cut to -500 and written "m500". Two
// values of one suite that round to the same hundredth would clash, as names must be unique.
std::string caseName(const std::string& prefix, float v) {
  std::string s = prefix + std::to_string(int(v * 100 + (v < 0 ? -0.5f : 0.5f)));
  for (char& c : s)
    if (c == '-') c = 'm';
  return s;
}

// ---- steering limit ----

struct Limit {
  float kmh, degrees;
};

class SteeringLimit : public ::testing::TestWithParam<Limit> {};

TEST_P(SteeringLimit, EasesFromTwentyDegreesToOne) {
  EXPECT_NEAR(ScondBike::wheelbarRestrictCurve(GetParam().kmh), GetParam().degrees, 1e-4);
}

// The limit follows a smoothstep from 0 to 100 km/h. At 25 km/h, t = 0.25 and 3t² - 2t³ = 0.1875 -
// 0.03125 = 0.15625 of the 19 degree drop, leaving about 17.03. The cases at 150 and -5 pin the
// clamping at both ends.
INSTANTIATE_TEST_SUITE_P(Curve, SteeringLimit,
                         ::testing::Values(Limit{0, 20}, Limit{25, 20 - 19 * 0.15625f}, Limit{50, 10.5f},
                                           Limit{100, 1}, Limit{150, 1}, Limit{-5, 20}),
                         [](const auto& info) { return caseName("Kmh", info.param.kmh); });

// ---- speed rounding ----

struct Speed {
  float metresPerSecond, kmh;
};

class SpeedRounding : public ::testing::TestWithParam<Speed> {};

// 0.625 m/s is 2.25 km/h, or 22.5 tenths, which goes to the even 22 where rounding halves up would
// give 2.3. The case of -1 shows that the sign is dropped.
TEST_P(SpeedRounding, OneDecimalHalvesToEven) {
  EXPECT_FLOAT_EQ(ScondBike::speedKmh(GetParam().metresPerSecond), GetParam().kmh);
}

// 0.125 m/s is 4.5 tenths of a km/h: down to 0.4; 0.375 is 13.5: up to 1.4.
INSTANTIATE_TEST_SUITE_P(Halves, SpeedRounding,
                         ::testing::Values(Speed{0.125f, 0.4f}, Speed{0.375f, 1.4f}, Speed{0.625f, 2.2f},
                                           Speed{1, 3.6f}, Speed{-1, 3.6f}, Speed{0, 0}),
                         [](const auto& info) { return caseName("Mps", info.param.metresPerSecond); });

// ---- force application point ----

struct ForcePoint {
  float apd, kmh, expected;
};

class FrontForcePoint : public ::testing::TestWithParam<ForcePoint> {};

// The expected values fit a loss of a thousandth per km/h: 0.1 - 50 / 1000 = 0.05. At 99.95 km/h
// that leaves 0.00005, so the floor of 0.001 takes over, as it does at 300 where the result would
// be negative.
TEST_P(FrontForcePoint, FallsWithSpeedNeverBelowAThousandth) {
  const auto& p = GetParam();
  EXPECT_NEAR(ScondBike::frontApplicationPoint(p.apd, p.kmh), p.expected, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Floor, FrontForcePoint,
                         ::testing::Values(ForcePoint{0.1f, 0, 0.1f}, ForcePoint{0.1f, 50, 0.05f},
                                           ForcePoint{0.1f, 99.95f, 0.001f}, ForcePoint{0.1f, 300, 0.001f}),
                         [](const auto& info) { return caseName("Kmh", info.param.kmh); });

// ---- skid ----

TEST(Skid, BuildsByAboutAFortiethPerStepUpToACeilingThatFallsWithSpeed) {
  float still = 0, fast = 0;
  for (int i = 0; i < 4; ++i) still = ScondBike::skidHeld(still, 0);
  EXPECT_NEAR(still, 0.1f, 1e-6);
  // At 0.025 a step the ceiling of 0.9 is 36 steps from zero, so a hundred more steps show that
  // the value stays there.
  for (int i = 0; i < 100; ++i) still = ScondBike::skidHeld(still, 0);
  EXPECT_NEAR(still, 0.9f, 1e-6);
  // At 60 km/h both numbers shrink: the step from 0.025 to 0.019 and the ceiling from 0.9 to 0.7.
  fast = ScondBike::skidHeld(0, 60);
  EXPECT_NEAR(fast, 0.019f, 1e-6);
  for (int i = 0; i < 100; ++i) fast = ScondBike::skidHeld(fast, 60);
  EXPECT_NEAR(fast, 0.7f, 1e-6);
}

TEST(Skid, ReleasingRestoresGripByAVigintiethPerStep) {
  EXPECT_NEAR(ScondBike::skidReleased(0.3f), 0.25f, 1e-6);
  // Less than one step of 0.05 is left, so the result stops at zero and does not go negative.
  EXPECT_FLOAT_EQ(ScondBike::skidReleased(0.02f), 0);
  EXPECT_FLOAT_EQ(ScondBike::skidReleased(0), 0);
}

// ---- crash windows ----

struct Tilt {
  const char* name;
  float roll, pitch;
  bool crash;
};

class CrashWindow : public ::testing::TestWithParam<Tilt> {};

// Angles run from 0 to 360, so a crash is the range between the two limits and upright lies
// outside it, around 0. A roll of 310.1 is a lean of 49.9 degrees to the other side, just short of
// the limit of 50.
TEST_P(CrashWindow, BothEndsCount) {
  ScondBike bike;
  bike.crashAngle01 = 50;
  bike.crashAngle02 = 310;
  bike.crashAngle03 = 70;
  bike.crashAngle04 = 290;
  EXPECT_EQ(bike.tiltIsCrash(GetParam().roll, GetParam().pitch), GetParam().crash);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, CrashWindow,
    ::testing::Values(Tilt{"Upright", 0, 0, false}, Tilt{"RollAtLowEnd", 50, 0, true},
                      Tilt{"RollAtHighEnd", 310, 0, true}, Tilt{"RollJustInside", 49.9f, 0, false},
                      Tilt{"RollJustPast", 310.1f, 0, false}, Tilt{"PitchAtLowEnd", 0, 70, true},
                      Tilt{"PitchAtHighEnd", 0, 290, true}, Tilt{"PitchBelow", 0, 69.9f, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- on the road ----

class BikeOnRoad : public BikeFixture {
 protected:
  void SetUp() override {
    buildBike();
    seconds(1.5);  // settled on its wheels, front spring back to normal
  }
  eng::Rigidbody* rb() { return bike->getComponent<eng::Rigidbody>(); }
  eng::WheelCollider& front() { return *physics->coll_frontWheel; }
  eng::WheelCollider& rear() { return *physics->coll_rearWheel; }
  // One frame of 0.02 s, longer than the fixture's kDt. The spring test counts on each call adding
  // exactly one increment of 500.
  void step() { engine.runFrames(1, 0.02); }
};

TEST_F(BikeOnRoad, CrashIsSuppressedWhileAStuntRuns) {
  bike->transform().setLocalEulerAngles({0, 0, 60});
  crank->stuntIsOn = true;
  step();
  EXPECT_FALSE(physics->crashed);
  crank->stuntIsOn = false;
  // The tilt is set afresh because the step in between ran physics on the bike and may have turned
  // it.
  bike->transform().setLocalEulerAngles({0, 0, 60});
  step();
  EXPECT_TRUE(physics->crashed);
}

TEST_F(BikeOnRoad, ReverseTogglesOnlyAtExactlyZeroKmh) {
  // The speed is rounded to tenths, so 0.1 km/h is the smallest reading above zero. The request
  // must survive that step and be taken once the bike stands still.
  rb()->setVelocity({0, 0, 0.1f / 3.6f});  // 0.1 km/h
  hub->reverse = true;
  step();
  EXPECT_TRUE(hub->reverse) << "at 0.1 km/h the request waits";
  EXPECT_FALSE(physics->isReverseOn);
  rb()->setVelocity({});
  rb()->setAngularVelocity({});
  step();
  EXPECT_FALSE(hub->reverse) << "the bike consumes the request";
  EXPECT_TRUE(physics->isReverseOn);
}

TEST_F(BikeOnRoad, PedallingUpToNinetyPercentRecentresTheLeanButNinetyFiveDoesNot) {
  for (float pedal : {0.9f, 0.95f}) {
    // The shift is planted again on each pass, since the first pass ends with it cleared and the
    // second must show it kept.
    physics->tmpMassShift = 0.3f;
    hub->Vertical = pedal;
    step();
    if (pedal == 0.9f) {
      EXPECT_FLOAT_EQ(physics->tmpMassShift, 0);
      EXPECT_FLOAT_EQ(physics->CoM->transform().localPosition().z, 0);
    } else {
      EXPECT_FLOAT_EQ(physics->tmpMassShift, 0.3f);
      EXPECT_FLOAT_EQ(physics->CoM->transform().localPosition().z, 0.3f);
    }
  }
}

TEST_F(BikeOnRoad, FrontBrakeOnTheGroundBrakesAndInTheAirCoasts) {
  hub->Vertical = -1;
  step();
  EXPECT_FALSE(physics->isFrontWheelInAir);
  EXPECT_FLOAT_EQ(front().brakeTorque, physics->frontBrakePower);
  EXPECT_FLOAT_EQ(rear().motorTorque, 0);
  EXPECT_TRUE(physics->forgeBlocked);

  rear().motorTorque = 55;  // left over from pedalling
  // The brake input is still held at -1 here, so being off the ground is what releases the brake.
  // The planted motor torque of 55 shows that the drive is actively cleared and not merely left
  // alone.
  bike->transform().setPosition(bike->transform().position() + eng::Vec3{0, 5, 0});
  step();
  EXPECT_TRUE(physics->isFrontWheelInAir);
  for (eng::WheelCollider* w : {&front(), &rear()}) {
    EXPECT_FLOAT_EQ(w->brakeTorque, 0);
    EXPECT_FLOAT_EQ(w->motorTorque, 0);
  }
}

TEST_F(BikeOnRoad, FrontSpringDropsToNothingOnReleaseAndRecoversByFiveHundredAStep) {
  const float normal = float(physics->normalFrontSuspSpring);
  ASSERT_GT(normal, 1000);
  EXPECT_FLOAT_EQ(front().suspensionSpring.spring, normal) << "recovered after the start's drop";
  hub->Vertical = -1;
  step();
  EXPECT_FLOAT_EQ(front().suspensionSpring.spring, normal) << "braking keeps it";
  hub->Vertical = 0;
  step();
  // The step that sees the release drops the spring to zero and already adds the first 500, so two
  // further steps make 1500.
  EXPECT_FLOAT_EQ(front().suspensionSpring.spring, 500);
  step();
  step();
  EXPECT_FLOAT_EQ(front().suspensionSpring.spring, 1500);
  seconds(2);
  // Recovery goes in whole increments and may end past the normal value by less than one of them:
  // a normal of 5200 would end at 5500.
  EXPECT_GE(front().suspensionSpring.spring, normal);
  EXPECT_LT(front().suspensionSpring.spring, normal + 500);
}

TEST_F(BikeOnRoad, RestartPutsACrashedBikeBackOnItsWheels) {
  // The bike lies on its side with a heading of 30 degrees; the restart must undo the roll yet
  // keep that heading.
  bike->transform().setLocalEulerAngles({0, 30, 90});
  step();
  ASSERT_TRUE(physics->crashed);
  hub->restartBike = true;
  step();
  // No BikeKit runs in this fixture, so the test lowers the flag itself.
  hub->restartBike = false;
  EXPECT_FALSE(physics->crashed);
  const eng::Vec3 e = bike->transform().localEulerAngles();
  EXPECT_NEAR(e.y, 30, 0.5);
  EXPECT_NEAR(physics->CoM->transform().localPosition().y, physics->normalCoM, 1e-6);
}

TEST_F(BikeOnRoad, RiddenStraightItStaysUprightDespiteTheCranksSway) {
  hub->Vertical = 1;
  float worst = 0;
  for (int i = 0; i < 50; ++i) {
    seconds(0.2);
    // Euler angles are read as 0 to 360, so a small lean to one side shows as, say, 358. Folding
    // it gives 2, and both sides compare as a size.
    const float roll = euler().z > 180 ? 360 - euler().z : euler().z;
    // Fifty samples 0.2 s apart cover ten seconds of riding; the largest lean is kept because a
    // single reading could fall on an upright moment of the sway.
    worst = std::max(worst, roll);
  }
  EXPECT_LT(worst, 5) << "the bike rocks from side to side";
  EXPECT_GT(physics->bikeSpeed, 15);
}

TEST_F(BikeOnRoad, PedalDrivesTheBikeAlongTheRoad) {
  hub->Vertical = 1;
  seconds(4);
  EXPECT_GT(bike->transform().position().z, 5);
  EXPECT_GT(physics->bikeSpeed, 10);
  EXPECT_FALSE(physics->crashed);
}

}  // namespace

}  // namespace vehicles_test
