// [chemistry] The practical's steps: the acid, then iodine and zinc in either order,
// then the water; a wrong acid ends the game 3 s after the touch without the failure
// sound; a wrong pick in step 2 runs the failure sequence once.
#include "LessonFixture.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Text.h"
#include "tests/support/CaseNames.h"

namespace game::test {
namespace {

// Drives the practical by handing objects straight to the touch router, so no camera or screen
// position matters. Each helper asserts the state it leaves, which stops a test near the step that
// failed to open.
class PracticalTest : public LessonTest {
 protected:
  void openStepOne() {
    load(4);
    qm->Table->setTag("Table");
    router->touched(*qm->Table);
    seconds(11.05);
    ASSERT_EQ(object("Hcl")->tag(), "Element") << "step 1 opens after the lines";
    // Sounds of the opening lines are dropped, so played() counts from the start of step 1.
    engine->service<eng::Audio>().clearPlays();
  }
  void pick(const std::string& name) {
    eng::GameObject* o = object(name);
    ASSERT_NE(o, nullptr) << name;
    router->touched(*o);
  }
  // Goes through the whole of step 1 first, because step 2 opens only some 12 s after the right
  // acid.
  void openStepTwo() {
    openStepOne();
    pick("Hcl");
    seconds(12.1);
    ASSERT_EQ(object("Zinc")->tag(), "Element2");
    ASSERT_EQ(qm->NotifyText->text, "Select iodine and Zinc");
  }
  size_t played(const std::string& clip) { return engine->service<eng::Audio>().playedCount(clip); }
};

// The pair holds the two step 2 bottles in the order they are picked.
class RightOrder : public PracticalTest,
                   public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(RightOrder, AcidThenIodineAndZincThenTheWaterWins) {
  openStepTwo();
  EXPECT_TRUE(chem->Experiment2Objects[0]->activeSelf());
  EXPECT_FALSE(chem->Experiment1Objects[0]->activeSelf());
  pick(GetParam().first);
  EXPECT_EQ(object(GetParam().first)->tag(), "Untagged");
  EXPECT_EQ(object(GetParam().second)->tag(), "Element2") << "the others stay open";
  // The first pick left this bottle "Untagged", so touching it again must leave the count at 1.
  pick(GetParam().first);  // the same bottle cannot count twice
  frames(2);
  EXPECT_EQ(chem->i, 1);
  pick(GetParam().second);
  seconds(2.1);
  EXPECT_TRUE(chem->Chemical->activeSelf());
  EXPECT_TRUE(chem->WaterObject->activeSelf());
  // The bench has moved on within step 2's own set: object 3 is shown and object 0 hidden.
  EXPECT_TRUE(chem->Experiment2Objects[3]->activeSelf());
  EXPECT_FALSE(chem->Experiment2Objects[0]->activeSelf());
  EXPECT_EQ(qm->NotifyText->text, "Now Put Some Water");
  pick("WaterObject");
  seconds(1.05);
  EXPECT_TRUE(chem->SmokeRed->activeSelf());
  EXPECT_TRUE(chem->SmokeRed22->activeSelf());
  EXPECT_TRUE(won());
  EXPECT_FALSE(lost());
}

INSTANTIATE_TEST_SUITE_P(PracticalTest, RightOrder,
                         ::testing::Values(std::pair{"Zinc", "Iodine"}, std::pair{"Iodine", "Zinc"}),
                         [](const auto& info) {
                           // Gives names such as ZincThenIodine.
                           return std::string(info.param.first) + "Then" + info.param.second;
                         });

TEST_F(PracticalTest, AWrongAcidEndsTheGameThreeSecondsAfterTheTouchWithoutTheFailureSound) {
  openStepOne();
  pick("Sodium");
  // Checked with no frame in between, so the tags must change within the touch itself.
  for (const auto& e : chem->Elements) EXPECT_EQ(e->tag(), "Nothing") << "the step closes for every bottle";
  seconds(2.05);
  EXPECT_TRUE(chem->SmokeBlack->activeSelf());
  EXPECT_TRUE(chem->SmokeBlack22->activeSelf());
  // Brackets the 3 s limit: 2.05 + 0.85 is 2.90 s, still running, and 0.2 s more is 3.10 s, lost.
  seconds(0.85);
  EXPECT_FALSE(lost());
  seconds(0.2);
  EXPECT_TRUE(lost());
  EXPECT_EQ(played(chem->LevelFailSound), 0u);
  EXPECT_EQ(gameOvers(), 1);
}

TEST_F(PracticalTest, AWrongPickInStepTwoFailsEvenAfterARightOneAndOnlyOnce) {
  openStepTwo();
  pick("Zinc");
  // A frame between the picks lets the right one be counted before the wrong one arrives.
  frames(1);
  pick("Copper");
  frames(1);
  seconds(1.0);
  EXPECT_TRUE(chem->SmokeBlack1->activeSelf());
  EXPECT_TRUE(chem->SmokeBlack122->activeSelf());
  EXPECT_EQ(played(chem->LevelFailSound), 1u);
  // Both touches fall inside the running failure. Iodine must not complete the pair, and Sulphur
  // must not start a second failure.
  pick("Iodine");  // would have been the second right pick
  pick("Sulphur");
  seconds(2.1);
  EXPECT_TRUE(lost());
  // Time enough for a second failure sequence or a late water step to show itself before the
  // counts are checked.
  seconds(3);
  EXPECT_EQ(gameOvers(), 1);
  EXPECT_FALSE(chem->WaterObject->activeSelf()) << "no water step after the failure";
  EXPECT_FALSE(won());
}

TEST_F(PracticalTest, TheSodiumStepWinsWithSodiumAndFailsWithAnythingElse) {
  // The level is loaded anew on each pass, so the first outcome cannot leak into the second.
  for (bool right : {true, false}) {
    SCOPED_TRACE(right ? "sodium" : "copper");
    load(21);
    // Opens the sodium step directly, without playing what leads up to it.
    chem->Elementstag3();
    const std::string picked = right ? "Sodium" : "Copper";
    pick(picked);
    // The picked bottle and the rest get different tags, so the loop tells them apart by name.
    for (const auto& e : chem->Elements) EXPECT_EQ(e->tag(), e->name() == picked ? "Untagged" : "Nothing");
    seconds(2.1);
    EXPECT_EQ(chem->Fire->activeSelf(), right);
    EXPECT_EQ(chem->SmokeBlack2->activeSelf(), !right);
    seconds(2.1);
    EXPECT_EQ(won(), right);
    EXPECT_EQ(lost(), !right);
  }
}

}  // namespace
}  // namespace game::test
