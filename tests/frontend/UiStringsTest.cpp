// [frontend] The UI string table: read by key, places filled, a missing key shown as
// itself and said once, a malformed table refused with its file named.

#include <gtest/gtest.h>

#include "FrontEndFixture.h"
#include "director/UiStrings.h"
#include "engine/core/Log.h"

namespace fe {
namespace {

using game::UiStrings;

TEST(UiStringsTable, RefusesWhatIsNoTableOfTexts) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {{"[1, 2]", "s.json: not a JSON object of UI strings"},
                        {"{\"a\": 3}", "s.json: UI string 'a' is not a text"},
                        {"{", "s.json: not a JSON object of UI strings"}};
  for (const Case& c : cases) EXPECT_EQ(UiStrings::parse(c.text, "s.json").error, c.error) << c.text;
  EXPECT_TRUE(UiStrings::parse("{\"a\": \"b\"}", "s.json").ok());
}

class Strings : public FrontEndTest {};

TEST_F(Strings, KeysGiveTheirTextsAndAMissingOneShowsAsItselfOnce) {
  auto& s = engine->service<UiStrings>();
  EXPECT_EQ(s.get("settings.title"), "Settings");
  EXPECT_EQ(s.format("menu.day", {{"day", "3"}}), "Day 3");
  EXPECT_EQ(s.get("no.such.key"), "no.such.key");
  EXPECT_EQ(s.get("no.such.key"), "no.such.key");
  int said = 0;
  for (const std::string& line : engine->log().lines()) said += line == "No UI string for key 'no.such.key'";
  EXPECT_EQ(said, 1);
}

// The long form: at least 40 % more characters, marked at both ends, places kept
// whole so format() still fills them, and letters beyond the ASCII ones counted once.
TEST(UiStringsLong, LengthensByFortyPercentAndMarksBothEnds) {
  struct Case {
    const char* text;
    const char* lengthened;
  };
  const Case cases[] = {
      {"Settings", "[SSeetttiings]"},
      {"OK", "[OOK]"},
      {"Day {day}", "[DDaay {day}]"},
      {"5", "[5x]"},
      {"Caf\xc3\xa9 Zo\xc3\xab", "[CCaaff\xc3\xa9 Zoo\xc3\xab]"},
  };
  for (const Case& c : cases) EXPECT_EQ(UiStrings::lengthen(c.text), c.lengthened) << c.text;
  for (const char* text : {"Watch a video to skip this level?", "Answers left:", "Rate"}) {
    const std::string plain = text, marked = UiStrings::lengthen(text);
    EXPECT_GE(double(marked.size() - 2), 1.4 * double(plain.size()) - 0.5) << text;
    EXPECT_EQ(UiStrings::unmarked(marked), "") << text;
  }
}

TEST(UiStringsLong, UnmarkedKeepsOnlyWhatNoTableTextCovers) {
  EXPECT_EQ(UiStrings::unmarked("[Daay 3]\n100"), "\n100");
  EXPECT_EQ(UiStrings::unmarked("Miss Rose: [Heelloo]"), "Miss Rose: ");
  EXPECT_EQ(UiStrings::unmarked("[Oute [iin] oout]"), "");
  EXPECT_EQ(UiStrings::unmarked("[Typi"), "") << "a text still typing itself out";
  EXPECT_EQ(UiStrings::unmarked("plain"), "plain");
}

TEST_F(Strings, TheLongModeAppliesToEveryKeyAndSwitchesBack) {
  auto& s = engine->service<UiStrings>();
  s.setMode(UiStrings::Mode::Long);
  EXPECT_EQ(s.get("settings.title"), "[SSeetttiings]");
  EXPECT_EQ(s.format("menu.day", {{"day", "3"}}), "[DDaay 3]");
  for (const auto& [key, text] : s.table().byKey) EXPECT_EQ(UiStrings::unmarked(text), "") << key;
  s.setMode(UiStrings::Mode::Shipped);
  EXPECT_EQ(s.get("settings.title"), "Settings");
}

}  // namespace
}  // namespace fe
