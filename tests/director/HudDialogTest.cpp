// [director] The HUD dialogs: info box, info panel, notify strip, eat, the quiz hint
// overlay and the start countdown of the bicycle race.

#include "DirectorFixture.h"
#include "director/CanvasScript.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/platform/Advertising.h"
#include "engine/ui/Image.h"

namespace game::test {
namespace {

class HudDialogs : public DirectorTest {};

// The banner is tied to the box: it is visible after showInfoBox and gone once OK closes it.
// Calling showInfoBox while the box is open replaces its text.
TEST_F(HudDialogs, InfoBoxShowsTheStatementAndRequestsABanner) {
  load(5);
  EXPECT_TRUE(shown("infoBox"));
  EXPECT_EQ(textOf("InfoText"), "Statement 5");
  qm->showInfoBox("Another", 3);
  EXPECT_EQ(textOf("InfoText"), "Another");
  EXPECT_TRUE(engine->service<eng::Advertising>().bannerVisible());
  ASSERT_TRUE(click("infoBoxOk"));
  EXPECT_FALSE(shown("infoBox"));
  EXPECT_FALSE(engine->service<eng::Advertising>().bannerVisible());
}

// While the panel is open the board's tag is "Nothing"; closing gives board and table their own
// tags again and brings back the two HUD buttons that opening had hidden.
TEST_F(HudDialogs, InfoPanelShowsTheStatementAndClosingRetagsBoardAndTable) {
  startPlay(7);
  qm->ControlsOn();
  frames(1);
  ASSERT_TRUE(click("info"));
  EXPECT_TRUE(shown("questInfoPanel"));
  EXPECT_EQ(textOf("QuestInfoText"), "Statement 7");
  EXPECT_FALSE(shown("Pause"));
  EXPECT_FALSE(shown("info"));
  EXPECT_EQ(qm->WhiteBoard->tag(), "Nothing");
  EXPECT_DOUBLE_EQ(timeScale(), 1.0) << "the world keeps running while the panel is open";
  ASSERT_TRUE(click("CloseInfoPanel"));
  EXPECT_FALSE(shown("questInfoPanel"));
  EXPECT_EQ(qm->WhiteBoard->tag(), "MultipleChoice");
  EXPECT_EQ(qm->Table->tag(), "Table");
  EXPECT_TRUE(shown("Pause"));
  EXPECT_TRUE(shown("info"));
}

// The second call, one second in, must not extend the wait: the strip is still open at 1.9 seconds
// and closed at 2.1, counted from the first call. The last two seconds run past 3.0, when the
// second call's own delay ends, to show it does not disturb the closed strip.
TEST_F(HudDialogs, NotifyPanelClosesTwoSecondsAfterTheCallAndStaysClosed) {
  startPlay(5);
  qm->NotifyPanel->setActive(true);
  qm->NotifyText->text = "Welcome";
  qm->NotifyPanelOff();
  seconds(1.0);
  qm->NotifyPanelOff();
  seconds(0.9);
  EXPECT_TRUE(shown("NotifyPanel"));
  seconds(0.2);
  EXPECT_FALSE(shown("NotifyPanel"));
  EXPECT_EQ(qm->NotifyText->text, "");
  seconds(2);
  EXPECT_FALSE(shown("NotifyPanel"));
}

// The level is loaded twice because the controller is added while the scene is built, so setting
// the flag has no effect on a scene that already exists.
TEST_F(HudDialogs, EatButtonNeedsAnInputController) {
  load(8);
  qm->showEat();
  EXPECT_FALSE(qm->Eat->activeSelf());
  withController_ = true;
  load(8);
  qm->showEat();
  EXPECT_TRUE(qm->Eat->activeSelf());
  EXPECT_TRUE(controller->eats);
  qm->hideEat();
  EXPECT_FALSE(qm->Eat->activeSelf());
}

// Five accepted bites bring the bar down to about 0, compared with a tolerance because of float
// rounding. The sixth call is refused, hides the button and puts the progress back to 1.
TEST(EatBar, AFullBarGivesFiveBitesThenRefills) {
  eng::Engine engine;
  engine.scenes().registerScene("S", [](eng::Scene&) {});
  engine.scenes().loadNow("S");
  eng::GameObject* obj = engine.scene().create("HUD");
  auto* cs = obj->addComponent<CanvasScript>();
  eng::GameObject* eat = engine.scene().create("Eat");
  cs->Eat = eat->ref();
  cs->EatBAR = eat->addComponent<eng::Image>()->ref<eng::Image>();
  for (int bite = 1; bite <= 5; ++bite) {
    EXPECT_TRUE(cs->Eatbar()) << "bite " << bite;
    EXPECT_TRUE(cs->allowEat);
  }
  EXPECT_NEAR(cs->EatBAR->fillAmount(), 0.0f, 1e-5);
  EXPECT_FALSE(cs->Eatbar());
  EXPECT_FALSE(cs->allowEat);
  EXPECT_FALSE(eat->activeSelf());
  EXPECT_FLOAT_EQ(cs->eatProgress, 1.0f);
}

// The stored "question" pref outlasts the second load, which is what marks the hint as seen. The
// overlay is switched on by hand there, so that finding it off proves the call hid it.
TEST_F(HudDialogs, QuizHintOverlayShowsOnlyTheFirstTime) {
  load(5);
  qm->questiontutorialfunction();
  EXPECT_TRUE(qm->questiontutorial->activeSelf());
  EXPECT_EQ(pref("question"), 1);
  load(7);
  qm->questiontutorial->setActive(true);
  qm->questiontutorialfunction();
  EXPECT_FALSE(qm->questiontutorial->activeSelf());
}

// The display has one entry more than countdownTime because "GO" follows the numbers, and the race
// starts a second after the last entry is checked: 3 gives four entries and a start at 5 seconds,
// 0 gives one entry and a start at 2.
struct CountdownCase {
  int countdownTime;
  std::vector<std::string> displayEachSecond;  // read just after each whole second
  double raceStartsAfter;
};

TEST_F(HudDialogs, StartCountdownReadsDownToGoAndThenStartsTheRace) {
  const CountdownCase cases[] = {{3, {"3", "2", "1", "GO"}, 5}, {0, {"GO"}, 2}};
  for (const auto& c : cases) {
    load(20);
    qm->countdownTime = c.countdownTime;
    ASSERT_TRUE(click("infoBoxOk"));
    const double clicked = engine->time().time();
    EXPECT_FALSE(qm->KeepTimming);
    for (size_t i = 0; i < c.displayEachSecond.size(); ++i) {
      // Runs up to a fixed moment counted from the click, not for a fixed length, so frame
      // rounding does not add up over the steps. The extra 0.05 puts the reading just past the
      // change of each second.
      seconds(clicked + double(i + 1) + 0.05 - engine->time().time());
      EXPECT_EQ(qm->countdownDisplay->text, c.displayEachSecond[i]) << c.countdownTime << " at " << i + 1;
      EXPECT_FALSE(bike->moving);
    }
    seconds(clicked + c.raceStartsAfter + 0.05 - engine->time().time());
    EXPECT_TRUE(bike->moving) << c.countdownTime;
    EXPECT_TRUE(qm->KeepTimming);
    EXPECT_TRUE(qm->Bikecontrolls->activeSelf());
    EXPECT_TRUE(qm->TimerBar->activeSelf());
    EXPECT_FALSE(qm->countdownDisplay->gameObject().activeSelf());
    // The clock was held during the countdown, so the time left is sampled after the start and
    // must have dropped a second later.
    const float t = qm->Timeleft;
    seconds(1);
    EXPECT_LT(qm->Timeleft, t);
  }
}

}  // namespace
}  // namespace game::test
