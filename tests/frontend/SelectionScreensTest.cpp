// [frontend] The player selection screen (pupils, prices, unlocks, outfit, hint
// refill), the class selection scene's locks and offers, and the loading bar.
#include "FrontEndFixture.h"

#include "director/PlayerSelection.h"
#include "director/PupilMaterial.h"
#include "director/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/model/ModelInstance.h"
#include "engine/platform/Advertising.h"
#include "engine/ui/Image.h"
#include "frontend/ClassSelection.h"
#include "frontend/FrontEndRun.h"
#include "frontend/PlayerOutfit.h"
#include "frontend/gameplay.h"
#include "frontend/loadingscene.h"

namespace fe {
namespace {

// The tests set a coin balance or unlock keys in the prefs, open a selection scene and click
// through it as a player would. A purchase runs from the arrows to the locked pupil, then to an
// offer that depends on the balance, and ends in the prefs as a carN key and a lower TotalScore.
// Outfit choices go through PlayerOutfit to a material shared by the run and to the nodes of the
// pupil's model. The class scene is driven mostly by direct calls on its component, and the
// loading bar is first checked alone in a bare engine.
class PupilScreen : public FrontEndTest {
 protected:
  // The balance is stored before the scene opens, so the screen starts from it.
  void enter(int coins) {
    engine->prefs().setInt("TotalScore", coins);
    open(scenes::kPlayerSelection);
  }
  float bar(const char* name) { return image(name)->fillAmount(); }
  // All three signs must agree. A half-changed screen also gives false, which is why tests of an
  // open pupil check playlevel as well.
  bool locked() { return visible("Lock") && visible("bikeselect") && !visible("playlevel"); }
};

// The exact price is enough: 1499 coins lead to the "not enough" screen, while 1500 buy the pupil
// and leave 0. The buying row comes last because car1 stays set in the prefs and would leave
// nothing locked for a row after it.
TEST_F(PupilScreen, PupilOneCostsExactlyFifteenHundred) {
  struct Case {
    int coins;
    bool offersPurchase;
  } cases[] = {{1499, false}, {1500, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    enter(c.coins);
    ASSERT_TRUE(click("nextteam"));
    EXPECT_EQ(text("carprice"), "1,500");
    EXPECT_TRUE(locked());
    ASSERT_TRUE(click("bikeselect"));
    EXPECT_EQ(visible("buycar"), c.offersPurchase);
    EXPECT_EQ(visible("notEnoughscr"), !c.offersPurchase);
    if (!c.offersPurchase) continue;
    ASSERT_TRUE(click("BUYCAR"));
    EXPECT_EQ(engine->prefs().getInt("TotalScore"), 0);
    EXPECT_EQ(engine->prefs().getInt("car1"), 1);
    EXPECT_EQ(text("score"), "0");
    EXPECT_TRUE(visible("playlevel"));
  }
}

// The index stops at both ends and does not wrap round: Back at 0 stays at 0, and the fourth Next
// stays at 3.
TEST_F(PupilScreen, FlippingShowsEachPupilsBarsAndStopsAtTheEnds) {
  enter(0);
  ASSERT_TRUE(click("backteam"));
  EXPECT_EQ(engine->service<game::PlayerSelection>().count, 0) << "Back on pupil 0 does nothing";
  click("nextteam");
  click("nextteam");
  EXPECT_FLOAT_EQ(bar("HealthFiller"), 1);
  click("nextteam");
  EXPECT_EQ(text("carprice"), "4,000");
  EXPECT_FLOAT_EQ(bar("HealthFiller"), 1) << "pupil 3 keeps pupil 2's bars";
  click("nextteam");
  EXPECT_EQ(engine->service<game::PlayerSelection>().count, 3) << "Next on pupil 3 does nothing";
  EXPECT_TRUE(object("Pupil3")->activeSelf());
  EXPECT_FALSE(object("Pupil2")->activeSelf());
}

// The 2000 coins pay for pupil 1 only. Pupil 2 must still be locked, and going back must show
// pupil 1 open, so the lock belongs to each pupil and not to the screen.
TEST_F(PupilScreen, ABoughtPupilStaysOpenWhileOthersStayLocked) {
  enter(2000);
  click("nextteam");
  click("bikeselect");
  click("BUYCAR");
  click("nextteam");
  EXPECT_TRUE(locked());
  click("backteam");
  EXPECT_FALSE(locked());
  EXPECT_TRUE(visible("playlevel"));
}

TEST_F(PupilScreen, ARewardedVideoOpensTheShownPupilAndAMissedOneTakesNothing) {
  open(scenes::kLogo);  // the run's ads services
  enter(0);
  // Another pupil's key is already set, so the end of the test can show that the video changed
  // car1 and left car2 alone.
  engine->prefs().setInt("car2", 1);  // bought earlier
  auto& ads = engine->service<eng::Advertising>();
  click("nextteam");
  click("bikeselect");
  // The scripted outcome serves the next video only; the second one below finishes normally and
  // unlocks the pupil.
  ads.scriptOutcome(eng::AdOutcome::Skipped);
  ASSERT_TRUE(click("watchVideo"));
  runSeconds(1.2);
  EXPECT_EQ(engine->prefs().getInt("car1"), 0);
  EXPECT_TRUE(locked());
  click("bikeselect");
  ASSERT_TRUE(click("watchVideo"));
  runSeconds(1.2);
  EXPECT_EQ(engine->prefs().getInt("car1"), 1);
  EXPECT_TRUE(visible("playlevel"));
  EXPECT_TRUE(visible("maincanvas"));
  EXPECT_EQ(engine->prefs().getInt("car2"), 1);
}

// Two rules are at work. GeranelKnowledge and Gramer are set to 4 from above and from below, 9 and
// 0 alike, while Math is raised to 1 from 0 and Physics keeps its 3. The computer counter, not set
// here, also reads 1.
TEST_F(PupilScreen, OpeningRefillsTheHintCounters) {
  eng::Prefs& p = engine->prefs();
  p.setInt("GeranelKnowledge", 9);
  p.setInt("Gramer", 0);
  p.setInt("Math", 0);
  p.setInt("Physics", 3);
  enter(0);
  EXPECT_EQ(p.getInt("GeranelKnowledge"), 4);
  EXPECT_EQ(p.getInt("Gramer"), 4);
  EXPECT_EQ(p.getInt("Math"), 1);
  EXPECT_EQ(p.getInt("Physics"), 3);
  EXPECT_EQ(p.getInt("computer"), 1);
}

TEST_F(PupilScreen, OutfitTexturesFollowTheIndexRuleAndThePupilWearsThem) {
  enter(0);
  auto* outfit = object("gameplay")->getComponent<game::PlayerOutfit>();
  // A reference to the run's shared material, so each check below sees the texture set by the
  // latest click.
  auto& material = *engine->service<game::FrontEndRun>().pupilMaterial;
  auto* pupil = object("Pupil0")->getComponent<eng::ModelInstance>();
  ASSERT_TRUE(pupil && pupil->model) << "the pupil is a model";
  // A missing node counts as not worn. The check that follows proves the starting nodes exist, so
  // a later "not worn" for them means they were switched off.
  auto wears = [&](const char* node) { return pupil->node(node) && pupil->node(node)->activeSelf(); };
  EXPECT_TRUE(wears("Cloth_0") && wears("Hair_0") && wears("Shoes_0"));
  // The rows depend on each other, since a texture's number combines the new choice with the two
  // other parts. It is odd for variant 1 and even for variant 0: Hair5 is hair 1 worn with cloth 1
  // and shoes 0. Rows without a texture only switch panels so that the next button can be clicked.
  struct Step {
    const char* button;
    const char* texture;
    const char* shows;   // the variant node now worn
    const char* hidden;  // its pair, now off
  } steps[] = {
      {"clothschange1", "PupilCloth1", "Cloth_1", "Cloth_0"},  // shoes 0, hair 0
      {"gadgetpanelsOnOff1", nullptr, nullptr, nullptr},
      {"hairchange1", "PupilHair5", "Hair_1", "Hair_0"},  // shoes 0, cloth 1: 2*(2*1+0)+1
      {"gadgetpanelsOnOff2", nullptr, nullptr, nullptr},
      {"shoeschange1", "PupilShoes3", "Shoes_1", "Shoes_0"},  // cloth 1, hair 1: 2*(0+1)+1
      {"gadgetpanelsOnOff0", nullptr, nullptr, nullptr},
      {"clothschange0", "PupilCloth2", "Cloth_0", "Cloth_1"},  // shoes 1, hair 1: 2*(2*0+1)+0
  };
  for (const Step& s : steps) {
    ASSERT_TRUE(click(s.button)) << s.button;
    engine->runFrames(1);  // the model is dressed at the end of the frame
    if (s.texture) {
      EXPECT_EQ(material.mainTexture, s.texture) << s.button;
      EXPECT_TRUE(wears(s.shows)) << s.button;
      EXPECT_FALSE(wears(s.hidden)) << s.button;
    }
  }
  EXPECT_TRUE(wears("Hair_1") && wears("Shoes_1")) << "the other parts stay as chosen";
  // Called directly with a value no button here sends; the choice made earlier must stay.
  outfit->hairchange(2);
  EXPECT_EQ(outfit->hair, 1) << "only 0 and 1 are outfits";
  EXPECT_TRUE(visible("playlevel"));
}

// The two checks, at 0.4 and 0.6 seconds, lie on either side of the delay, so neither an instant
// change nor a much later one passes.
TEST_F(PupilScreen, PlayLoadsTheLevelSelectionHalfASecondLater) {
  enter(0);
  ASSERT_TRUE(click("playlevel"));
  runSeconds(0.4);
  EXPECT_EQ(sceneName(), scenes::kPlayerSelection);
  runSeconds(0.2);
  EXPECT_EQ(sceneName(), scenes::kLevelSelection);
  EXPECT_EQ(engine->prefs().getInt("Loadsecondpanel"), 1);
}

class ClassScene : public FrontEndTest {};

// A shown CheckPanel marks a locked class. Reset locks class 5, and opening the scene again writes
// 1 to all twelve keys and hides their panels, so a reset does not last beyond the visit.
TEST_F(ClassScene, EveryClassIsOpenAtStartEvenAfterAnEarlierReset) {
  open(scenes::kClassSelection);
  ASSERT_NE(object("ClassSelection"), nullptr);
  object("ClassSelection")->getComponent<game::ClassSelection>()->Reset();
  EXPECT_EQ(engine->prefs().getInt("Class5"), 0);
  EXPECT_TRUE(object("CheckPanel5")->activeSelf());
  open(scenes::kClassSelection);
  for (int n = 1; n <= 12; ++n) {
    EXPECT_EQ(engine->prefs().getInt("Class" + std::to_string(n)), 1) << n;
    EXPECT_FALSE(object("CheckPanel" + std::to_string(n))->activeSelf()) << n;
  }
}

// Here the exact price is not enough, unlike for a pupil: 500 coins lead to the video offer, and
// 501 to the coin offer, which takes 500 and leaves 1.
TEST_F(ClassScene, TheCoinOfferNeedsMoreThanTheClassPrice) {
  struct Case {
    int coins;
    bool coinOffer;
  } cases[] = {{500, false}, {501, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    engine->prefs().setInt("TotalScore", c.coins);
    open(scenes::kClassSelection);
    auto* cs = object("ClassSelection")->getComponent<game::ClassSelection>();
    cs->CheckPanel(5);
    EXPECT_EQ(object("CanvasUnlock")->activeSelf(), c.coinOffer);
    EXPECT_EQ(object("CanvasWatchvideo")->activeSelf(), !c.coinOffer);
    if (!c.coinOffer) continue;
    cs->UnlockScore();
    EXPECT_EQ(engine->prefs().getInt("TotalScore"), 1);
    EXPECT_EQ(text("ShowScore"), "1");
  }
}

// Runs without the fixture or a built scene, so the bar's image is created and linked by hand. The
// limit is strict: 0.8 is shown as it is, and only a value above it, such as 0.85, fills the bar.
TEST(LoadingBar, ProgressAboveEightTenthsShowsFull) {
  eng::Engine engine;
  auto* loader = engine.scene().create("loadingscene")->addComponent<game::loadingscene>();
  auto* bar = engine.scene().create("bar")->addComponent<eng::Image>();
  loader->loadingBarFiller = bar->ref<eng::Image>();
  struct Case {
    float progress, shown;
  } cases[] = {{0.85f, 1}, {0.5f, 0.5f}, {0.8f, 0.8f}, {0, 0}};
  for (const Case& c : cases) {
    loader->showProgress(c.progress);
    EXPECT_FLOAT_EQ(bar->fillAmount(), c.shown) << c.progress;
  }
}

// Nothing is clicked: the loading scene moves on to the level by itself within half a second.
TEST_F(PupilScreen, LoadingBringsUpTheLevelSceneAndReportsIt) {
  open(scenes::kLoading);
  runSeconds(0.5);
  EXPECT_EQ(sceneName(), scenes::kLevel);
  EXPECT_TRUE(engine->log().contains("Loading complete"));
}

}  // namespace
}  // namespace fe
