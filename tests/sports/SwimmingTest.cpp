// The swimming race: countdown and dive, strokes and stamina, the wall and the turn
// swipe, the first arrival deciding.

#include <gtest/gtest.h>

#include "SportsFixture.h"
#include "cutscenes/NextActivate.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "sports/AiSwimming.h"
#include "sports/SwimmingControlls.h"
#include "sports/SwipeManager.h"

namespace sports_test {
namespace {

using game::SwimmingControlls;
using game::SwipeManager;

// A race in two lanes along +x: the pupil at z = 0 and one rival at z = 3. The finish and the wall
// are only tagged objects without colliders, so nothing is reached by swimming; the tests report
// each arrival by calling onTriggerEnter.
class SwimmingTest : public SportsFixture {
 protected:
  void SetUp() override {
    scene.beginBuild();
    buildDirector();
    eng::GameObject* tutorial = object("SwimmingTutorial");
    // The order of creation matters: the countdown test reads the dive hint as child 0 and the
    // stroke hint as child 1.
    object("DiveHint", tutorial);
    object("StrokeHint", tutorial);
    tutorial->setActive(false);
    qm->SwimmingTutorial = tutorial->ref();
    pupil = object("Pupil", nullptr, {0, 1, 0});
    pupil->transform().setEulerAngles({0, 90, 0});  // facing +x
    swim = pupil->addComponent<SwimmingControlls>();
    swipe = pupil->addComponent<SwipeManager>();
    anim = pupil->addComponent<eng::Animator>();
    swim->Anim = anim->ref<eng::Animator>();
    swim->Hero = pupil->ref();
    swim->StartPoint = object("StartPoint", nullptr, {2, 0, 0})->ref();
    swim->LeftButton = object("Left")->ref();
    swim->RightButton = object("Right")->ref();
    swim->JumpButton = object("Jump")->ref();
    swim->Turnimage = object("Turn")->ref();
    // All start hidden, so a test can tell when the game shows them.
    for (auto& b : {swim->LeftButton, swim->RightButton, swim->JumpButton, swim->Turnimage})
      b->setActive(false);
    for (int i = 0; i < 4; ++i) swim->CountText.push_back(object("Count" + std::to_string(i))->ref());
    eng::GameObject* rival = object("Rival", nullptr, {0, 1, 3});
    ai = rival->addComponent<game::AiSwimming>();
    ai->Hero = pupil->ref();
    ai->StartPoint = object("RivalStart", nullptr, {2, 0, 3})->ref();
    ai->Target = object("RivalWall", nullptr, {20, 0, 3})->ref();
    // The rival stays where it is, and its arrival happens only when a test calls for it. Its
    // moving flag still turns true.
    ai->Speed = 0;
    swim->Opponents = {rival->ref()};
    finish = object("Finish");
    finish->setTag(game::NextActivate::kFinalPointTag);
    wall = object("Wall");
    wall->setTag(game::NextActivate::kNextPointTag);
    scene.endBuild();
    frames(1);
  }

  // Goes through the phases in the order the game needs: 4.1 seconds outlast the countdown, which
  // offers the dive after 3.9, and 1.4 more outlast the dive, after which the stroke button is up.
  void readyToSwim() {
    swim->Setting();
    seconds(4.1);
    swim->JumpStart();
    seconds(1.4);
  }
  float x() const { return pupil->transform().position().x; }
  // Press, move and release each get a frame of their own, so the input passes through every phase
  // of a touch. The extra frame at the end leaves time for the swipe to be handled.
  void swipeTouch(eng::Vec2 from, eng::Vec2 to) {
    auto& input = engine.service<eng::Input>();
    input.pointerDown(1, from);
    frames(1);
    input.pointerMove(1, to);
    frames(1);
    input.pointerUp(1, to);
    frames(2);
  }

  eng::GameObject* pupil = nullptr;
  SwimmingControlls* swim = nullptr;
  SwipeManager* swipe = nullptr;
  eng::Animator* anim = nullptr;
  game::AiSwimming* ai = nullptr;
  eng::GameObject* finish = nullptr;
  eng::GameObject* wall = nullptr;
};

TEST_F(SwimmingTest, CountdownDivesTheOpponentsAndOffersTheDive) {
  swim->Setting();
  seconds(3.9);
  EXPECT_FALSE(shown(swim->JumpButton));
  seconds(0.2);
  EXPECT_TRUE(shown(swim->JumpButton));
  EXPECT_TRUE(shown(qm->SwimmingTutorial));
  EXPECT_FLOAT_EQ(swim->fill(), 1);
  seconds(1);
  // The rival sets off without waiting for the pupil, who has not pressed the dive button yet.
  EXPECT_TRUE(ai->moving);
  swim->JumpStart();
  EXPECT_FALSE(shown(swim->JumpButton));
  EXPECT_FALSE(qm->SwimmingTutorial->children()[0]->activeSelf());
  EXPECT_TRUE(qm->SwimmingTutorial->children()[1]->activeSelf());
  seconds(1.4);
  EXPECT_TRUE(shown(swim->RightButton));
  EXPECT_NEAR(x(), 2, 0.05f) << "dived to the start point";
}

// Each tap adds 0.5 to a speed that is 2 after the dive, giving 2.5 and then 3. Twenty more would
// make 13, so the 7 shows the cap.
TEST_F(SwimmingTest, TapsRaiseSpeedToSevenButOnlyAlternatingTapsRenewTime) {
  readyToSwim();
  swim->Right();
  EXPECT_FLOAT_EQ(swim->Speed, 2.5f);
  swim->Right();
  EXPECT_FLOAT_EQ(swim->Speed, 3.0f);
  for (int i = 0; i < 20; ++i) swim->Right();
  EXPECT_FLOAT_EQ(swim->Speed, 7.0f);
  seconds(0.6);
  swim->Right();  // repeated: no renewal, the second from the first tap runs out
  // Now 1.1 seconds after the first tap. Had the repeated tap at 0.6 renewed the time, only half a
  // second would have passed and the speed would still be 7.
  seconds(0.5);
  EXPECT_FLOAT_EQ(swim->Speed, 0) << "more than a second since the last accepted stroke";
  swim->Left();
  EXPECT_FLOAT_EQ(swim->Speed, 0.5f) << "speed builds up again from zero";
}

TEST_F(SwimmingTest, SwimmingDrainsStaminaAndRestRefillsItBeyondTheMaximum) {
  readyToSwim();
  swim->Right();
  seconds(0.5);
  // Half a second holds 25 steps of 0.02 seconds, each costing 0.001, which leaves 0.975. The
  // tolerance allows for one step more or less.
  EXPECT_NEAR(swim->Stamina, 1 - 25 * 0.001f, 0.0015f);
  EXPECT_GT(x(), 2.5f);
  // The single stroke runs out about a second after the tap, and the rest of this time is
  // recovery. Stamina itself may pass 1, while fill() stays at 1.
  seconds(1.5);
  EXPECT_GT(swim->Stamina, 1.0f);
  EXPECT_FLOAT_EQ(swim->fill(), 1);
}

TEST_F(SwimmingTest, WithoutStaminaStrokesOnlyClick) {
  readyToSwim();
  swim->Stamina = 0;
  const float speed = swim->Speed;
  swim->Right();
  EXPECT_FLOAT_EQ(swim->Speed, speed);
  EXPECT_FALSE(swim->AllowRun);
}

TEST_F(SwimmingTest, AtTheWallOnlyALeftLevelLongHighSwipeTurns) {
  readyToSwim();
  swim->Right();
  swim->onTriggerEnter(*wall);
  EXPECT_FALSE(swim->AllowRun);
  EXPECT_TRUE(shown(swim->Turnimage));
  EXPECT_TRUE(swipe->allowSwipe);
  struct Case {
    eng::Vec2 from, to;                      // screen pixels, y down on a 720 high screen
  } refused[] = {{{600, 200}, {900, 200}},   // rightward
                 {{600, 200}, {560, 100}},   // steep
                 {{600, 200}, {585, 200}},   // 15 pixels
                 {{600, 500}, {300, 500}}};  // starts 220 pixels above the bottom
  // A refused swipe leaves allowSwipe on, so the next row can follow without touching the wall
  // again.
  for (const Case& c : refused) {
    swipeTouch(c.from, c.to);
    EXPECT_TRUE(swipe->allowSwipe);
  }
  const eng::Vec3 before = pupil->transform().forward();
  // 300 pixels left and 50 down is about 9 degrees off level, and it starts 520 pixels above the
  // bottom, so it passes every condition the refused rows break.
  swipeTouch({600, 200}, {300, 250});
  EXPECT_FALSE(swipe->allowSwipe);
  EXPECT_FALSE(shown(swim->Turnimage));
  EXPECT_TRUE(nearlyEqual(pupil->transform().forward(), -before, 1e-3f));
  seconds(0.6);
  EXPECT_TRUE(swim->AllowRun);
  EXPECT_TRUE(shown(swim->RightButton));
}

TEST_F(SwimmingTest, SwipeThresholdsTable) {
  struct Case {
    eng::Vec2 from, dir;
    bool turns;
  } cases[] = {{{0, 251}, {-1, 0}, true},          {{0, 250}, {-1, 0}, false},
               {{0, 400}, {1, 0}, false},          {{0, 400}, {-0.87f, 0.49f}, true},
               {{0, 400}, {-0.86f, 0.51f}, false}, {{0, 400}, {-0.87f, -0.49f}, true}};
  for (const Case& c : cases)
    EXPECT_EQ(SwipeManager::isTurn(c.from, c.dir), c.turns) << c.from.y << " " << c.dir.y;
}

TEST_F(SwimmingTest, AnOpponentFirstIsGameOverEvenWhileThePupilWaitsAtTheWall) {
  readyToSwim();
  swim->onTriggerEnter(*wall);
  ai->onTriggerEnter(*finish);
  EXPECT_EQ(logged("Failed"), 1);
  EXPECT_FALSE(ai->moving);
  seconds(1.1);
  EXPECT_EQ(logged("Gameover"), 1);
  swim->onTriggerEnter(*finish);
  // Longer than the 1.1 seconds in which the first game over appeared, so a second one would have
  // shown by now.
  seconds(1.5);
  EXPECT_EQ(logged("Check"), 2) << "every arrival checks";
  EXPECT_EQ(logged("Gameover"), 1) << "but the race ends once";
}

TEST_F(SwimmingTest, ThePupilFirstWins) {
  readyToSwim();
  swim->onTriggerEnter(*finish);
  EXPECT_EQ(logged("Success"), 1);
  EXPECT_FALSE(shown(swim->RightButton));
  // The rival's later arrival must not undo the win, which is why the amount and the log are read
  // only after the wait.
  ai->onTriggerEnter(*finish);
  seconds(1.1);
  EXPECT_EQ(amountOf("Success"), 0);
  EXPECT_EQ(logged("Gameover"), 0);
}

}  // namespace
}  // namespace sports_test
