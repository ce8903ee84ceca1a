// [ui] The UI registry behind the screen questions: what findButton, visibleButtons
// and visibleTexts answer must be what a walk of the whole hierarchy finds, through
// every way an element comes, goes, hides or moves; and the change stamp moves with
// each change on screen and stays put on frames where nothing changed.
#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/ExactComponent.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiRegistry.h"
#include "tests/support/CaseNames.h"

using namespace eng;
using eng::test::UiFixture;

namespace {

using Names = std::vector<std::string>;

// The answers by a walk of every object, as the screen questions gave them before
// the registry.
Names walkedButtons(const Scene& scene) {
  // Adds the object's name once for each Button it holds, whether enabled or not, since a disabled
  // button is still shown. There is no visibility test here: hidden objects are expected to be
  // missing from hierarchyOrder.
  Names out;
  for (GameObject* o : UiQuery::hierarchyOrder(scene))
    out.insert(out.end(), o->getComponents<Button>().size(), o->name());
  return out;
}

Names walkedTexts(const Scene& scene) {
  // Unlike a button, a disabled Text is not seen, so it is left out here. The words are part of
  // the entry, which lets a stale text show up as a difference.
  Names out;
  for (GameObject* o : UiQuery::hierarchyOrder(scene))
    for (Text* t : o->getComponents<Text>())
      if (t->enabled()) out.push_back(o->name() + "=" + t->text);
  return out;
}

Names shownButtons(const Scene& scene) {
  // Produces the same form as walkedButtons, so the two lists can be compared directly, order
  // included.
  Names out;
  for (Button* b : UiSystem::visibleButtons(scene)) out.push_back(b->gameObject().name());
  return out;
}

Names shownTexts(const Scene& scene) {
  // The same "name=words" form as walkedTexts.
  Names out;
  for (Text* t : UiSystem::visibleTexts(scene)) out.push_back(t->gameObject().name() + "=" + t->text);
  return out;
}

// Two canvases; a panel of two buttons with labels on the first, a button and a
// text on the second, and one object outside any canvas.
struct UiScreen : UiFixture {
  // Initialised in this order: canvases, the panel, the buttons, then the labels that hang from
  // the buttons. Menu is made before Hud, so its elements come first in hierarchy order.
  GameObject* menu = canvas("Menu");
  GameObject* hud = canvas("Hud");
  GameObject* panel = element(menu, "Panel", {.5f, .5f}, {}, {400, 300});
  Button* play = button(panel, "Play", {.5f, .5f}, {0, -60}, {200, 80});
  Button* quit = button(panel, "Quit", {.5f, .5f}, {0, 60}, {200, 80});
  Button* pause = button(hud, "Pause", {1, 0}, {-60, 60}, {80, 80});
  GameObject* outside = scene.create("Outside");
  Text* playLabel = label(play->gameObject(), "PlayLabel", "Play");
  Text* quitLabel = label(quit->gameObject(), "QuitLabel", "Quit");
  Text* score = label(*hud, "Score", "0");

  Text* label(GameObject& parent, const std::string& name, const std::string& words) {
    return element(&parent, name, {.5f, .5f}, {}, {100, 40})->addComponent<Text>(words);
  }

  // Compares the registry's answers with the walk, then looks up each walked name. The lookup is
  // checked by name and not by pointer, because two buttons may share a name and the first one is
  // returned.
  void expectAsWalked(const std::string& after) {
    const Scene& s = engine.scene();
    EXPECT_EQ(shownButtons(s), walkedButtons(s)) << after;
    EXPECT_EQ(shownTexts(s), walkedTexts(s)) << after;
    for (const std::string& name : walkedButtons(s)) {
      Button* b = UiSystem::findButton(s, name);
      // A failure leaves this helper alone; the calling test goes on.
      ASSERT_NE(b, nullptr) << name << " after " << after;
      EXPECT_EQ(b->gameObject().name(), name) << after;
    }
  }

  // Asks for the engine's current scene at each call, so after a scene load it is the stamp of the
  // new one.
  uint64_t stamp() { return engine.service<UiRegistry>().stamp(engine.scene()); }
};

// One named way to alter a UiScreen. The name serves in failure messages, and apply may run frames
// of its own when the change needs several steps.
struct Change {
  const char* name;
  std::function<void(UiScreen&)> apply;
};
// Found by GoogleTest through the argument type; without it, a failing case would be printed as
// raw bytes.
void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

// Every way the screen changes; each case also says what it expects afterwards.
const Change kChanges[] = {
    {"a button made after start",
     [](UiScreen& s) {
       s.button(s.panel, "Help", {0, 0}, {}, {50, 50});
     }},
    {"a panel switched off", [](UiScreen& s) { s.panel->setActive(false); }},
    {"a panel switched off and on again",
     [](UiScreen& s) {
       s.panel->setActive(false);
       // The frame in between gives the registry a chance to take in the switched-off state, so
       // coming back is tested as a change of its own.
       s.frames(1);
       s.panel->setActive(true);
     }},
    {"a canvas disabled", [](UiScreen& s) { s.menu->getComponent<Canvas>()->setEnabled(false); }},
    {"a button component disabled (still shown, not interactable)",
     [](UiScreen& s) { s.quit->setEnabled(false); }},
    {"a disabled button's panel switched off",
     [](UiScreen& s) {
       // Two changes a frame apart: the button is first disabled but still shown, and then hidden
       // through its parent.
       s.quit->setEnabled(false);
       s.frames(1);
       s.panel->setActive(false);
     }},
    {"a text disabled", [](UiScreen& s) { s.score->setEnabled(false); }},
    {"a button destroyed (gone at once)", [](UiScreen& s) { s.scene.destroy(&s.play->gameObject()); }},
    {"a button destroyed, frame over",
     [](UiScreen& s) {
       // The case above checks the answers in the same frame as the destroy; this one does so
       // after the frame has ended.
       s.scene.destroy(&s.play->gameObject());
       s.frames(1);
     }},
    {"a disabled button destroyed",
     [](UiScreen& s) {
       // The button is already disabled for a frame when it is destroyed, so its removal must not
       // depend on its being enabled.
       s.quit->setEnabled(false);
       s.frames(1);
       s.scene.destroy(&s.quit->gameObject());
     }},
    {"a button component destroyed", [](UiScreen& s) { s.scene.destroyComponent(s.pause); }},
    {"a button moved out of every canvas", [](UiScreen& s) { s.quit->gameObject().setParent(s.outside); }},
    {"a button moved to the other canvas", [](UiScreen& s) { s.play->gameObject().setParent(s.hud); }},
    {"a button moved in front of its sibling",
     [](UiScreen& s) {
       // Out and back in: the parent ends up the same, so just the place among the siblings can
       // differ.
       s.play->gameObject().setParent(s.outside);
       s.play->gameObject().setParent(s.panel);
     }},
    {"a button renamed", [](UiScreen& s) { s.quit->gameObject().setName("Leave"); }},
    {"a label's parent renamed", [](UiScreen& s) { s.play->gameObject().setName("Start"); }},
    {"a text re-texted", [](UiScreen& s) { s.score->text = "10"; }},
    {"a button made under a switched-off panel",
     [](UiScreen& s) {
       // The button is made while its parent is hidden and lives through a frame before it is
       // first shown, so the registry must know about it by then.
       s.panel->setActive(false);
       s.frames(1);
       s.button(s.panel, "Later", {0, 0}, {}, {50, 50});
       s.frames(1);
       s.panel->setActive(true);
     }},
    {"a canvas made inside a panel and disabled",
     [](UiScreen& s) {
       GameObject* inner = s.element(s.panel, "Inner", {.5f, .5f}, {}, {100, 100});
       inner->addComponent<Canvas>();
       s.button(inner, "Deep", {0, 0}, {}, {20, 20});
       // The nested canvas is enabled for a frame, so Deep has been visible before it has to
       // disappear.
       s.frames(1);
       inner->getComponent<Canvas>()->setEnabled(false);
     }},
};

struct AnswersAsWalked : UiScreen, ::testing::WithParamInterface<Change> {};

}  // namespace

TEST_P(AnswersAsWalked, AfterTheChange) {
  // Lets the newly built screen settle, so that the first comparison starts from a known good
  // state.
  frames(1);
  expectAsWalked("start");
  GetParam().apply(*this);
  // Checked at once, with no frame run after the change, and again a frame later: the answers have
  // to be right within the frame as well as after it.
  expectAsWalked(GetParam().name);
  frames(1);
  expectAsWalked(std::string(GetParam().name) + ", a frame later");
}

INSTANTIATE_TEST_SUITE_P(Registry, AnswersAsWalked, ::testing::ValuesIn(kChanges), qtest::ByName{});

namespace {
// Has its own fixture type, so that it can be given more changes than AnswersAsWalked.
struct StampMoves : UiScreen, ::testing::WithParamInterface<Change> {};
}  // namespace

TEST_P(StampMoves, WithTheChange) {
  // Without this frame, the building of the screen could move the stamp and hide a change that
  // does not.
  frames(1);
  const uint64_t before = stamp();
  GetParam().apply(*this);
  // No frame is run after the change, so the stamp must move straight away. It must differ even if
  // the screen ends up looking the same, as with the panel switched off and on again.
  EXPECT_NE(stamp(), before) << GetParam().name;
}

// Changes to what an element shows or accepts. Most of them leave the lists of names as they are,
// so the stamp is what tells them apart.
const Change kContentChanges[] = {
    {"a text re-texted", [](UiScreen& s) { s.score->text = "10"; }},
    {"a text re-coloured", [](UiScreen& s) { s.score->color = Color::white(); }},
    {"a button made not interactable", [](UiScreen& s) { s.play->interactable = false; }},
    {"a button component disabled", [](UiScreen& s) { s.play->setEnabled(false); }},
};

// Both tables run through the same test. The prefixes Registry and Content keep the names
// distinct, which the re-texted case needs because it is in both.
INSTANTIATE_TEST_SUITE_P(Registry, StampMoves, ::testing::ValuesIn(kChanges), qtest::ByName{});
INSTANTIATE_TEST_SUITE_P(Content, StampMoves, ::testing::ValuesIn(kContentChanges), qtest::ByName{});

TEST_F(UiScreen, StampStaysOnFramesWhereNothingChanged) {
  frames(1);
  const uint64_t first = stamp();
  // Frames alone must not move the stamp, or it could not be used to tell that the screen is
  // unchanged.
  frames(5);
  EXPECT_EQ(stamp(), first);
  EXPECT_EQ(stamp(), first) << "asking again moves nothing";
}

TEST_F(UiScreen, FirstVisibleButtonOfANameInHierarchyOrder) {
  Button* second = button(hud, "Play", {0, 0}, {}, {50, 50});
  frames(1);
  // Both are visible; the one under Menu wins because Menu comes before Hud.
  EXPECT_EQ(UiSystem::findButton(scene, "Play"), play);
  panel->setActive(false);
  // Hiding the first lets the second be found at once, with no frame in between. After its
  // destroy, the hidden one must not be returned in its place.
  EXPECT_EQ(UiSystem::findButton(scene, "Play"), second);
  scene.destroy(&second->gameObject());
  EXPECT_EQ(UiSystem::findButton(scene, "Play"), nullptr);
}

TEST_F(UiScreen, DestroyedButtonLeavesTheRegistry) {
  UiRegistry& registry = engine.service<UiRegistry>();
  frames(1);
  const size_t before = registry.size();
  scene.destroy(&pause->gameObject());
  frames(1);
  // The drop of two counts components, not objects: one Pause object had two of them in the
  // registry.
  EXPECT_EQ(registry.size(), before - 2) << "its button and its RectTransform";
  EXPECT_EQ(UiSystem::findButton(scene, "Pause"), nullptr);
  // This lookup includes hidden objects, so an empty result shows that the object is gone and not
  // merely out of sight.
  EXPECT_TRUE(registry.objectsNamed(scene, "Pause").empty());
}

TEST_F(UiScreen, ASceneLoadTakesOnlyTheSurvivorsAlong) {
  engine.scenes().registerScene("Next", [this](Scene& next) {
    GameObject* c = next.create("NextCanvas");
    c->addComponent<Canvas>();
    c->addComponent<RectTransform>();
    GameObject* o = next.create("Go", c);
    o->addComponent<RectTransform>();
    o->addComponent<Button>();
  });
  // Marks Hud as the one canvas to carry over; Menu, with Play and Quit, stays behind.
  hud->setSurvivesLoads(true);
  frames(1);
  const uint64_t before = stamp();
  engine.scenes().loadNow("Next");
  // Taken after the load, so that the questions below go to the scene that is now current.
  const Scene& now = engine.scene();
  EXPECT_NE(stamp(), before);
  // The walk of the new scene is the measure here too: it covers the surviving Hud and the newly
  // made NextCanvas together.
  EXPECT_EQ(shownButtons(now), walkedButtons(now));
  EXPECT_EQ(shownTexts(now), walkedTexts(now));
  EXPECT_EQ(UiSystem::findButton(now, "Play"), nullptr);
  EXPECT_NE(UiSystem::findButton(now, "Pause"), nullptr) << "the surviving canvas came along";
  EXPECT_NE(UiSystem::findButton(now, "Go"), nullptr);
}

TEST_F(UiScreen, ObjectsByNameIncludeSwitchedOffOnesInCreationOrder) {
  // A second object of the same name under the other canvas, so that the result has an order to
  // check.
  GameObject* again = element(hud, "Panel", {0, 0}, {}, {10, 10});
  frames(1);
  // Switching it off must not remove it: unlike findButton, this lookup ignores visibility.
  panel->setActive(false);
  EXPECT_EQ(engine.service<UiRegistry>().objectsNamed(scene, "Panel"),
            (std::vector<GameObject*>{panel, again}));
  EXPECT_TRUE(engine.service<UiRegistry>().objectsNamed(scene, "Outside").empty()) << "not a UI object";
}

TEST_F(UiScreen, ExactTypeLookupFindsOnlyThatType) {
  GameObject& o = play->gameObject();
  // The exact lookup compares the type the component was made as, so asking for the base class
  // Selectable gives null although a Button is one.
  EXPECT_EQ(exactComponent<Button>(o), play);
  EXPECT_EQ(exactComponent<Selectable>(o), nullptr) << "a Button is not made as a Selectable";
  EXPECT_EQ(o.getComponent<Selectable>(), play) << "the polymorphic lookup still finds it";
  scene.destroyComponent(play);
  // The component is gone from the lookup at once, without waiting for a frame to end.
  EXPECT_EQ(exactComponent<Button>(o), nullptr);
}
