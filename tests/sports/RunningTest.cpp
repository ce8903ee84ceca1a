// The running race: countdown, alternating taps, the opponents' waypoints, the finish.

#include <gtest/gtest.h>

#include "SportsFixture.h"
#include "cutscenes/NextActivate.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "sports/KidRunning.h"
#include "sports/Running.h"

namespace sports_test {
namespace {

using game::KidRunning;
using game::Running;

// Sets up a race between a pupil moved by taps and eight opponents who run by themselves. A test
// calls build() with the opponents' speed, then go() to pass the countdown, and then taps or
// waits. The order of arrival is read from race->Positions.
class RunningTest : public SportsFixture {
 protected:
  // A runner body the physics sees moving: kinematic, with a trigger-raising capsule.
  eng::GameObject* runner(const std::string& name, eng::Vec3 at) {
    eng::GameObject* o = object(name, nullptr, at);
    auto* body = o->addComponent<eng::Rigidbody>();
    body->isKinematic = true;
    o->addComponent<eng::CapsuleCollider>();
    return o;
  }
  eng::GameObject* volume(const std::string& name, const char* tag, eng::Vec3 at) {
    eng::GameObject* o = object(name, nullptr, at);
    o->setTag(tag);
    auto* box = o->addComponent<eng::BoxCollider>();
    box->isTrigger = true;
    // Thin along the track and 30 wide across it, so the pupil at z = 0 and the opponents at z = 3
    // both have to pass through.
    box->size = {1, 4, 30};
    return o;
  }

  void build(float kidSpeed) {
    scene.beginBuild();
    buildDirector();
    pupil = runner("Pupil", {0, 1, 0});
    anim = pupil->addComponent<eng::Animator>();
    race = pupil->addComponent<Running>();
    race->Hero = pupil->ref();
    race->Anim = anim->ref<eng::Animator>();
    race->Speed = 4;
    // Well beyond the finish at 12, so the pupil crosses the line at full speed and does not stop
    // short of it.
    race->Target = object("RunTarget", nullptr, {40, 1, 0})->ref();
    race->LeftButton = object("Left")->ref();
    race->RightButton = object("Right")->ref();
    race->RunningSoundObj = object("Footsteps")->ref();
    for (int i = 0; i < 4; ++i) race->CountText.push_back(object("Count" + std::to_string(i))->ref());
    finish = volume("Finish", game::NextActivate::kFinalPointTag, {12, 1, 0});
    eng::GameObject* turn = volume("Waypoint", game::NextActivate::kNextPointTag, {6, 1, 3});
    auto* next = turn->addComponent<game::NextActivate>();
    // The opponents first run to the waypoint at x = 6. Touching it gives them this target, which
    // lies past the finish.
    next->Target = object("KidEnd", nullptr, {40, 1, 3})->ref();
    for (int i = 0; i < 8; ++i) {
      eng::GameObject* k = runner("Kid" + std::to_string(i), {0, 1, 3});
      kids.push_back(k->addComponent<KidRunning>());
      kids.back()->Speed = kidSpeed;
      kids.back()->Target = object("KidFirst", nullptr, {6, 1, 3})->ref();
      kids.back()->Hero = pupil->ref();
    }
    race->Kid1 = kids[0]->gameObject().ref();
    race->Kid2 = kids[1]->gameObject().ref();
    race->Kid3 = kids[2]->gameObject().ref();
    race->Kid4 = kids[3]->gameObject().ref();
    race->Kid1b = kids[4]->gameObject().ref();
    race->Kid2b = kids[5]->gameObject().ref();
    race->Kid3b = kids[6]->gameObject().ref();
    race->Kid4b = kids[7]->gameObject().ref();
    scene.endBuild();
    frames(1);
  }

  // Runs just past the five-second countdown, so the race has barely begun when it returns.
  void go() {
    race->Setting();
    seconds(5.05);
  }
  float x() const { return pupil->transform().position().x; }
  // Positions lists the runners that have arrived, so the pupil is done once it is in there.
  bool finished() const {
    for (const auto& p : race->Positions)
      if (p.get() == pupil) return true;
    return false;
  }
  // Alternating taps, one a frame apart every `gap` seconds, until the pupil finishes.
  void tapToTheFinish(double gap) {
    // Starts on the right, since a left tap is not accepted first. The limit of 200 taps ends the
    // loop if the pupil never arrives.
    bool right = true;
    for (int i = 0; i < 200 && !finished(); ++i) {
      right ? race->Right() : race->Left();
      right = !right;
      // Checks after each frame, so the helper returns in the frame of the arrival and a test can
      // time what follows from there.
      for (int f = 0; f < int(gap / kDt) && !finished(); ++f) frames(1);
    }
  }

  eng::GameObject* pupil = nullptr;
  eng::Animator* anim = nullptr;
  Running* race = nullptr;
  eng::GameObject* finish = nullptr;
  std::vector<KidRunning*> kids;
};

TEST_F(RunningTest, CountdownShowsFourWordsThenStartsEveryoneAfterFiveSeconds) {
  build(2);
  EXPECT_FALSE(shown(race->RightButton));
  race->Setting();
  EXPECT_EQ(logged("start"), 1);
  // The checks fall 0.05 seconds after a step of the countdown: the first word at 1.05, the fourth
  // at 4.05 and the start at 5.05.
  seconds(1.05);
  EXPECT_TRUE(shown(race->CountText[0]));
  seconds(3);
  EXPECT_TRUE(shown(race->CountText[3]));
  EXPECT_FALSE(shown(race->CountText[2]));
  EXPECT_FALSE(kids[0]->moving);
  seconds(1);
  EXPECT_FALSE(shown(race->CountText[3]));
  for (KidRunning* k : kids) EXPECT_TRUE(k->moving);
  EXPECT_TRUE(shown(race->RightButton));
  EXPECT_FLOAT_EQ(race->RightButton->transform().localScale().x, Running::kLargeButton);
}

TEST_F(RunningTest, OnlyAlternatingTapsStartingRightBuyRunningTime) {
  build(0);
  go();
  race->Left();  // a left tap first is not accepted
  seconds(0.5);
  EXPECT_FLOAT_EQ(x(), 0);
  race->Right();
  seconds(0.5);
  EXPECT_NEAR(x(), 2, 0.1f);
  race->Right();  // same button again: no new second
  // Half of the second bought by the first tap is gone, and a repeated right tap must not fill it
  // up again. At speed 4 that one second carries the pupil 4 units, which is where it stops below.
  EXPECT_LT(race->value, 0.55f);
  seconds(0.6);
  const float stopped = x();
  EXPECT_NEAR(stopped, 4, 0.15f);
  EXPECT_FALSE(anim->getBool("run"));
  EXPECT_FALSE(shown(race->RunningSoundObj));
  seconds(1);
  EXPECT_FLOAT_EQ(x(), stopped) << "no accepted tap for over a second: standing";
  race->Left();
  seconds(0.2);
  EXPECT_GT(x(), stopped);
  EXPECT_TRUE(shown(race->RunningSoundObj));
  EXPECT_FLOAT_EQ(race->LeftButton->transform().localScale().x, Running::kSmallButton);
  EXPECT_FLOAT_EQ(race->RightButton->transform().localScale().x, Running::kLargeButton);
}

TEST_F(RunningTest, KidsFollowTheirWaypointsAndStopAtTheFinish) {
  build(4);
  go();
  // At speed 4 an opponent that did not stop would be near 24 by now, far past the finish at 12.
  seconds(6);
  for (KidRunning* k : kids) {
    EXPECT_FALSE(k->moving);
    EXPECT_GT(k->transform().position().x, 10.5f) << "stopped where it touched the finish";
    EXPECT_LT(k->transform().position().x, 12.5f);
  }
  // The pupil never taps here, so the list holds just the eight opponents.
  EXPECT_EQ(race->Positions.size(), 8u);
}

TEST_F(RunningTest, ArrivingFirstWinsTheRace) {
  // At speed 1 the opponents need more than ten seconds, while the pupil at speed 4 needs about
  // three.
  build(1);
  go();
  // A gap of 0.4 seconds is shorter than the second a tap buys, so the pupil never stands still.
  tapToTheFinish(0.4);
  EXPECT_EQ(logged("Check"), 1);
  ASSERT_FALSE(race->Positions.empty());
  EXPECT_EQ(race->Positions.front().get(), pupil);
  EXPECT_EQ(logged("Success"), 1);
  EXPECT_FALSE(shown(race->RightButton));
  // The success is logged on arrival, but its amount is checked a little over a second later.
  seconds(1.1);
  EXPECT_EQ(amountOf("Success"), 0);
  EXPECT_TRUE(anim->getBool("Celeb"));
}

TEST_F(RunningTest, ArrivingAfterEveryOpponentIsGameOver) {
  build(8);
  go();
  // At speed 8 the opponents cover the 12 units in about 1.5 seconds, so all of them are in before
  // the first tap.
  seconds(3);
  EXPECT_EQ(race->Positions.size(), 8u);
  EXPECT_EQ(logged("Check"), 0) << "only the pupil's arrival decides";
  tapToTheFinish(0.4);
  EXPECT_EQ(logged("Failed"), 1);
  EXPECT_EQ(race->Positions.back().get(), pupil);
  // 0.9 and then 1.2 seconds after the arrival enclose the delay of about a second between
  // "Failed" and "Gameover".
  seconds(0.9);
  EXPECT_EQ(logged("Gameover"), 0);
  seconds(0.3);
  EXPECT_EQ(logged("Gameover"), 1);
  EXPECT_TRUE(anim->getBool("Lose"));
}

}  // namespace
}  // namespace sports_test
