// [layout] The layouts table: the shipped file reads, a malformed one is refused
// with one line naming file and entry, and an element it lacks is said once and put
// where it shows.

#include <gtest/gtest.h>

#include <string>

#include "director/AssetsRoot.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "scenes/level/UiKit.h"
#include "scenes/level/UiLayouts.h"

namespace {

using scenes::level::Anchor;
using scenes::level::UiLayouts;

TEST(UiLayoutsTable, TheShippedTableReadsAndPlacesTheHud) {
  // Loading doesn't throw its verdict: a failed read leaves its reason in error, so ok() is
  // asserted before the entries are looked up.
  UiLayouts::Table t = UiLayouts::load(game::AssetsRoot::dataFile(UiLayouts::kFileName));
  ASSERT_TRUE(t.ok()) << t.error;
  const UiLayouts::Place& pause = t.screens.at("hud").at("Pause");
  EXPECT_EQ(pause.anchor.x, Anchor::TopRight.x);
  EXPECT_EQ(pause.position.x, -20);
  EXPECT_EQ(pause.size.y, 88);
}

TEST(UiLayoutsTable, RefusesAMalformedEntryNamingIt) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The cases go one level deeper each time: root, screen, element, then the element's fields. The
  // 'size' case leaves out 'at', and the 'where' case leaves out both, so a missing 'at' or 'size'
  // must not be what gets reported.
  const Case cases[] = {
      {"[1]", "l.json: not a JSON object of screens"},
      {"{\"hud\": 3}", "l.json: screen 'hud' is not an object of elements"},
      {"{\"hud\": {\"Pause\": 3}}", "l.json: hud/Pause is not an object of anchor, at and size"},
      {"{\"hud\": {\"Pause\": {\"anchor\": \"Middle\"}}}", "l.json: hud/Pause needs an anchor: TopLeft,"},
      {"{\"hud\": {\"Pause\": {\"anchor\": \"Top\", \"at\": [1]}}}",
       "l.json: hud/Pause has an 'at' that is not two numbers"},
      {"{\"hud\": {\"Pause\": {\"anchor\": \"Top\", \"size\": [-1, 2]}}}",
       "l.json: hud/Pause has a 'size' that is not two numbers of 0 or more"},
      {"{\"hud\": {\"Pause\": {\"anchor\": \"Top\", \"where\": 1}}}",
       "l.json: hud/Pause has an unknown field 'where'"},
  };
  for (const Case& c : cases) {
    const std::string error = UiLayouts::parse(c.text, "l.json").error;
    // rfind from position 0 can match only at the start, so this is a prefix test; the anchor
    // message may go on after "TopLeft,".
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " -> " << error;
  }
  // A negative number is fine in 'at', where -30 is an offset, though the -1 in 'size' above is
  // refused.
  UiLayouts::Table good = UiLayouts::parse(
      "{\"a\": {\"B\": {\"anchor\": \"Bottom\", \"at\": [0, -30], \"size\": [220, 88]}}}", "l.json");
  ASSERT_TRUE(good.ok()) << good.error;
  EXPECT_EQ(good.screens.at("a").at("B").position.y, -30);
}

TEST(UiLayoutsTable, AMissingElementIsSaidOnceAndShownAtTheCentre) {
  eng::Engine engine;
  auto& layouts = engine.service<UiLayouts>();
  // The reference is read after the second lookup, so that lookup must leave it valid.
  const UiLayouts::Place& p = layouts.place("hud", "NoSuchThing");
  layouts.place("hud", "NoSuchThing");
  EXPECT_EQ(p.anchor.x, Anchor::Center.x);
  EXPECT_EQ(p.size.x, 88);
  int said = 0;
  // Each matching line adds 1, so two lookups that both logged would give 2.
  for (const std::string& line : engine.log().lines())
    said += line.find("no layout entry 'hud/NoSuchThing'") != std::string::npos;
  EXPECT_EQ(said, 1);
}

}  // namespace
