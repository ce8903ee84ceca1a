// [player] The pupil's controls step aside while a lesson panel is up.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "player/PanelControlsGuard.h"

namespace {

// Runs the guard on a bare engine with one controls object and two panels. Each test shows or
// hides panels, runs a frame so that the guard can react, and reads whether the controls are
// active.
struct Guard : ::testing::Test {
  eng::Engine engine;
  eng::GameObject* controls = engine.scene().create("PupilControls");
  eng::GameObject* quiz = engine.scene().create("MultipleChoicePanel");
  eng::GameObject* guess = engine.scene().create("AnimalGuessPanel");
  Guard() {
    quiz->setActive(false);
    guess->setActive(false);
    // The guard sits on an object of its own, so hiding the controls does not switch it off as
    // well.
    auto* g = engine.scene().create("Director")->addComponent<game::PanelControlsGuard>();
    g->controls = controls->ref();
    g->panels = {quiz->ref(), guess->ref()};
    engine.runFrames(1);
  }
};

}  // namespace

TEST_F(Guard, HidesTheControlsWhileAnyPanelIsUpAndBringsThemBack) {
  EXPECT_TRUE(controls->activeSelf());
  quiz->setActive(true);
  engine.runFrames(1);
  EXPECT_FALSE(controls->activeSelf());
  // One panel opens and the other closes within the same frame, so the guard never sees a moment
  // without a panel.
  guess->setActive(true);
  quiz->setActive(false);
  engine.runFrames(1);
  EXPECT_FALSE(controls->activeSelf()) << "one panel still up";
  guess->setActive(false);
  engine.runFrames(1);
  EXPECT_TRUE(controls->activeSelf());
}

TEST_F(Guard, ControlsHiddenByTheGameStayHidden) {
  controls->setActive(false);  // e.g. the rider's controls took over
  quiz->setActive(true);
  engine.runFrames(1);
  quiz->setActive(false);
  engine.runFrames(1);
  EXPECT_FALSE(controls->activeSelf()) << "the guard shows only what it hid";
}

TEST_F(Guard, WorksWhileTheWorldIsPaused) {
  // Panels may open while time stands still, so the guard must work per frame and not by elapsed
  // game time.
  engine.time().setTimeScale(0);
  quiz->setActive(true);
  engine.runFrames(1);
  EXPECT_FALSE(controls->activeSelf());
}
