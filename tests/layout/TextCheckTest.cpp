// [layout] The text check of the layout walks on small built screens, measured with
// a made-up font (each letter half its size wide, lines 1.2 high): a text that fits
// passes; one that must shrink below the readable size, one that overflows even at
// its smallest, letters that run into another text or into a button they are not
// part of are named; a text hidden under an opaque box drawn above it is not.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/LayoutDump.h"
#include "engine/ui/UiSystem.h"
#include "scenes/level/UiKit.h"

namespace {

using scenes::level::Anchor;
using scenes::level::UiKit;

float width(const std::string& line, int px) { return float(line.size()) * float(px) * 0.5f; }
float lineHeight(int px) { return float(px) * 1.2f; }

const eng::TextMetrics kMetrics{[](const std::string& t, int px, int w, int h, bool) {
                                  return eng::TextLayout::fit(t, px, float(w), float(h), width, lineHeight);
                                },
                                [](const std::string& line, int px, bool) { return width(line, px); },
                                [](int px, bool) { return lineHeight(px); }};

struct Case {
  const char* name;
  std::function<void(eng::GameObject* canvas)> build;
  const char* problem;  // a part of the one line expected; "" for none
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const Case kCases[] = {
    {"FitsItsBox",
     [](eng::GameObject* c) {
       UiKit::text(c, "Title", "Hello there", Anchor::Center, {}, {400, 60}, 28);
     },
     ""},
    {"ShrinksBelowReadable",
     [](eng::GameObject* c) {
       UiKit::text(c, "Tab", "Wardrobes", Anchor::Center, {}, {60, 60}, 28);
     },
     "text \"Tab\" 'Wardrobes' shrinks to 13, under 14"},
    {"OverflowsEvenAtItsSmallest",
     [](eng::GameObject* c) {
       UiKit::text(c, "Story", "one two three four five six", Anchor::Center, {}, {40, 20}, 28);
     },
     "text \"Story\" 'one two three four five six' does not fit its 40x20 box"},
    {"RunsIntoAnotherText",
     [](eng::GameObject* c) {
       UiKit::text(c, "Left", "Goals needed", Anchor::Center, {-60, 0}, {300, 40}, 28);
       UiKit::text(c, "Right", "Kicks left", Anchor::Center, {60, 0}, {300, 40}, 28);
     },
     "text \"Left\" runs into text \"Right\""},
    {"RunsIntoAButtonOfOthers",
     [](eng::GameObject* c) {
       UiKit::text(c, "Hint", "Stop the bar on green", Anchor::Center, {}, {400, 40}, 28);
       UiKit::button(c, "Down", "", Anchor::Center, {-100, 0}, {88, 88}, [] {});
     },
     "text \"Hint\" runs into button \"Down\""},
    {"ItsOwnButtonsCaptionIsNoClash",
     [](eng::GameObject* c) {
       UiKit::button(c, "Play", "Play", Anchor::Center, {}, {200, 88}, [] {});
     },
     ""},
    {"HiddenUnderABoxAboveIsNotSeen",
     [](eng::GameObject* c) {
       UiKit::text(c, "Left", "Goals needed", Anchor::Center, {-60, 0}, {300, 40}, 28);
       UiKit::text(c, "Right", "Kicks left", Anchor::Center, {60, 0}, {300, 40}, 28);
       UiKit::panel(c, "Cover", Anchor::Center, {}, {800, 200}, {0.2f, 0.2f, 0.4f, 1});
     },
     ""},
};

class TextCheck : public ::testing::TestWithParam<Case> {};

TEST_P(TextCheck, NamesTheTextsAPlayerCannotReadWhole) {
  eng::Engine engine;
  engine.service<eng::UiSystem>();
  const Case& c = GetParam();
  engine.scenes().registerScene("Screen", [&c](eng::Scene& s) {
    s.beginBuild();
    c.build(UiKit::canvas(s, "Canvas", 0));
    s.endBuild();
  });
  ASSERT_TRUE(engine.scenes().loadNow("Screen"));
  engine.frame(1.0 / 60);
  const std::vector<std::string> problems = eng::LayoutCheck::textProblems(engine.scene(), kMetrics);
  std::string all;
  for (const std::string& p : problems) all += p + "\n";
  if (std::string(c.problem).empty()) {
    EXPECT_TRUE(problems.empty()) << all;
  } else {
    ASSERT_EQ(problems.size(), 1u) << all;
    EXPECT_NE(problems[0].find(c.problem), std::string::npos) << all;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, TextCheck, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
