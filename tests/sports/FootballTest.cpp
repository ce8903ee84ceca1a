// The football shoot-out: power bar, aim marker, kick, goal and save, reset, keeper.

#include <gtest/gtest.h>

#include "SportsFixture.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "sports/BallKick.h"
#include "sports/FootBallHitPoint.h"
#include "sports/FootBallPlayerAction.h"
#include "sports/GoalKeeperAction.h"
#include "sports/GoalKeeperLinit.h"

namespace sports_test {
namespace {

using game::BallKick;
using game::FootBallHitPoint;

// Sets up a complete shoot-out by hand: bar and marker, ball, keeper and goal. Most tests take a
// kick with kickAt() and then hand in the contact through goal() or save(), so the result does not
// depend on the flight. build() overwrites the pointers below, so a test that loops over cases
// unloads the scene before it builds again.
class FootballTest : public SportsFixture {
 protected:
  void build(int goals, int kicks) {
    scene.beginBuild();
    buildDirector();
    director->addComponent<eng::AudioSource>();
    hp = director->addComponent<FootBallHitPoint>();
    // Stays off through the first frame and is switched on after it, so the ball, the keeper and
    // the director have had a frame before this component runs.
    hp->setEnabled(false);
    hp->Goal = goals;
    hp->Kick = kicks;
    hp->Scroll = object("Scroll")->addComponent<eng::Scrollbar>()->ref<eng::Scrollbar>();
    hp->GoalText = object("GoalCount")->addComponent<eng::Text>()->ref<eng::Text>();
    hp->KickText = object("KickCount")->addComponent<eng::Text>()->ref<eng::Text>();
    marker = object("HitPoint", nullptr, {8, 1, 0});
    hp->HitPoint = marker->ref();
    // Limits between two marker steps, so float sums cannot land on them.
    hp->Z_limit_right = -3.05f;
    hp->Z_limit_Left = 3.05f;
    hp->Y_limit_right = 2.05f;
    hp->Y_limit_Left = 0.25f;
    // One step is 0.1 a frame. From z = 0 the marker passes 3.05 on its 31st step and rests at
    // 3.1. From y = 1 it ends at 2.1 going up and at 0.2 going down.
    hp->Speed = 0.1f;

    ballObj = object("FootBall", nullptr, {0, 0.11f, 0});
    auto* body = ballObj->addComponent<eng::Rigidbody>();
    // Kinematic and without gravity, the ball rests on its spot until a kick.
    body->isKinematic = true;
    body->useGravity = false;
    ballObj->addComponent<eng::SphereCollider>()->radius = 0.11f;
    ballObj->addComponent<eng::AudioSource>();
    ball = ballObj->addComponent<BallKick>();
    // The aim marker is also the ball's target, so moving the marker moves the shot.
    ball->Target = marker->ref();
    ball->SpawnPosition = object("Spot", nullptr, {0, 0.11f, 0})->ref();
    // The false points lie 6 to either side of the middle at the same depth as the marker, so a
    // shot pulled to one of them is easy to tell from a straight one.
    ball->FalsePointRight = object("FalseRight", nullptr, {8, 1, -6})->ref();
    ball->FalsePointLeft = object("FalseLeft", nullptr, {8, 1, 6})->ref();
    // Bar values from 0.4 to 0.6, both included, send the ball to Target. A higher value takes the
    // right false point and a lower one the left.
    ball->MinValue = 0.4f;
    ball->MaxValue = 0.6f;
    ball->ThrowForceinX = ball->ThrowForceinY = ball->ThrowForceinZ = 4;
    ball->BallHitButton = object("Shoot")->ref();
    ball->KickButton = {object("KickHint")->ref()};
    ball->Arrow = object("Arrow")->ref();
    ball->GoalText = object("GoalWord")->ref();
    ball->MissText = object("MissWord")->ref();
    ball->GoalSound = "applause";
    ball->OppsSound = "wrong";
    ball->AllowSound = true;
    hp->FootBall = ballObj->ref();

    keeper = object("GoalKeeper", nullptr, {9, 0.85f, 0});
    keeper->setTag("Enemy");
    keeperAnim = keeper->addComponent<eng::Animator>();
    keeperAction = keeper->addComponent<game::GoalKeeperAction>();
    keeperAction->GoalKeeper = keeperAnim->ref<eng::Animator>();
    keeperAction->Football = ballObj->ref();
    keeperAction->GoalKeeperStartPosition = object("KeeperHome", nullptr, {9, 0.85f, 0})->ref();

    goalMouth = object("GoalMouth", nullptr, {30, 0, 30});  // far away: contacts are handed in
    goalMouth->setTag("Goal");
    scene.endBuild();
    frames(1);
    hp->setEnabled(true);
    frames(1);
  }

  // Sets the bar and shoots with no frame between, so the sweep cannot shift the value.
  void kickAt(float barValue) {
    hp->setBarValue(barValue);
    hp->Shoot();
  }
  // Calls the ball's trigger handler directly with the tagged object, just as a contact would. The
  // keeper's version below works the same way.
  void goal() { ball->onTriggerEnter(*goalMouth); }
  void save() { ball->onTriggerEnter(*keeper); }
  size_t played(const char* clip) { return engine.service<eng::Audio>().playedCount(clip); }

  FootBallHitPoint* hp = nullptr;
  BallKick* ball = nullptr;
  eng::GameObject* ballObj = nullptr;
  eng::GameObject* marker = nullptr;
  eng::GameObject* keeper = nullptr;
  eng::GameObject* goalMouth = nullptr;
  eng::Animator* keeperAnim = nullptr;
  game::GoalKeeperAction* keeperAction = nullptr;
};

TEST_F(FootballTest, StartWritesCountersAndShowsTheMarkerAfterSevenSeconds) {
  build(3, 5);
  EXPECT_EQ(hp->GoalText->text, "3");
  EXPECT_EQ(hp->KickText->text, "5");
  EXPECT_FALSE(marker->activeSelf());
  // 6.8 and then 7.1 seconds put the check on both sides of the seven-second delay.
  seconds(6.8);
  EXPECT_FALSE(marker->activeSelf());
  seconds(0.3);
  EXPECT_TRUE(marker->activeSelf());
}

TEST_F(FootballTest, BarSweepsUpTurnsAtTheTopAndFreezesAtTheKick) {
  build(3, 5);
  seconds(1.0);
  EXPECT_NEAR(hp->barValue(), 0.4f, 0.02f);
  // The bar climbs 0.4 a second and so reaches 1 after 2.5 seconds. At 2.6 it is on its way down,
  // at about 0.96, and dir is true.
  seconds(1.6);  // past the top (2.5 s)
  EXPECT_TRUE(hp->dir);
  EXPECT_LT(hp->barValue(), 1.0f);
  const float atKick = hp->barValue();
  hp->Shoot();
  seconds(2);
  EXPECT_FLOAT_EQ(hp->barValue(), atKick);
  EXPECT_FALSE(shown(ball->BallHitButton));
}

TEST_F(FootballTest, PullPointFollowsTheBandWithInclusiveEnds) {
  struct Case {
    float bar;
    eng::Ref<eng::GameObject> BallKick::*point;
  } cases[] = {{0.4f, &BallKick::Target},          {0.6f, &BallKick::Target},
               {0.5f, &BallKick::Target},          {0.61f, &BallKick::FalsePointRight},
               {0.39f, &BallKick::FalsePointLeft}, {1.0f, &BallKick::FalsePointRight},
               {0.0f, &BallKick::FalsePointLeft}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bar);
    build(3, 5);
    kickAt(c.bar);
    frames(1);
    // Direction runs from the chosen point back to the ball. For Target that is about (-8, -0.89,
    // 0), while the right false point gives z = 6. All three points share x = 8, so z tells them
    // apart, and the tolerance of 0.3 leaves room for the frame already flown.
    const eng::Vec3 expected = ballObj->transform().position() - (ball->*c.point)->transform().position();
    EXPECT_NEAR(ball->Direction.x, expected.x, 0.3f);
    EXPECT_NEAR(ball->Direction.z, expected.z, 0.3f);
    scene.unloadAll();
  }
}

TEST_F(FootballTest, AimButtonsMoveTheMarkerUntilTheirLimits) {
  build(3, 5);
  // The marker has to be showing before it is moved, and it appears after seven seconds.
  seconds(7.1);
  // Plain function pointers: GCC's sanitizer misreads tables of member pointers.
  using Op = void (*)(FootBallHitPoint&);
  struct Case {
    Op press;
    Op release;
    eng::Vec3 end;  // after holding long enough to reach the limit
  } cases[] = {
      {[](FootBallHitPoint& h) { h.RightEnable(); },
       [](FootBallHitPoint& h) { h.RightDisable(); },
       {8, 1, -3.1f}},
      {[](FootBallHitPoint& h) { h.LeftEnable(); },
       [](FootBallHitPoint& h) { h.LeftDisable(); },
       {8, 1, 3.1f}},
      {[](FootBallHitPoint& h) { h.UpEnable(); }, [](FootBallHitPoint& h) { h.UpDisable(); }, {8, 2.1f, 0}},
      {[](FootBallHitPoint& h) { h.DownEnable(); },
       [](FootBallHitPoint& h) { h.DownDisable(); },
       {8, 0.2f, 0}}};
  for (const auto& c : cases) {
    marker->transform().setPosition({8, 1, 0});
    c.press(*hp);
    frames(3);
    const eng::Vec3 moved = marker->transform().position();
    EXPECT_NEAR((moved - eng::Vec3{8, 1, 0}).length(), 0.3f, 1e-3f) << "one step per frame";
    // Far more than the roughly 30 steps to the furthest limit, so the marker must have stopped by
    // itself.
    frames(200);
    c.release(*hp);
    const eng::Vec3 p = marker->transform().position();
    EXPECT_NEAR(p.y, c.end.y, 0.05f);
    EXPECT_NEAR(p.z, c.end.z, 0.05f);
    frames(5);
    EXPECT_EQ(marker->transform().position(), p) << "released buttons stop the marker";
  }
}

TEST_F(FootballTest, KickSpendsAKickHidesButtonsAndResetsAfterFiveSeconds) {
  build(3, 5);
  kickAt(0.5f);
  EXPECT_EQ(hp->Kick, 4);
  EXPECT_EQ(hp->KickText->text, "4");
  EXPECT_FALSE(shown(qm->info));
  EXPECT_FALSE(shown(qm->Pause));
  EXPECT_FALSE(shown(ball->BallHitButton));
  EXPECT_FALSE(shown(ball->Arrow));
  EXPECT_FLOAT_EQ(director->getComponent<eng::AudioSource>()->volume(), 0.07f);
  EXPECT_TRUE(ball->bKicked);
  // 4.9 and then 5.1 seconds enclose the reset at five.
  seconds(4.9);
  EXPECT_FALSE(ball->Allow);
  seconds(0.2);
  EXPECT_TRUE(ball->Allow);
  EXPECT_FALSE(ball->bKicked);
  EXPECT_TRUE(shown(ball->BallHitButton));
  EXPECT_TRUE(shown(qm->info));
  EXPECT_TRUE(hp->allowScroll);
  EXPECT_FALSE(shown(ball->KickButton[0])) << "the kick hint stays hidden";
  EXPECT_TRUE(nearlyEqual(ballObj->transform().position(), {0, 0.11f, 0}, 1e-3f));
}

TEST_F(FootballTest, GoalsCountDownAndTheLastOneReportsSuccessEvenWithNoKicksLeft) {
  build(2, 2);
  kickAt(0.5f);
  goal();
  EXPECT_EQ(hp->Goal, 1);
  EXPECT_EQ(logged("Goal"), 1);
  EXPECT_EQ(amountOf("Success"), 1);
  // Waits out the reset, because the next kick needs the ball back on its spot.
  seconds(5.2);
  kickAt(0.5f);
  // The kicks are used up before the ball arrives, yet the goal that follows must count as success
  // and not as game over.
  EXPECT_EQ(hp->Kick, 0);
  goal();
  EXPECT_EQ(amountOf("Success"), 0);
  EXPECT_EQ(logged("Gameover"), 0);
}

TEST_F(FootballTest, LastKickSavedWithGoalsNeededIsGameOverAtContact) {
  build(2, 1);
  kickAt(0.5f);
  // The ball is still in flight and could score, so spending the last kick must not end the game
  // yet.
  EXPECT_EQ(logged("Gameover"), 0);
  save();
  EXPECT_EQ(logged("Gameover"), 1);
  EXPECT_FALSE(ball->bKicked);
  EXPECT_TRUE(shown(ball->MissText));
}

TEST_F(FootballTest, LastKickScoringWithGoalsStillNeededIsGameOverToo) {
  build(3, 1);
  // Three goals were needed and this one leaves two, with no kick left to score them.
  kickAt(0.5f);
  goal();
  EXPECT_EQ(hp->Goal, 2);
  EXPECT_EQ(logged("Gameover"), 1);
}

TEST_F(FootballTest, LastKickMissingGoalAndKeeperIsGameOverAtItsResetOnce) {
  build(2, 1);
  kickAt(0.0f);  // wide: no contact at all
  seconds(4.9);
  EXPECT_EQ(logged("Gameover"), 0);
  seconds(0.2);
  EXPECT_EQ(logged("Gameover"), 1);
  EXPECT_FALSE(shown(ball->BallHitButton)) << "a kick button came back with no kicks left";
  // Passes the time of another reset, to show that the game over is not reported again.
  seconds(6);
  EXPECT_EQ(logged("Gameover"), 1);
}

TEST_F(FootballTest, NoKickIsTakenWithNoneLeft) {
  build(2, 1);
  kickAt(0.0f);
  seconds(1);
  // Two more attempts, one while the ball is in flight. The count must stay at 0 and not fall
  // below it.
  kickAt(0.0f);
  hp->Shoot();
  EXPECT_EQ(hp->Kick, 0);
  EXPECT_EQ(hp->KickText->text, "0");
}

TEST_F(FootballTest, LastKickSavedEndsOnceNotAgainAtItsReset) {
  build(2, 1);
  kickAt(0.5f);
  save();
  // Runs past the reset at five seconds, which is the other place that can report the end of a
  // last kick.
  seconds(6);
  EXPECT_EQ(logged("Gameover"), 1);
}

TEST_F(FootballTest, GoalAfterASaveInTheSameKickCounts) {
  build(1, 3);
  kickAt(0.5f);
  // The save comes first and must not close the kick, so the goal after it still takes the count
  // from 1 to 0.
  save();
  goal();
  EXPECT_EQ(hp->Goal, 0);
  EXPECT_EQ(amountOf("Success"), 0);
}

TEST_F(FootballTest, OneResultSoundPerKick) {
  build(3, 5);
  kickAt(0.5f);
  save();
  seconds(1.2);  // the result words come after a second: no second sound
  EXPECT_EQ(played("wrong"), 1u);
  // Together with the 1.2 seconds above this passes the reset, so the second kick starts fresh.
  seconds(4);
  kickAt(0.5f);
  goal();
  seconds(1.2);
  EXPECT_EQ(played("applause"), 1u);
  EXPECT_TRUE(shown(ball->GoalText));
  EXPECT_FALSE(shown(ball->MissText));
}

TEST_F(FootballTest, KeeperPacesWhileTheBallWaitsAndStandsStillInFlight) {
  build(3, 5);
  const float z0 = keeper->transform().position().z;
  frames(10);
  EXPECT_NEAR(keeper->transform().position().z - z0, 10 * 0.1f, 1e-3f);
  // Ten steps one way and five back leave the keeper 0.5 from its start.
  keeperAction->right = false;
  frames(5);
  EXPECT_NEAR(keeper->transform().position().z - z0, 5 * 0.1f, 1e-3f);
  kickAt(0.5f);
  // Gives the keeper one frame to see the kick before its position is noted.
  frames(1);
  const eng::Vec3 atKick = keeper->transform().position();
  seconds(4.5);
  EXPECT_EQ(keeper->transform().position(), atKick);
  // Stops at the first frame in which the keeper may move again. Waiting longer would let it pace
  // away from home, and the tolerance of 0.15 covers a single step of 0.1.
  for (int i = 0; i < 60 && !keeperAction->Allow; ++i) frames(1);
  ASSERT_TRUE(keeperAction->Allow);
  EXPECT_TRUE(nearlyEqual(keeper->transform().position(), {9, 0.85f, 0}, 0.15f)) << "back home";
}

TEST_F(FootballTest, KeeperDivesByTheBarValue) {
  // Below the band the keeper dives right and above it left. Inside the band both flags are set.
  struct Case {
    float bar;
    bool left, right;
  } cases[] = {{0.3f, false, true}, {0.5f, true, true}, {0.8f, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bar);
    build(3, 5);
    kickAt(c.bar);
    frames(2);
    EXPECT_EQ(keeperAnim->getBool("Left"), c.left);
    EXPECT_EQ(keeperAnim->getBool("Right"), c.right);
    EXPECT_EQ(logged("Ok"), 1);
    seconds(5.1);
    EXPECT_FALSE(keeperAnim->getBool("Left"));
    EXPECT_FALSE(keeperAnim->getBool("Right"));
    scene.unloadAll();
    // The "Ok" lines are counted per case, so the log must start empty for the next one.
    engine.log().clear();
  }
}

TEST_F(FootballTest, LimitVolumesSetTheKeepersDirection) {
  build(3, 5);
  eng::GameObject* limit = object("Limit");
  auto* linit = limit->addComponent<game::GoalKeeperLinit>();
  linit->Right = false;
  linit->onTriggerEnter(*keeper);
  EXPECT_FALSE(keeperAction->right);
  linit->Right = true;
  eng::GameObject* stranger = object("Stranger");
  // Starts at false while the volume now says true, so a change would show.
  stranger->addComponent<game::GoalKeeperAction>()->right = false;
  linit->onTriggerEnter(*stranger);  // untagged: ignored
  EXPECT_FALSE(stranger->getComponent<game::GoalKeeperAction>()->right);
}

TEST_F(FootballTest, FootballerKicksOncePerKick) {
  build(3, 5);
  eng::GameObject* player = object("Footballer");
  auto* anim = player->addComponent<eng::Animator>();
  auto* action = player->addComponent<game::FootBallPlayerAction>();
  action->Football = ballObj->ref();
  // Lets the footballer see the waiting ball before the kick.
  frames(1);
  kickAt(0.5f);
  frames(2);
  EXPECT_TRUE(anim->getBool("Up"));
  seconds(5.1);
  EXPECT_FALSE(anim->getBool("Up"));
}

TEST_F(FootballTest, OnBandKickFliesIntoTheGoalVolume) {
  struct Case {
    float bar;
    int goalsLeft;
  } cases[] = {{0.5f, 0}, {0.9f, 1}, {0.1f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bar);
    build(1, 3);
    // Out of the way, so the keeper cannot save the shot on target.
    keeper->setActive(false);
    goalMouth->transform().setPosition({9, 1.2f, 0});
    auto* box = goalMouth->addComponent<eng::BoxCollider>();
    box->isTrigger = true;
    // Around (9, 1.2, 0) the box covers z from -3 to 3. A shot pulled towards z = 6 or -6 passes
    // outside it, so the count stays at 1.
    box->size = {2, 2.4f, 6};
    frames(1);
    kickAt(c.bar);
    // Shorter than the five seconds to the reset, so the ball is still in its flight.
    seconds(3);
    EXPECT_EQ(hp->Goal, c.goalsLeft);
    scene.unloadAll();
  }
}

}  // namespace
}  // namespace sports_test
