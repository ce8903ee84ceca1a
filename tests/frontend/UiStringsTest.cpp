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

}  // namespace
}  // namespace fe
