// [director] The car missions of the level table: which vehicle's parking wins which
// level, who gets out, and in which level touching a car or running out of
// destinations counts; and the ride level's destination that opens the next level.

#include <gtest/gtest.h>

#include "director/PlayerTriggerEvents.h"
#include "director/PointsAndDestinations.h"
#include "director/PupilTransformation.h"
#include "director/QuestManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"

namespace game::test {
namespace {

// Counts the calls instead of changing any form, so a test can tell whether parking let the pupil
// out. SetUp puts it on the same object as the PlayerTriggerEvents under test.
struct FakeForms : eng::Component, PupilTransformation {
  int exits = 0;
  void getOutOfVehicle() override { ++exits; }
};

class CarMission : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Scene& scene = engine.scene();
    scene.beginBuild();
    eng::GameObject* director = scene.create("QuestManager");
    qm = director->addComponent<QuestManager>();
    qm->setEnabled(false);  // the level set-up is not under test
    events = director->addComponent<PlayerTriggerEvents>();
    forms = director->addComponent<FakeForms>();
    mafia = scene.create("MafiaCar");
    robbers = scene.create("RobbersCar");
    scene.endBuild();
    engine.runFrames(1);
  }
  // Sets the level directly on the QuestManager and clears the win counter, so each check that
  // follows reads 0 or 1 without a leftover from the one before.
  void at(int level) {
    qm->questId = level;
    qm->counter = 0;
  }

  eng::Engine engine;
  QuestManager* qm = nullptr;
  PlayerTriggerEvents* events = nullptr;
  FakeForms* forms = nullptr;
  eng::GameObject *mafia = nullptr, *robbers = nullptr;
};

// One row of the parking table: the level, then whether parking the mafia car, parking the
// robbers' car or touching a car raises the counter there.
struct Parking {
  int level;
  bool mafiaWins, robbersWin, carTouchWins;
};

// Calls at() before each of the three events, so they are judged apart. For level 1 the counter
// reads 1 after the mafia car, 0 after the robbers' car and 1 after the touch, although the object
// touched is the robbers' car: the "Car" tag is what counts there.
TEST_F(CarMission, EachLevelCountsOnlyItsOwnCar) {
  const Parking cases[] = {
      {1, true, false, true}, {6, false, true, false}, {0, false, false, false}, {12, false, false, false}};
  for (const Parking& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    at(c.level);
    events->carOnReachDestination(mafia);
    EXPECT_EQ(qm->counter, c.mafiaWins ? 1 : 0);
    at(c.level);
    events->carOnReachDestination(robbers);
    EXPECT_EQ(qm->counter, c.robbersWin ? 1 : 0);
    at(c.level);
    events->onCollision("Car", robbers);
    EXPECT_EQ(qm->counter, c.carTouchWins ? 1 : 0);
  }
}

// The exit count is not reset by at(), so the two expectations build on each other: 0 after the
// robbers' car parks in level 6, then 1 after the mafia car parks in level 1.
TEST_F(CarMission, OnlyTheMafiaCarLetsThePupilOut) {
  at(6);
  events->carOnReachDestination(robbers);
  EXPECT_EQ(forms->exits, 0);
  at(1);
  events->carOnReachDestination(mafia);
  EXPECT_EQ(forms->exits, 1);
}

// Level 1 needs two calls: the first takes destinations from 1 to 0 and leaves the counter at 0,
// the second finds 0 left and raises the counter to 1. In level 6 neither call changes anything.
TEST_F(CarMission, DestinationsRunOutIntoAWinOnlyInTheCarLevel) {
  for (auto [level, wins] : {std::pair{1, true}, std::pair{6, false}}) {
    at(level);
    qm->destinations = 1;
    events->pointNext();
    EXPECT_EQ(qm->destinations, wins ? 0 : 1) << level;
    EXPECT_EQ(qm->counter, 0) << level;
    qm->destinations = 0;
    events->pointNext();
    EXPECT_EQ(qm->counter, wins ? 1 : 0) << level;
  }
}

// Each case gets its own engine, so the stored level of one cannot leak into the other. The pref
// is read 1.5 seconds after Action, which leaves room for a delayed write: level 12 must have
// become 13 by then, while 20 must still be 20.
TEST(RideDestination, OpensTheNextLevelOnlyInTheRideLevel) {
  for (auto [level, opens] : {std::pair{12, true}, std::pair{20, false}}) {
    eng::Engine engine;
    engine.prefs().setInt("Quest", level);
    eng::Scene& scene = engine.scene();
    scene.beginBuild();
    auto* points = scene.create("Destination")->addComponent<PointsAndDestinations>();
    scene.endBuild();
    engine.runFrames(1);
    points->questId = level;
    points->Action();
    engine.runSeconds(1.5);
    EXPECT_EQ(engine.prefs().getInt("Quest"), opens ? level + 1 : level) << level;
  }
}

}  // namespace
}  // namespace game::test
