// [player] Goal points, the race goal, the collection chase, level 12's destination,
// the tutorial slides and the direction pointer.

#include "PupilFixture.h"

#include "director/CollectionQuest.h"
#include "director/RaceBike.h"
#include "director/SuccessPoint.h"
#include "director/Tutorials.h"
#include "director/arrow.h"
#include "director/successpointLevel21.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "scenes/level/player/PupilWorld.h"
#include "tests/support/CaseNames.h"

namespace game::test {
namespace {

// Plays the ends of levels inside a loaded game: goal boxes, a race finish, a collection chase, a
// level exit, tutorial slides and the pointer arrow. Each test loads its level first, drives the
// pupil by stick, teleport or a direct call to a component's trigger handler, then lets game time
// pass and reads the result. Results show up in the log, the saved prefs, the active scene and the
// director that qm points to. The log adds up over a test, so its counts are totals and not what
// happened since the last check.
class Goals : public PupilTest {
 protected:
  // The spelling must match the logged text letter for letter, or every count would read 0.
  size_t reports() const { return engine->log().count("succcess"); }
};

TEST_F(Goals, GoalPointReportsSuccessOnceASecondAfterThePupilArrives) {
  load(5);
  qm->startQuest = true;
  eng::GameObject* goal =
      scenes::level::PupilWorld::successPoint(engine->scene(), "Goal", nullptr, {0, 1, 6}, {2, 2, 2});
  frames(2);
  stick({0, 1});  // walk into it
  seconds(0.6);
  stick({});
  // The flag reads backwards: it is true while the goal is unused and turns false when the pupil
  // arrives.
  ASSERT_FALSE(goal->getComponent<SuccessPoint>()->isSuccess) << "the pupil arrived";
  EXPECT_EQ(reports(), 0u);
  // Contact falls somewhere inside the 0.6 s walk, so one more second is enough for the delayed
  // report, while the check before it is still too early.
  seconds(1.0);
  EXPECT_EQ(reports(), 1u);
  EXPECT_FALSE(qm->CFPP->activeSelf()) << "controls off";
  EXPECT_EQ(amountOf("Success"), 0);
  stick({0, -1});  // out and back in again
  seconds(0.8);
  stick({0, 1});
  seconds(0.8);
  stick({});
  // Longer than the one-second delay, so a second report started by coming back would be counted
  // by now.
  seconds(1.5);
  EXPECT_EQ(reports(), 1u);
  seconds(3);
  EXPECT_TRUE(engine->log().contains("Level Success")) << "the level ends in the success box";
}

TEST_F(Goals, GoalPointIgnoresOthersAndDoesNothingWithoutADirector) {
  load(5);
  auto* goal =
      scenes::level::PupilWorld::successPoint(engine->scene(), "Goal", nullptr, {30, 1, 30}, {2, 2, 2})
          ->getComponent<SuccessPoint>();
  frames(1);
  eng::GameObject* stranger = engine->scene().create("Stranger");
  // The handler is called directly, with an object that was given a name but no tag. The flag
  // staying true means the goal can still be used.
  goal->onTriggerEnter(*stranger);
  EXPECT_TRUE(goal->isSuccess);
  // Fetched while the director still exists, because the steps below remove it.
  eng::GameObject* walker = pupil();
  engine->scene().destroy(&qm->gameObject());
  // Cleared so that the fixture does not keep a pointer to the destroyed director.
  qm = nullptr;
  frames(1);
  // The goal's own link is emptied too, so the handler meets a null director when the real pupil
  // arrives.
  goal->questM = nullptr;
  goal->onTriggerEnter(*walker);
  EXPECT_TRUE(goal->isSuccess) << "not used up";
  seconds(1.5);
  EXPECT_EQ(reports(), 0u);
}

// One row of the race table: who reaches the finish in which order, and which single outcome must
// follow.
struct RaceCase {
  std::vector<const char*> arrivals;  // tags, in the order the physics reports them
  bool success;
  bool failure;
  // GoogleTest prints a row with this, so {"Player", "Enemy"} reads "Player Enemy arrive".
  friend std::ostream& operator<<(std::ostream& os, const RaceCase& c) {
    for (const char* tag : c.arrivals) os << tag << " ";
    return os << "arrive";
  }
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second Test base
// beside the one Goals already has.
class RaceGoal : public Goals, public ::testing::WithParamInterface<RaceCase> {};

TEST_P(RaceGoal, FirstArrivalDecides) {
  load(20);
  qm->startQuest = true;
  eng::GameObject* goalObj = engine->scene().create("Finish");
  auto* goal = goalObj->addComponent<successpointLevel21>();
  // The smallest component that is also a RaceBike. Its moving flag starts true, so a lost race is
  // seen by the flag going false.
  struct Rider : eng::Component, RaceBike {};
  eng::GameObject* opponent = engine->scene().create("Opponent");
  opponent->setTag("Enemy");
  auto* rider = opponent->addComponent<Rider>();
  rider->moving = true;
  frames(1);
  // The arrivals come back to back with no frame between them, so the first one has to shut out
  // the rest at once and not when its delayed report appears.
  for (const char* tag : GetParam().arrivals)
    goal->onTriggerEnter(std::string(tag) == "Player" ? *pupil() : *opponent);
  seconds(1.2);
  EXPECT_EQ(reports() == 1, GetParam().success);
  EXPECT_EQ(engine->log().count("Gameover"), GetParam().failure ? 1u : 0u);
  EXPECT_EQ(rider->moving, !GetParam().failure);
}

// The rows with a repeated tag check that one rider touching the finish twice still gives a single
// report or a single Gameover.
INSTANTIATE_TEST_SUITE_P(Table, RaceGoal,
                         ::testing::Values(RaceCase{{"Player"}, true, false},
                                           RaceCase{{"Enemy"}, false, true},
                                           RaceCase{{"Player", "Enemy"}, true, false},
                                           RaceCase{{"Enemy", "Player"}, false, true},
                                           RaceCase{{"Enemy", "Enemy", "Player"}, false, true},
                                           RaceCase{{"Player", "Player"}, true, false}),
                         qtest::ByPrinted{});

// Level 8 with the quest running, the first arrow shown and the collection quest taken from the
// director. StartQuest is left to each test, so that positions can be changed before it.
class Chase : public PupilTest {
 protected:
  void SetUp() override {
    load(8);
    qm->startQuest = true;
    qm->arrow[0]->setActive(true);
    chase = onDirector<CollectionQuest>();
  }
  // Finds the spawned copy by its name with the suffix, and gives null while no pickup is out.
  eng::GameObject* pickup() const { return engine->scene().find("Meat(Clone)"); }
  // Walks the pupil onto the current pickup.
  void collect() {
    // Needs a pickup to be out. The frames after the jump let the contact register and the next
    // pickup appear.
    pupil()->transform().setPosition(pickup()->transform().position());
    frames(3);
  }
  CollectionQuest* chase = nullptr;
};

TEST_F(Chase, PickupsAppearOneAtATimeWithTheArrowPointingAtThem) {
  chase->StartQuest();
  // Together with the 0.2 s below this brackets a delay of one second: nothing at 0.9 s, a pickup
  // at 1.1 s.
  seconds(0.9);
  EXPECT_EQ(pickup(), nullptr);
  seconds(0.2);
  ASSERT_NE(pickup(), nullptr);
  EXPECT_TRUE(
      eng::nearlyEqual(pickup()->transform().position(), chase->positions[0]->transform().position()));
  EXPECT_EQ(chase->counter, 1);
  // next is the index of the position that should fill up after collecting: taking pickup 0 brings
  // 1, taking 1 brings 2. The third is still out when the loop ends.
  for (int next = 1; next < 3; ++next) {
    collect();
    ASSERT_NE(pickup(), nullptr);
    EXPECT_TRUE(eng::nearlyEqual(pickup()->transform().position(),
                                 chase->positions[size_t(next)]->transform().position()));
  }
  EXPECT_EQ(amountOf("Meat"), 1);
  // Saved while the arrow aims at the third pickup, to show that taking it does not turn the arrow
  // elsewhere.
  const eng::Quat aim = qm->arrow[0]->transform().rotation();
  collect();
  frames(1);
  EXPECT_EQ(pickup(), nullptr) << "nothing after the last position";
  EXPECT_EQ(amountOf("Meat"), 0);
  EXPECT_LT(eng::Quat::angle(qm->arrow[0]->transform().rotation(), aim), 1.0f) << "still at the third";
  seconds(4.5);
  EXPECT_TRUE(engine->log().contains("Level Success"));
}

TEST_F(Chase, NoPositionsMeansNothingToCollect) {
  chase->positions.clear();
  chase->StartQuest();
  seconds(1.2);
  EXPECT_EQ(pickup(), nullptr);
  // Named without the suffix, so pickup() does not see it. gotOne must remove the object it is
  // handed even when there is no next position.
  eng::GameObject* stray = engine->scene().create("Meat");
  chase->gotOne(stray);
  frames(1);
  EXPECT_EQ(engine->scene().find("Meat"), nullptr);
}

TEST_F(Goals, LevelTwelvesDestinationGoesStraightToLevelThirteen) {
  // A recognisable score stored before loading. It must still read 250 at the end, so this exit
  // neither adds to it nor resets it.
  engine->prefs().setInt("TotalScore", 250);
  load(12);
  touch("Level12Destination", "Trigger");
  seconds(1.2);
  EXPECT_EQ(engine->scenes().activeName(), "Loading");
  EXPECT_EQ(engine->prefs().getInt("Quest"), 13);
  EXPECT_EQ(engine->prefs().getString("Scene"), "CutScene");
  EXPECT_EQ(engine->prefs().getInt("TotalScore"), 250);
}

TEST_F(Goals, OtherLevelsDestinationOnlyRemovesThePupil) {
  load(10);
  touch("RoadEnd", "Trigger");
  seconds(1.2);
  EXPECT_NE(engine->scenes().activeName(), "Loading");
  EXPECT_EQ(engine->prefs().getInt("Quest"), 10);
  EXPECT_EQ(qm->selectedPlayer(), nullptr);
}

class Slides : public PupilTest {
 protected:
  void SetUp() override { load(0); }
  Tutorials* slides() const { return onDirector<Tutorials>(); }
  // Slides are the panel's children in order, so i must be a valid child index.
  bool slide(int i) const { return slides()->tutorialPanel->children()[size_t(i)]->activeSelf(); }
};

TEST_F(Slides, EachOkShowsTheNextSlideAndTheOneAfterTheLastSetsTheLevelUp) {
  engine->prefs().setInt("Tutorial", 1);
  slides()->tutorialOk();
  EXPECT_TRUE(slides()->tutorialPanel->activeSelf());
  EXPECT_TRUE(slide(0));
  EXPECT_EQ(engine->prefs().getInt("Tutorial"), 0);
  slides()->tutorialOk();
  EXPECT_FALSE(slide(0));
  EXPECT_TRUE(slide(1));
  slides()->tutorialOk();
  EXPECT_TRUE(slide(2));
  // Changed just before the last Ok. A questId of 7 shows that the setup reads the stored quest at
  // that moment and not when level 0 was loaded.
  engine->prefs().setInt("Quest", 7);
  slides()->tutorialOk();
  EXPECT_FALSE(slides()->tutorialPanel->activeSelf());
  EXPECT_EQ(qm->questId, 7);
}

TEST_F(Slides, FirstJoystickMoveOfStepOneConfirmsTheSlideTwoSecondsLater) {
  // Set by hand, because the joystick move counts during step 1.
  slides()->progress = 1;
  stick({0.3f, 0.5f});
  // A two-frame push is enough. The stick is then let go, and the confirmation still comes between
  // 1.8 s and 2.1 s later.
  frames(2);
  stick({});
  seconds(1.8);
  EXPECT_EQ(slides()->progress, 1);
  seconds(0.3);
  EXPECT_EQ(slides()->progress, 2);
  stick({0.3f, 0.5f});
  seconds(2.5);
  EXPECT_EQ(slides()->progress, 2) << "only once";
}

TEST_F(Goals, PointerTurnsToItsTargetEveryFrameAndKeepsItsLastAimWithout) {
  load(0);
  qm->arrow[0]->setActive(true);
  auto* pointer = qm->arrow[0]->getComponent<arrow>();
  ASSERT_NE(pointer, nullptr);
  eng::GameObject* spot = engine->scene().create("Spot");
  // Ten units along x from the pupil, so an arrow aimed at it has a forward x close to 1.
  spot->transform().setPosition(pupil()->transform().position() + eng::Vec3{10, 0, 0});
  pointer->setTarget(spot);
  frames(1);
  const eng::Vec3 facing = qm->arrow[0]->transform().forward();
  EXPECT_GT(facing.x, 0.9f);
  pointer->setTarget(nullptr);
  // With no target the arrow keeps its aim relative to the pupil. A quarter turn about the
  // vertical swings it off the x axis, and forward x drops towards 0.
  pupil()->transform().rotate(eng::Vec3::up(), 90, eng::Space::World);
  frames(1);
  EXPECT_LT(qm->arrow[0]->transform().forward().x, 0.5f) << "turns with the pupil, no target";
}

}  // namespace
}  // namespace game::test
