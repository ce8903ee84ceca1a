// [player] The pupil's trigger contacts with level objects, each rule in its order,
// and the sleep sequence of the home pop-up.

#include "PupilFixture.h"

#include "director/CollectionQuest.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "player/Tranformation.h"
#include "world/DayNight.h"

namespace game::test {
namespace {

class Contact : public PupilTest {};

TEST_F(Contact, HomeColliderShowsTheHomePopUpWhileThePupilStandsInIt) {
  load(0);
  eng::GameObject* home = touch("HomeCollider").get();
  EXPECT_TRUE(controller()->showHomePopUp);
  EXPECT_TRUE(controller()->atHome);
  leave(home);
  EXPECT_FALSE(controller()->showHomePopUp);
  EXPECT_FALSE(controller()->atHome);
}

TEST_F(Contact, Trigger2AndDestinationHideTheDirectionArrow) {
  load(0);
  // Switched on by hand, so that the contact has something to hide; the same is done again before
  // the second one.
  qm->arrow[0]->setActive(true);
  touch("Trigger2");
  EXPECT_FALSE(qm->arrow[0]->activeSelf());
  qm->arrow[0]->setActive(true);
  eng::GameObject* destination = touch("Destination").get();
  EXPECT_FALSE(destination->activeSelf()) << "the destination hides itself";
  EXPECT_FALSE(qm->arrow[0]->activeSelf());
}

TEST_F(Contact, WaterDrownsThePupilAndFailsTheLevel) {
  load(0);
  touch("WaterCollide");
  EXPECT_TRUE(status()->dead);
  EXPECT_EQ(status()->health, 0);
  EXPECT_TRUE(engine->log().contains("Gameover"));
}

// The free walk after the last level has no level to fail: the pupil climbs out.
TEST_F(Contact, WaterInTheFreeWalkPutsThePupilBackOnTheBank) {
  load(27);
  const int health = status()->health;
  eng::GameObject* pond = touch("WaterCollide").get();
  EXPECT_FALSE(status()->dead);
  EXPECT_EQ(status()->health, health);
  EXPECT_FALSE(engine->log().contains("Gameover"));
  // Height is dropped, because climbing up alone wouldn't take the pupil off the pond. Half the
  // diagonal of a 1 x 1 square is about 0.707, so beyond 0.71 he is outside even past a corner.
  eng::Vec3 off = pupil()->transform().position() - pond->transform().position();
  off.y = 0;
  EXPECT_GT(off.length(), 0.71f) << "still inside the pond's 1 x 1 volume";
}

TEST_F(Contact, MeatInLevelEightCountsAndPlacesTheNextPickup) {
  load(8);
  auto* chase = onDirector<CollectionQuest>();
  chase->counter = 1;  // the first pickup is out
  // Kept as a Ref, since the contact may destroy the object and a plain pointer would dangle.
  eng::Ref<eng::GameObject> meat = touch("Meat(Clone)");
  frames(1);
  EXPECT_EQ(amountOf("Meat"), 2);
  // The next pickup has the same name, so finding that name proves nothing: either the old object
  // is gone or the one found is a different one.
  EXPECT_TRUE(meat.empty() || object("Meat(Clone)") != meat.get());
  EXPECT_EQ(chase->counter, 2);
  EXPECT_NE(object("Meat(Clone)"), nullptr) << "the next pickup";
}

TEST_F(Contact, MeatInAnyOtherLevelIsOnlyRemoved) {
  load(5);
  touch("Meat");
  frames(1);
  EXPECT_EQ(object("Meat"), nullptr);
  EXPECT_EQ(amountOf("Success"), 1);
  EXPECT_EQ(object("Meat(Clone)"), nullptr) << "nothing placed";
}

TEST_F(Contact, TriggerTagHidesTheObjectAndRunsTheDestinationAction) {
  load(5);
  // The rule goes by the tag given as the second argument; the name "RoadEnd" plays no part.
  eng::GameObject* spot = touch("RoadEnd", "Trigger").get();
  EXPECT_FALSE(spot->activeSelf());
  // A Ref turns false when its object is destroyed, so the check after the wait doesn't touch a
  // dead pupil.
  eng::Ref<eng::GameObject> pupilRef = pupil()->ref();
  seconds(1.1);
  EXPECT_FALSE(pupilRef) << "the pupil leaves a second later";
}

TEST_F(Contact, WalkToFlyTakesTheFlyingForm) {
  load(0);
  touch("WalkToFly");
  seconds(0.3);
  EXPECT_TRUE(onDirector<Tranformation>()->flying);
}

TEST_F(Contact, FoodShowsTheEatButtonUntilThePupilLeaves) {
  load(0);
  eng::GameObject* food = touch("Stall", "Food").get();
  EXPECT_TRUE(qm->Eat->activeSelf());
  EXPECT_TRUE(controller()->eats);
  leave(food);
  EXPECT_FALSE(qm->Eat->activeSelf());
}

TEST_F(Contact, OneObjectMatchingTwoRulesRunsBothInOrder) {
  load(0);
  qm->arrow[0]->setActive(true);
  // The destination rule hides the object, which counts as leaving it and turns the Eat button
  // off. The food rule still runs and sets eats, so the flag ends up true with the button hidden.
  eng::GameObject* both = touch("Destination", "Food").get();
  EXPECT_FALSE(both->activeSelf());
  EXPECT_FALSE(qm->arrow[0]->activeSelf());
  EXPECT_TRUE(controller()->eats) << "the food rule ran after the destination rule";
  EXPECT_FALSE(qm->Eat->activeSelf()) << "hiding the object was leaving it";
}

TEST_F(Contact, UnknownObjectsAndMissingGoalsChangeNothing) {
  load(0);
  // The quest is disabled, so the contact has to cope without an active goal.
  onDirector<CollectionQuest>()->setEnabled(false);
  touch("Bench", "Untagged");
  EXPECT_FALSE(controller()->showHomePopUp);
  EXPECT_FALSE(status()->dead);
  EXPECT_FALSE(qm->Eat->activeSelf());
}

// --- Sleep ---

class Sleep : public PupilTest {
 protected:
  DayNight* dayNight() const { return engine->scene().findObjectOfType<DayNight>(); }
};

TEST_F(Sleep, ChildLevelSleepsFiveSecondsThenSetsTheDirectorsCounter) {
  load(15);
  // The frame and the two waits put the checks at about 4.8 and 5.1 s, on either side of waking at
  // 5 s.
  controller()->Sleep();
  frames(1);
  EXPECT_TRUE(dayNight()->isNight());
  EXPECT_FALSE(qm->MainCam->activeSelf());
  EXPECT_TRUE(shown("NightCam"));
  EXPECT_FALSE(motor()->canControl);
  seconds(4.8);
  EXPECT_EQ(qm->counter, 0);
  seconds(0.3);
  EXPECT_EQ(qm->counter, 1);
  EXPECT_FALSE(dayNight()->isNight());
  EXPECT_TRUE(qm->MainCam->activeSelf());
  EXPECT_FALSE(motor()->canControl) << "control is not given back";
}

TEST_F(Sleep, OtherLevelsSleepThreeSecondsAndLeaveTheCounter) {
  load(3);
  // Set by hand to stand for a pupil at home, so that Sleep() has a pop-up to close.
  controller()->atHome = controller()->showHomePopUp = true;
  controller()->Sleep();
  EXPECT_FALSE(controller()->showHomePopUp);
  // The checks fall at 2.9 and 3.1 s. Unlike level 15, this level gives control back on waking and
  // leaves the director's counter at 0.
  seconds(2.9);
  EXPECT_TRUE(dayNight()->isNight());
  seconds(0.2);
  EXPECT_FALSE(dayNight()->isNight());
  EXPECT_EQ(qm->counter, 0);
  EXPECT_TRUE(motor()->canControl);
}

}  // namespace
}  // namespace game::test
