// Ball throwing: set-up, the bar, the launch forces by band, goals and the end check.

#include <gtest/gtest.h>

#include "SportsFixture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "sports/ThrowBall.h"

namespace sports_test {
namespace {

using game::ThrowBall;

// A ball at rest on its spot, with the basket ahead and above at the same x, so a clean throw has
// no sideways part. The goal volume has no collider and stands far off; goals come only from tests
// calling onTriggerEnter.
class ThrowBallTest : public SportsFixture {
 protected:
  void SetUp() override {
    scene.beginBuild();
    buildDirector();
    ballObj = object("Ball", nullptr, {0, 1, 0});
    auto* body = ballObj->addComponent<eng::Rigidbody>();
    // Kinematic and without gravity, the ball stays on its spot until it is thrown.
    body->isKinematic = true;
    body->useGravity = false;
    ballObj->addComponent<eng::SphereCollider>();
    ball = ballObj->addComponent<ThrowBall>();
    eng::GameObject* bar = object("Scroll");
    bar->setActive(false);
    ball->Scroll = bar->addComponent<eng::Scrollbar>()->ref<eng::Scrollbar>();
    ball->HitButton = object("BallHit")->ref();
    ball->HitButton->setActive(false);
    ball->GoalText = object("Goals")->addComponent<eng::Text>()->ref<eng::Text>();
    ball->ThrowText = object("Throws")->addComponent<eng::Text>()->ref<eng::Text>();
    ball->Target = object("Basket", nullptr, {0, 3, 8})->ref();
    ball->BallPosition = object("Spot", nullptr, {0, 1, 0})->ref();
    ball->MissedImageEffect = object("Missed")->ref();
    ball->MissedImageEffect->setActive(false);
    goalVolume = object("GoalVolume", nullptr, {50, 0, 0});
    goalVolume->setTag("Goal");
    scene.endBuild();
    frames(1);
    // Every test starts from six throws and four goals; those that need other numbers call Setting
    // again.
    ball->Setting(6, 4);
  }

  // No frame runs between setting the bar and the throw, so the bar cannot move on and the throw
  // is judged by exactly v.
  void throwAt(float v) {
    ball->setBarValue(v);
    ball->allowScroll = true;
    ball->BallHit();
  }
  eng::Vec3 velocityAfterLaunch() {
    frames(4);  // the launch frame plus at least one physics step
    return ballObj->getComponent<eng::Rigidbody>()->velocity();
  }

  eng::GameObject* ballObj = nullptr;
  ThrowBall* ball = nullptr;
  eng::GameObject* goalVolume = nullptr;
};

TEST_F(ThrowBallTest, SettingShowsCountersBarAndButton) {
  EXPECT_EQ(ball->GoalText->text, "4");
  EXPECT_EQ(ball->ThrowText->text, "6");
  EXPECT_TRUE(shown(ball->HitButton));
  EXPECT_TRUE(ball->Scroll->gameObject().activeSelf());
  seconds(1);
  EXPECT_NEAR(ball->barValue(), 0.2f, 0.02f) << "0.2 per second";
}

// Both ends of the band, 0.4 and 0.6, still count as right. Just above it the throw gets extra
// lift, and just below it a sideways push, never both.
TEST_F(ThrowBallTest, LaunchForceDependsOnTheBand) {
  struct Case {
    float bar;
    const char* line;
    bool strongUp, strongSide;
  } cases[] = {{0.4f, "right", false, false},
               {0.6f, "right", false, false},
               {0.5f, "right", false, false},
               {0.61f, "wrong", true, false},
               {0.39f, "wrong", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bar);
    TearDown();
    scene.unloadAll();
    // The log belongs to the engine and outlives the scene. Three rows log "right", so without
    // clearing, the second of them would count 2.
    engine.log().clear();
    SetUp();
    throwAt(c.bar);
    EXPECT_EQ(ball->ThrowText->text, "5");
    EXPECT_FALSE(shown(ball->HitButton));
    const eng::Vec3 v = velocityAfterLaunch();
    EXPECT_EQ(logged(c.line), 1);
    // Without an error term the forces are a few newtons; the error terms are 10 and 150.
    EXPECT_EQ(v.y > 3, c.strongUp) << v.y;
    EXPECT_EQ(v.x > 0.1f, c.strongSide) << v.x;
    EXPECT_GT(v.z, 0) << "pulled toward the basket";
  }
}

// The ball comes back between 6.9 and 7.1 seconds after the throw, and the button returns with it.
// The bar then goes on from 0.3 instead of starting over.
TEST_F(ThrowBallTest, BarStaysFrozenUntilTheBallIsBackThenResumes) {
  throwAt(0.3f);
  seconds(6.9);
  EXPECT_FLOAT_EQ(ball->barValue(), 0.3f);
  EXPECT_FALSE(shown(ball->HitButton));
  seconds(0.2);
  EXPECT_TRUE(shown(ball->HitButton));
  EXPECT_TRUE(nearlyEqual(ballObj->transform().position(), {0, 1, 0}, 1e-3f));
  frames(10);
  EXPECT_GT(ball->barValue(), 0.3f);
}

// Goal counts down from 4, one per touch, even within a single throw. No time passes here, so
// success is reported by the fourth touch itself, while Throw drops only once, from 6 to 5.
TEST_F(ThrowBallTest, FourthGoalCompletesAtOnceAndDoubleTouchesCountTwice) {
  throwAt(0.5f);
  ball->onTriggerEnter(*goalVolume);
  ball->onTriggerEnter(*goalVolume);
  EXPECT_EQ(ball->Goal, 2);
  EXPECT_EQ(ball->GoalText->text, "2");
  ball->onTriggerEnter(*goalVolume);
  EXPECT_EQ(amountOf("Success"), 1);
  ball->onTriggerEnter(*goalVolume);
  EXPECT_EQ(amountOf("Success"), 0);
  EXPECT_EQ(ball->Throw, 5);
}

TEST_F(ThrowBallTest, MissesShowTheEffectAndTheLastThrowEndsInGameOverSixSecondsLater) {
  ball->Setting(1, 4);
  throwAt(0.9f);
  // The checks fall at 4.05, 5.95 and 6.1 seconds after the throw: the miss effect is up by the
  // first, and the game over comes between the other two.
  seconds(4.05);
  EXPECT_TRUE(shown(ball->MissedImageEffect));
  EXPECT_EQ(logged("ok"), 1);
  seconds(1.9);
  EXPECT_EQ(logged("Gameover"), 0);
  seconds(0.15);
  EXPECT_EQ(logged("Gameover"), 1);
}

TEST_F(ThrowBallTest, LastThrowWithAllGoalsReportsSuccess) {
  ball->Setting(1, 1);
  throwAt(0.5f);
  ball->onTriggerEnter(*goalVolume);
  EXPECT_EQ(amountOf("Success"), 0);
  // Waits past the moment when the end check would have declared the game over; with no goals left
  // it must stay silent.
  seconds(6.1);
  EXPECT_EQ(logged("Gameover"), 0);
}

}  // namespace
}  // namespace sports_test
