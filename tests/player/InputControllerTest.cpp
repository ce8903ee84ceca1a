// [player] The input controller's jump, freeze and pause, the speed modes, sprint and
// the walking animation, driven through the engine's input like a player's touches.

#include <cmath>

#include "PupilFixture.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "player/JoystickEvent.h"
#include "player/Sprint.h"
#include "tests/support/CaseNames.h"

namespace game::test {
namespace {

// Feeds stick and button input into a loaded level 0 and follows it to the motor, the animator and
// the joystick speeds. Input takes effect when frames run, so tests set it, advance time and then
// read. Two flags decide whether a jump gets its animation: the controller's alwJump and the
// attack trigger's Fireball, which is true while the pupil is free to act. The motor gets the jump
// button separately, so a jump can happen without its animation. The parameterised fixtures below
// reuse this setup for the speed modes and the walking animation.
class InputController : public PupilTest {
 protected:
  void SetUp() override { load(0); }
  eng::Animator* anim() const { return pupil()->getComponent<eng::Animator>(); }
  std::string animState() const { return anim()->currentState().name; }
  // Counts the "ok" that goes with each animated jump. A jump that reaches the motor alone adds
  // nothing.
  size_t jumps() const { return engine->log().count("ok"); }
};

TEST_F(InputController, JumpPlaysTheAnimationAndLocksJumpsAndAttacksOutForOneSecond) {
  holdJump(true);
  frames(2);
  // Let go at once, so the single "ok" still found at the end shows that nothing replays after the
  // lock-out.
  holdJump(false);
  EXPECT_EQ(jumps(), 1u);
  EXPECT_EQ(animState(), PlayerInputControllerC::kJumpState);
  // The name reads backwards: true means that another animated jump is locked out.
  EXPECT_TRUE(controller()->alwJump);
  EXPECT_FALSE(trigger()->Fireball);
  // 0.9 s and then 0.2 s more bracket the one-second lock-out.
  seconds(0.9);
  EXPECT_TRUE(controller()->alwJump);
  seconds(0.2);
  EXPECT_FALSE(controller()->alwJump);
  EXPECT_TRUE(trigger()->Fireball);
  EXPECT_EQ(jumps(), 1u);
}

TEST_F(InputController, HeldJumpReplaysTheAnimationOncePerSecond) {
  holdJump(true);
  seconds(2.5);
  EXPECT_EQ(jumps(), 3u);  // at the press, then as each lock-out ends
  EXPECT_TRUE(motor()->inputJump);
}

TEST_F(InputController, JumpDuringAnAttackStillReachesTheMotorButStartsNoLockOut) {
  trigger()->Fireball = false;  // an attack is running
  holdJump(true);
  frames(2);
  EXPECT_EQ(jumps(), 0u);
  EXPECT_FALSE(controller()->alwJump);
  EXPECT_TRUE(motor()->inputJump);
  // Measured two frames after the press, so the pupil has to gain another 0.2 units in the next
  // 0.15 s, which takes a real jump.
  const float startY = pupil()->transform().position().y;
  seconds(0.15);
  EXPECT_GT(pupil()->transform().position().y, startY + 0.2f) << "the motor jumps anyway";
}

TEST_F(InputController, FreezeClearsOnlyTheMoveDirectionAndKeepsTheLastJumpInput) {
  holdJump(true);
  frames(2);
  status()->freeze = true;
  // Set by hand, so that the freeze has something to clear. The button is then released, yet the
  // motor must go on seeing the old jump input.
  motor()->inputMoveDirection = {1, 0, 0};
  holdJump(false);
  frames(2);
  EXPECT_EQ(motor()->inputMoveDirection, eng::Vec3{});
  EXPECT_TRUE(motor()->inputJump);
}

TEST_F(InputController, PauseChangesNeitherTheJumpInputNorTheAnimation) {
  // Frames still run at time scale 0, so it is the controller that has to leave the input alone.
  engine->time().setTimeScale(0);
  holdJump(true);
  frames(3);
  EXPECT_FALSE(motor()->inputJump);
  EXPECT_EQ(jumps(), 0u);
  // The button is still held, so the jump is taken as soon as time moves again.
  engine->time().setTimeScale(1);
  frames(2);
  EXPECT_TRUE(motor()->inputJump);
  EXPECT_EQ(jumps(), 1u);
}

TEST_F(InputController, JumpLiftsThePupilOnceUntilTheButtonIsLetGo) {
  const float ground = pupil()->transform().position().y;
  holdJump(true);
  float top = ground;
  // The button stays down throughout. top keeps the highest point, because the pupil is back on
  // the ground by the time the loop ends.
  for (int i = 0; i < 90; ++i) {
    frames(1);
    top = std::max(top, pupil()->transform().position().y);
  }
  EXPECT_GT(top, ground + 0.8f);
  EXPECT_NEAR(pupil()->transform().position().y, ground, 0.05f) << "landed and stays down while held";
  EXPECT_TRUE(motor()->grounded());
}

// A mode text with the joystick speeds it should lead to, starting from {1, 2}.
struct SpeedCase {
  const char* mode;
  eng::Vec2 speeds;
  friend std::ostream& operator<<(std::ostream& os, const SpeedCase& c) {
    return os << "mode " << (*c.mode ? c.mode : "empty");
  }
};

class SpeedModes : public InputController, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedModes, ModeSetsTheJoystickSpeedsAndUnknownTextKeepsThem) {
  // No mode in the table sets these numbers, so finding them afterwards means that the text was
  // ignored. Mode "0" differs, as it really sets both speeds to 0.
  joystick()->setSpeeds(1, 2);
  trigger()->JoystickOnOff = GetParam().mode;
  frames(1);
  EXPECT_EQ(joystick()->speed, GetParam().speeds);
}

// "11" lies between two known modes and must still count as unknown: the text is matched whole,
// not read as a number or a range.
INSTANTIATE_TEST_SUITE_P(Table, SpeedModes,
                         ::testing::Values(SpeedCase{"10", {80, 10}}, SpeedCase{"16", {80, 16}},
                                           SpeedCase{"0", {0, 0}}, SpeedCase{"12", {80, 0}},
                                           SpeedCase{"11", {1, 2}}, SpeedCase{"", {1, 2}},
                                           SpeedCase{"walk", {1, 2}}),
                         qtest::ByPrinted{});

TEST_F(InputController, WalkingModeMovesTenUnitsASecondAndStillModeHoldsThePupil) {
  const eng::Vec3 start = pupil()->transform().position();
  stick({0, 1});
  seconds(1);
  const float walked = eng::distance(pupil()->transform().position(), start);
  EXPECT_NEAR(walked, 10, 0.5f);
  // The stick stays pushed forward, so it is the mode that stops the pupil and not a released
  // stick.
  trigger()->JoystickOnOff = "0";
  const eng::Vec3 held = pupil()->transform().position();
  seconds(0.5);
  EXPECT_LT(eng::distance(pupil()->transform().position(), held), 0.05f);
}

TEST_F(InputController, SprintSwapsItsButtonsAndTheSpeedMode) {
  auto* sprint = pupil()->getComponent<Sprint>();
  sprint->OnSprint();
  // The buttons and the joystick speeds are read after a frame, which lets the new mode reach the
  // joystick.
  frames(1);
  EXPECT_TRUE(sprint->SprintOnOff);
  EXPECT_FALSE(shown("OnSprint"));
  EXPECT_TRUE(shown("OffSprint"));
  EXPECT_EQ(joystick()->speed, (eng::Vec2{80, 16}));
  sprint->OffSprint();
  frames(1);
  EXPECT_FALSE(sprint->SprintOnOff);
  EXPECT_TRUE(shown("OnSprint"));
  EXPECT_FALSE(shown("OffSprint"));
  EXPECT_EQ(joystick()->speed, (eng::Vec2{80, 10}));
}

// --- Walking animation ---

struct StickCase {
  float x;
  bool sprinting;
  bool run;     // "run" after the move
  float speed;  // animation speed after the move (starts at 0.25)
  friend std::ostream& operator<<(std::ostream& os, const StickCase& c) {
    // The sign is written as a word because a GoogleTest name cannot hold a minus, and -0.5 and
    // 0.5 must stay apart.
    return os << "stick at " << (c.x < 0 ? "minus " : "") << std::abs(c.x)
              << (c.sprinting ? " sprinting" : " walking");
  }
};

class WalkingAnimation : public InputController, public ::testing::WithParamInterface<StickCase> {};

TEST_P(WalkingAnimation, HorizontalValueBandsDecideRunAndSpeed) {
  const StickCase c = GetParam();
  if (c.sprinting) pupil()->getComponent<Sprint>()->OnSprint();
  anim()->setBool("run", false);
  // A speed that no band sets, so 0.25 afterwards means the move left it alone. It is set after
  // OnSprint so that sprinting cannot overwrite it.
  anim()->setSpeed(0.25f);
  stick({c.x, 0.5f});
  frames(2);
  EXPECT_EQ(anim()->getBool("run"), c.run);
  EXPECT_FLOAT_EQ(anim()->speed(), c.speed);
}

// Walking, -0.5 sets run and speed 1, while 0 and 0.5 set run and keep the speed. Sprinting gives
// 1.5 on both sides. Values near the left edge, -1, and just left of the middle, -0.1, do nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, WalkingAnimation,
    ::testing::Values(StickCase{-1.0f, false, false, 0.25f}, StickCase{-0.1f, false, false, 0.25f},
                      StickCase{-0.5f, false, true, 1.0f}, StickCase{0.5f, false, true, 0.25f},
                      StickCase{0.0f, false, true, 0.25f}, StickCase{-0.5f, true, true, 1.5f},
                      StickCase{0.5f, true, true, 1.5f}, StickCase{-1.0f, true, false, 0.25f}),
    qtest::ByPrinted{});

TEST_F(InputController, ReleasingTheStickClearsRunEvenAfterAMoveDuringTheJumpLockOut) {
  stick({0.5f, 1});
  frames(2);
  ASSERT_TRUE(anim()->getBool("run"));
  stick({});
  frames(2);
  EXPECT_FALSE(anim()->getBool("run"));
  holdJump(true);
  frames(2);
  // The jump is over as a button press, but its lock-out lasts a second, so the stick move below
  // falls inside it.
  holdJump(false);
  stick({0.5f, 1});
  frames(5);
  EXPECT_FALSE(anim()->getBool("run")) << "no run during the lock-out";
  stick({});
  frames(2);
  EXPECT_FALSE(anim()->getBool("run"));
}

TEST_F(InputController, OtherJoysticksDoNotTouchTheWalkingAnimation) {
  auto* events = pupil()->getComponent<JoystickEvent>();
  events->OnMove("CameraJoystick", {0.5f, 0});
  EXPECT_FALSE(anim()->getBool("run"));
  // Set by hand, so that a release wrongly taken for the walking stick's would show by clearing
  // it.
  anim()->setBool("run", true);
  events->OnMoveEnd("CameraJoystick");
  EXPECT_TRUE(anim()->getBool("run"));
}

TEST_F(InputController, SprintSpeedAppliesFromTheNextMoveAndWalkSpeedOnlyInTheLeftBand) {
  stick({-0.5f, 1});
  frames(2);
  auto* sprint = pupil()->getComponent<Sprint>();
  sprint->OnSprint();
  // A fresh move is needed here, since pressing sprint does not itself change the animation speed.
  stick({0.5f, 1});
  frames(2);
  EXPECT_FLOAT_EQ(anim()->speed(), 1.5f);
  sprint->OffSprint();
  frames(2);
  EXPECT_FLOAT_EQ(anim()->speed(), 1.5f) << "right band keeps the speed";
  // The left band is where walking sets its speed, so 1.5 drops to 1 at this move and not when the
  // sprint ended.
  stick({-0.5f, 1});
  frames(2);
  EXPECT_FLOAT_EQ(anim()->speed(), 1.0f);
}

}  // namespace
}  // namespace game::test
