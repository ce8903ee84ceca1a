// [frontend] The parent gate: every link any button asks for waits behind a question
// a grown-up answers; only the right number opens it, once.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "FrontEndFixture.h"
#include "director/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/UrlHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "scenes/ParentGateView.h"
#include "services/ParentGate.h"
#include "tests/support/Clicks.h"

namespace {

using game::ParentGate;

// The tests go from the gate's plain logic to its use on screen. The first ones check how a number
// is put into words, read back, drawn and typed, without an engine. The screen tests then open
// real scenes and follow a link: a button asks for it, which adds it to requested(), the gate
// appears, and only a right answer moves the link on to opened(). Comparing those two lists shows
// whether anything slipped past the gate.
TEST(ParentGateWords, ReadsAsAnAdultSaysIt) {
  struct Case {
    int n;
    const char* words;
  };
  // The word "and" comes before a remainder below one hundred, with or without hundreds in front
  // of it: 7012 and 7512 have it, while 7500 and 1000 end without it.
  const Case cases[] = {{7012, "seven thousand and twelve"},
                        {7512, "seven thousand five hundred and twelve"},
                        {7500, "seven thousand five hundred"},
                        {1000, "one thousand"},
                        {9999, "nine thousand nine hundred and ninety-nine"},
                        {4040, "four thousand and forty"}};
  for (const Case& c : cases) EXPECT_EQ(ParentGate::inWords(c.n), c.words) << c.n;
}

// Turns each number of the range into words inside the full question and back. The words around
// the number must not disturb the reading, and a text without a number gives no value.
TEST(ParentGateWords, EveryQuestionNamesItsNumber) {
  for (int n = ParentGate::kLowest; n <= ParentGate::kHighest; ++n) {
    const std::string question = "For grown-ups: type the number " + ParentGate::inWords(n) + " in digits";
    ASSERT_EQ(ParentGate::fromWords(question), n) << question;
  }
  EXPECT_FALSE(ParentGate::fromWords("no number here").has_value());
}

// Two generators with the same seed must give the same 20 numbers, so a run can be repeated
// exactly.
TEST(ParentGateWords, DrawsRepeatWithTheSeed) {
  eng::Random a(42), b(42);
  for (int i = 0; i < 20; ++i) {
    const int n = ParentGate::draw(a);
    EXPECT_EQ(n, ParentGate::draw(b));
    EXPECT_GE(n, ParentGate::kLowest);
    EXPECT_LE(n, ParentGate::kHighest);
  }
}

TEST(ParentGateEntry, TakesFourDigitsAndErases) {
  ParentGate g(7012);
  for (int d : {7, 0, 1, 3, 5}) g.press(d);  // the fifth digit is ignored
  EXPECT_EQ(g.entry(), "7013");
  EXPECT_FALSE(g.correct());
  // Erasing removes the last digit only: 7013 becomes 701, and pressing 2 completes 7012.
  g.erase();
  g.press(2);
  EXPECT_TRUE(g.correct());
}

class ParentGateScreens : public fe::FrontEndTest {
 protected:
  eng::UrlHandler& urls() { return engine->service<eng::UrlHandler>(); }
  bool gateUp() const { return visible(scenes::ParentGateView::kCanvas); }
  // Reads the number from the question on screen, as a player would, then types it or a wrong one.
  // The wrong one is the number plus one, except that 9999 becomes 1000, because the entry takes
  // just four digits.
  void answer(bool right) {
    auto n = ParentGate::fromWords(text(scenes::ParentGateView::kQuestion));
    ASSERT_TRUE(n.has_value());
    const std::string digits = std::to_string(right ? *n : (*n == 9999 ? 1000 : *n + 1));
    for (char c : digits) ASSERT_TRUE(click(std::string("Digit") + c));
    ASSERT_TRUE(click("GateOK"));
    runSeconds(0.1);
  }
  // Presses every button of the scene, shown or not, one after another: any that asks
  // for a link must meet the gate and open nothing. Returns the links asked for.
  std::set<std::string> pressEveryButton() {
    // The buttons are gathered before any is pressed, since a press can add a gate with buttons of
    // its own to the scene.
    std::vector<eng::Button*> buttons;
    for (eng::GameObject* o : engine->scene().allObjects())
      if (auto* b = o->getComponent<eng::Button>()) buttons.push_back(b);
    std::set<std::string> asked;
    for (eng::Button* b : buttons) {
      const size_t before = urls().requested().size();
      // Invoking the handler directly skips the check for a clickable button, which is how hidden
      // and covered ones are reached.
      b->onClick.invoke();
      EXPECT_TRUE(urls().opened().empty()) << b->gameObject().name() << " opened a link";
      if (urls().requested().size() == before) continue;
      asked.insert(urls().requested().back());
      eng::GameObject* gate = engine->scene().find(scenes::ParentGateView::kCanvas);
      // EXPECT is used because an ASSERT cannot stand in a function that returns a value.
      EXPECT_NE(gate, nullptr) << b->gameObject().name() << " asked for a link with no gate";
      // Removed so that the next button has to bring up a gate itself and cannot pass on this one.
      if (gate) engine->scene().destroy(gate);
    }
    return asked;
  }
};

// Collects the links of five scenes in one set, so a link offered in several places counts once
// towards the minimum.
TEST_F(ParentGateScreens, EveryLinkButtonMeetsTheGateFirst) {
  engine->prefs().setInt("PrivacyPolicy", 1);
  open(scenes::kMainMenu);
  std::set<std::string> asked = pressEveryButton();
  for (const char* scene : {scenes::kPlayerSelection, scenes::kLevelSelection, scenes::kClassSelection}) {
    open(scene);
    for (const auto& url : pressEveryButton()) asked.insert(url);
  }
  engine->prefs().setInt("Quest", 0);
  open(scenes::kLevel);
  for (const auto& url : pressEveryButton()) asked.insert(url);
  // The menu's store links, the feedback mail and the failed level's rate link.
  EXPECT_GE(asked.size(), 4u);
  EXPECT_TRUE(asked.count("market://details?id=com.tovrelle.quillora"));
  EXPECT_TRUE(urls().opened().empty());
}

// Three tries in a row: a wrong answer, a cancel and a right answer. The first two close the gate
// and drop their link, so after the third exactly one link is open, and it is the one asked for
// last.
TEST_F(ParentGateScreens, OnlyTheRightNumberOpensTheLinkOnce) {
  engine->prefs().setInt("PrivacyPolicy", 1);
  open(scenes::kMainMenu);
  runSeconds(8);  // the menu has come up
  ASSERT_TRUE(click("more"));
  ASSERT_TRUE(gateUp());
  EXPECT_FALSE(qtest::clickButton(*engine, "more")) << "the gate covers the menu";
  answer(false);
  EXPECT_FALSE(gateUp());
  EXPECT_TRUE(urls().opened().empty());
  EXPECT_TRUE(engine->log().contains("Parent gate: wrong answer"));

  ASSERT_TRUE(click("more"));
  ASSERT_TRUE(click("GateCancel"));
  runSeconds(0.1);
  EXPECT_FALSE(gateUp());
  EXPECT_TRUE(urls().opened().empty());

  ASSERT_TRUE(click("AddPembrick"));
  answer(true);
  EXPECT_FALSE(gateUp());
  ASSERT_EQ(urls().opened().size(), 1u);
  EXPECT_EQ(urls().opened()[0], urls().requested().back());
}

}  // namespace
