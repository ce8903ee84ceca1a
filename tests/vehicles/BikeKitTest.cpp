// [vehicles] The bicycle kit's on-screen controls: what holding each button writes
// into the input record on "gameScenario", and the stunt buttons starting the crank's
// stunts.

#include <gtest/gtest.h>

#include "BikeFixture.h"
#include "engine/input/Input.h"
#include "vehicles/BikeKit.h"

namespace vehicles_test {

namespace {

using game::BikeKit;

class BikeControls : public BikeFixture {
 protected:
  void SetUp() override {
    buildBike();
    scene.create("Bikecontrolls")->addComponent<BikeKit>();
    frames(2);
  }
  void hold(const char* button, double seconds) {
    engine.service<eng::Input>().holdVirtualButton(button, seconds);
  }
};

TEST_F(BikeControls, PedalAndBrakeWriteTheVerticalInput) {
  // At 60 frames a second a 0.2 s press lasts 12 frames, so the check after 2 frames falls inside
  // it and the one after 22 falls past its end.
  hold(BikeKit::kPedal, 0.2);
  frames(2);
  EXPECT_FLOAT_EQ(hub->Vertical, 1);
  frames(20);
  EXPECT_FLOAT_EQ(hub->Vertical, 0) << "let go";
  hold(BikeKit::kBrake, 0.2);
  hold(BikeKit::kRearBrake, 0.2);
  frames(2);
  EXPECT_FLOAT_EQ(hub->Vertical, -1);
  EXPECT_TRUE(hub->rearBrakeOn);
}

TEST_F(BikeControls, SteeringEasesInAndBackOut) {
  hold(BikeKit::kLeft, 1);
  frames(1);
  frames(6);  // a tenth of a second
  // Reaching 0.4 in 0.1 s means about 4 per second, or full lock in a quarter of a second. The
  // tolerance of 0.08 is a little more than one frame's share, 4 / 60 = 0.067.
  EXPECT_NEAR(hub->Horizontal, -0.4f, 0.08f);
  frames(30);
  EXPECT_FLOAT_EQ(hub->Horizontal, -1);
  // At most 37 of the press's 60 frames have run, so a hold of zero seconds stands for letting go
  // early.
  engine.service<eng::Input>().holdVirtualButton(BikeKit::kLeft, 0);
  frames(40);
  EXPECT_FLOAT_EQ(hub->Horizontal, 0);
}

TEST_F(BikeControls, LeanButtonsShiftTheRider) {
  hold(BikeKit::kLeanForward, 0.2);
  frames(2);
  EXPECT_FLOAT_EQ(hub->VerticalMassShift, 1);
  frames(20);
  hold(BikeKit::kLeanBack, 0.2);
  frames(2);
  EXPECT_FLOAT_EQ(hub->VerticalMassShift, -1);
}

TEST_F(BikeControls, RestartIsRaisedLongEnoughForTheBikeAndTheRiderThenCleared) {
  physics->crashed = true;
  frames(2);
  // A press of 0.05 s is 3 frames: the flag is still up after 2 and must be down after 6, by which
  // time the bike has taken the restart.
  hold(BikeKit::kRestart, 0.05);
  frames(2);
  EXPECT_TRUE(hub->restartBike);
  frames(4);
  EXPECT_FALSE(hub->restartBike);
  EXPECT_FALSE(physics->crashed);
  EXPECT_FALSE(rider->ragdollLaunched);
}

TEST_F(BikeControls, TheFlipButtonStartsTheBackFlipOnce) {
  hold("BikeFlip", 0.05);
  frames(2);
  EXPECT_TRUE(crank->inStunt);
  EXPECT_TRUE(crank->stuntIsOn);
  seconds(2);
  EXPECT_FALSE(crank->inStunt);
}

}  // namespace

}  // namespace vehicles_test
