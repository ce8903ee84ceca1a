// [ui] What the screen shows, read as a player would: dump lines, visible texts and
// buttons, and finding a button by name.
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace eng;
using eng::test::UiFixture;

using Strings = std::vector<std::string>;

namespace {

// A HUD with a score and a pause button, a hidden game-over panel, a switched-off
// canvas, and a plain 3D object that is no UI at all.
struct Screen : UiFixture {
  // Members are initialised from top to bottom, so a parent has to be declared before the elements
  // that hang from it. The order also fixes the hierarchy that the expected lists follow: HUD
  // first, then MenuCanvas.
  GameObject* hud = canvas("HUD");
  GameObject* score = text(hud, "ScoreText", "00120");
  Button* pause = button(hud, "Pause", {1, 0}, {0, 0}, {80, 80});
  GameObject* panel = element(hud, "GameOverPanel", {.5f, .5f}, {0, 0}, {600, 400});
  Button* restart = button(panel, "Restart", {.5f, 1}, {0, -20}, {200, 60});
  GameObject* menu = canvas("MenuCanvas");
  Button* play = button(menu, "Play", {.5f, .5f}, {0, 0}, {200, 60});
  GameObject* world = scene.create("Cube");

  // An element of fixed size at the parent's top-left corner, carrying a Text.
  GameObject* text(GameObject* parent, const std::string& name, const std::string& value) {
    GameObject* o = element(parent, name, {0, 0}, {0, 0}, {300, 60});
    o->addComponent<Text>(value);
    return o;
  }

  // Hides things in two different ways once the tree is built: the panel's object is inactive,
  // while the menu's object stays active and just its Canvas component is disabled. The cube gets
  // a Text that must not show up, as no canvas is above it.
  void SetUp() override {
    world->addComponent<Text>("not on a canvas");
    panel->setActive(false);
    menu->getComponent<Canvas>()->setEnabled(false);
  }
};

}  // namespace

TEST_F(Screen, DumpListsOnlyVisibleTextsAndButtons) {
  // "text" is followed by two spaces, which lines its names up with those after "button".
  EXPECT_EQ(ui.dump(scene), (Strings{"text  ScoreText \"00120\"", "button Pause [interactable]"}));
}

TEST_F(Screen, DumpFollowsWhatIsSwitchedOn) {
  panel->setActive(true);
  // A greyed button keeps its line; just the state in brackets changes.
  pause->interactable = false;
  score->getComponent<Text>()->text = "00140";
  EXPECT_EQ(ui.dump(scene), (Strings{"text  ScoreText \"00140\"", "button Pause [not interactable]",
                                     "button Restart [interactable]"}));
  // The panel hangs from the HUD, so Restart goes with it although the panel itself is still on.
  hud->setActive(false);
  menu->getComponent<Canvas>()->setEnabled(true);
  EXPECT_EQ(ui.dump(scene), Strings{"button Play [interactable]"});
}

TEST_F(Screen, DumpSkipsDisabledTextsAndNestedDisabledCanvases) {
  score->getComponent<Text>()->setEnabled(false);
  GameObject* nested = element(hud, "Tutorial", {0, 0}, {0, 0}, {10, 10});
  // The HUD's canvas is on, but the nearer disabled one is enough to hide Hint.
  nested->addComponent<Canvas>()->setEnabled(false);
  text(nested, "Hint", "Tap the board");
  EXPECT_EQ(ui.dump(scene), Strings{"button Pause [interactable]"});
}

TEST_F(Screen, DumpKeepsEachElementOnOneLine) {
  // A quote, a line break and a backslash would each make a dump line ambiguous. They come out as
  // \", \n and \\, so the text stays on one line.
  score->getComponent<Text>()->text = "Say \"hi\"\nto C:\\";
  EXPECT_EQ(ui.dump(scene).front(), "text  ScoreText \"Say \\\"hi\\\"\\nto C:\\\\\"");
}

TEST_F(Screen, DumpShowsTogglesAndSliders) {
  GameObject* music = element(hud, "Music", {0, 0}, {0, 0}, {10, 10});
  music->addComponent<Toggle>()->setIsOn(true);
  GameObject* bar = element(hud, "LoadingBar", {0, 0}, {0, 0}, {10, 10});
  Slider* s = bar->addComponent<Slider>();
  s->setValue(0.5f);
  s->interactable = false;
  Strings lines = ui.dump(scene);
  // The score and the pause button come first, so the new elements are at 2 and 3; the size is
  // asserted before those are read.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2], "toggle Music [on] [interactable]");
  EXPECT_EQ(lines[3], "slider LoadingBar 0.5 [not interactable]");
}

TEST_F(Screen, VisibleTextsAndButtonsInHierarchyOrder) {
  panel->setActive(true);
  restart->interactable = false;
  std::vector<Text*> texts = ui.visibleTexts(scene);
  // Switching the panel on adds a button but no text, so the score is still alone.
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text, "00120");
  EXPECT_EQ(ui.visibleButtons(scene), (std::vector<Button*>{pause, restart}))
      << "greyed buttons are seen too";
}

TEST_F(Screen, FindButtonSeesOnlyVisibleOnes) {
  EXPECT_EQ(ui.findButton(scene, "Pause"), pause);
  EXPECT_EQ(ui.findButton(scene, "Restart"), nullptr) << "its panel is off";
  EXPECT_EQ(ui.findButton(scene, "Play"), nullptr) << "its canvas is disabled";
  EXPECT_EQ(ui.findButton(scene, "ScoreText"), nullptr) << "not a button";
  panel->setActive(true);
  EXPECT_EQ(ui.findButton(scene, "Restart"), restart);
}

TEST_F(Screen, SameNameFindsTheVisibleOne) {
  // A second "Pause" under the panel. With both hidden the search must return null; with the panel
  // on it must skip the first and return this one.
  Button* hiddenPause = button(panel, "Pause", {0, 0}, {0, 0}, {10, 10});
  pause->gameObject().setActive(false);
  EXPECT_EQ(ui.findButton(scene, "Pause"), nullptr);
  panel->setActive(true);
  EXPECT_EQ(ui.findButton(scene, "Pause"), hiddenPause);
}

TEST_F(Screen, ClickingAFoundButtonAtItsCentreClicksIt) {
  panel->setActive(true);
  Button* b = ui.findButton(scene, "Restart");
  ASSERT_NE(b, nullptr);
  // Goes through screen coordinates instead of calling the button, so layout and hit testing have
  // to agree with what findButton returned.
  ui.clickAt(ui.screenCenter(*b->getComponent<RectTransform>()));
  EXPECT_EQ(clicks, Strings{"Restart"});
}

TEST_F(Screen, VisibilityNeedsACanvasAndEveryCanvasAboveOn) {
  // The four cases: an active canvas above, an inactive parent, a disabled canvas, and no canvas
  // above at all.
  EXPECT_TRUE(ui.isVisible(*score));
  EXPECT_FALSE(ui.isVisible(restart->gameObject()));
  EXPECT_FALSE(ui.isVisible(play->gameObject()));
  EXPECT_FALSE(ui.isVisible(*world)) << "not under a canvas";
}
