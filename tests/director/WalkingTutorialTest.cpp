// [director] The HUD's walking tutorial and the new-quest and time-up dialogs.

#include "DirectorFixture.h"
#include "director/CanvasScript.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"

namespace game::test {
namespace {

// Drives the HUD script through its dialogs and checks which parts are visible, what the dialog
// says and whether time runs. build() loads level 3 and wires a HUD by hand; a step then waits,
// shows its dialog and stops time until closeDialog starts the next one. The progress number lives
// in the controller, while the permission to start is a stored pref.
class WalkingTutorial : public DirectorTest {
 protected:
  // The pref and the controller flag are set before load, so that they are in place when the scene
  // comes up. Pass access as true to let the tutorial begin on the first frame.
  void build(bool access) {
    if (access) engine->prefs().setString("tutorialAccess", "true");
    withController_ = true;
    load(3);
    controller->tutorial = true;
    eng::GameObject* hud = engine->scene().create("TutorialHud");
    cs = hud->addComponent<CanvasScript>();
    auto make = [&](const char* name) { return engine->scene().create(name, hud)->ref(); };
    cs->health = make("health");
    cs->minimap = make("minimap");
    cs->panel = make("tpanel");
    cs->notifier = make("notifier");
    cs->notifier->addComponent<eng::Text>();
    cs->infoButton = make("infoButton");
    cs->DialogBox = make("DialogBox");
    cs->showText = cs->DialogBox->addComponent<eng::Text>()->ref<eng::Text>();
    // Numbered texts let the tests tell from the dialog which step is showing.
    for (int i = 0; i < 8; ++i) cs->dialogs[size_t(i)] = "line " + std::to_string(i);
    cs->playerList[0] = qm->playerList[0];
    if (!access) frames(1);  // let it start; with access the first frame begins the tutorial
  }
  CanvasScript* cs = nullptr;
};

TEST_F(WalkingTutorial, NeverStartsWithoutTheAccessKey) {
  build(false);
  seconds(5);
  EXPECT_EQ(controller->tutorialprogress, 0);
  EXPECT_TRUE(cs->health->activeSelf());
}

TEST_F(WalkingTutorial, StepsRevealTheHudOneByOneAndEndByLevelZero) {
  build(true);
  // The first frame begins step 1 and hides the HUD parts, which the later steps bring back one at
  // a time.
  frames(1);
  EXPECT_EQ(controller->tutorialprogress, 1);
  EXPECT_FALSE(cs->health->activeSelf());
  EXPECT_FALSE(cs->infoButton->activeSelf());
  // The waits in this test run slightly past the delay of the step, here 2 s, because the dialog
  // opens at the end of it.
  seconds(2.1);
  EXPECT_TRUE(cs->health->activeSelf());
  EXPECT_TRUE(cs->DialogBox->activeSelf());
  EXPECT_EQ(cs->showText->text, "line 0");
  EXPECT_DOUBLE_EQ(timeScale(), 0.0);

  // closeDialog does two things: it sets time going again and starts the next step. Leaving one
  // out would stall the rest of the sequence.
  cs->closeDialog();  // step 2: minimap
  EXPECT_FALSE(cs->DialogBox->activeSelf());
  EXPECT_DOUBLE_EQ(timeScale(), 1.0);
  seconds(1.1);
  EXPECT_TRUE(cs->minimap->activeSelf());
  EXPECT_EQ(cs->showText->text, "line 1");

  cs->closeDialog();  // step 3: notifier text
  seconds(3.1);
  EXPECT_EQ(cs->notifier->getComponent<eng::Text>()->text, CanvasScript::kNotifierLine);
  EXPECT_EQ(cs->showText->text, "line 2");

  cs->closeDialog();  // step 4: panel
  seconds(1.1);
  EXPECT_TRUE(cs->panel->activeSelf());
  cs->closeDialog();  // step 5: info button
  seconds(2.1);
  EXPECT_TRUE(cs->infoButton->activeSelf());
  cs->closeDialog();  // 6
  seconds(0.6);
  cs->closeDialog();  // 7
  seconds(0.6);
  EXPECT_EQ(cs->showText->text, "line 6");
  // Any value other than 0 would do; it makes the reset at the end of the tutorial visible.
  qm->questId = 9;
  cs->closeDialog();  // 8: done
  // Storing "false" is what keeps the tutorial from starting again at a later load.
  EXPECT_EQ(engine->prefs().getString("tutorialAccess"), "false");
  EXPECT_EQ(qm->questId, 0);
  seconds(3);
  EXPECT_EQ(controller->tutorialprogress, 8) << "it never restarts";
}

TEST_F(WalkingTutorial, NewQuestDialogStopsTheWorldUntilClosed) {
  build(false);
  cs->StartNewQuest(true);
  EXPECT_FALSE(qm->startok);
  EXPECT_TRUE(cs->DialogBox->activeSelf());
  EXPECT_EQ(cs->showText->text, CanvasScript::kNewQuestLine);
  EXPECT_DOUBLE_EQ(timeScale(), 0.0);
  cs->closeDialog();
  EXPECT_FALSE(cs->DialogBox->activeSelf());
  EXPECT_DOUBLE_EQ(timeScale(), 1.0);
  // Closing this dialog marks the tutorial as done instead of moving on to a step of it.
  EXPECT_EQ(controller->tutorialprogress, CanvasScript::kTutorialDone);
  frames(1);
  EXPECT_TRUE(qm->startok) << "the director sets it again every frame";
}

TEST_F(WalkingTutorial, TimeUpDialogClosesBackToPlay) {
  build(false);
  // Time is stopped by hand here so that the return to 1 can be put down to closeDialog.
  engine->time().setTimeScale(0);
  cs->TimeUpStartAgain();
  EXPECT_EQ(cs->showText->text, CanvasScript::kTimeUpLine);
  cs->closeDialog();
  EXPECT_FALSE(cs->DialogBox->activeSelf());
  EXPECT_FALSE(cs->StartAgain);
  EXPECT_DOUBLE_EQ(timeScale(), 1.0);
}

}  // namespace
}  // namespace game::test
