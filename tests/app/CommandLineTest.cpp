// [app] Command-line flags and the scripted player's file format.
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/PlayScript.h"

using namespace app;

namespace {

// Checks the two text parsers of the app: command-line flags into Options, and play scripts into a
// list of timed actions. Both return a variant holding either the result or an error, so each test
// first asserts which one it got and only then reads it. Good input is checked field by field; bad
// input runs through tables of cases pairing it with the start of the expected message. The
// parsers are called directly, with no engine or file involved.
std::variant<Options, ParseError> parse(std::vector<std::string> args) { return parseCommandLine(args); }

}  // namespace

TEST(CommandLine, ParsesEveryFlag) {
  // "--frames" and "--scene" are absent because they cannot be combined with "--seconds" and
  // "--level", as the next test shows.
  auto r = parse(
      {"--headless",   "--prefs", "/tmp/p.json",   "--level",   "12",           "--seconds", "40",
       "--dt",         "0.02",    "--seed",        "7",         "--play",       "s.play",    "--autoplay",
       "lose",         "--log",   "--dump-prefs",  "--dump-ui", "--screenshot", "x.png",     "--fixed-step",
       "--draw-every", "5",       "--until-panel", "--strings", "long"});
  // Must be an assert: reading Options from a variant that holds an error would throw. The error
  // text after it is only evaluated on failure.
  ASSERT_TRUE(std::holds_alternative<Options>(r)) << std::get<ParseError>(r).message;
  const Options& o = std::get<Options>(r);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.prefs->string(), "/tmp/p.json");
  EXPECT_EQ(*o.level, 12);
  EXPECT_DOUBLE_EQ(*o.seconds, 40);
  EXPECT_DOUBLE_EQ(o.dt, 0.02);
  EXPECT_EQ(*o.seed, 7u);
  EXPECT_EQ(o.playFile->string(), "s.play");
  EXPECT_EQ(o.autoplay, Autoplay::Lose);
  EXPECT_TRUE(o.log && o.dumpPrefs && o.dumpUi);
  EXPECT_EQ(o.screenshot->string(), "x.png");
  EXPECT_TRUE(o.fixedStep && o.untilPanel);
  EXPECT_EQ(o.drawEvery, 5);
  EXPECT_TRUE(o.longStrings);
  EXPECT_FALSE(std::get<Options>(parse({"--strings", "shipped"})).longStrings);
}

TEST(CommandLine, RejectsBadInputWithOneClearLine) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // The cases sit at the edges of the rules. Level 28 is one past the top of 0 to 27, "3x" starts
  // with a valid number but must be one as a whole, and "--log" after "--seconds" is taken as the
  // next flag, not as its value.
  const std::vector<Case> cases = {
      {{"--bogus"}, "unknown option '--bogus' (see --help)"},
      {{"--level"}, "option --level needs a value"},
      {{"--level", "28"}, "option --level: '28' is not a number from 0 to 27"},
      {{"--level", "3x"}, "option --level: '3x' is not a number from 0 to 27"},
      {{"--frames", "0"}, "option --frames: '0' is not a number from 1 to 1000000000"},
      {{"--dt", "1"}, "option --dt: '1' is not a number"},
      {{"--seconds", "--log"}, "option --seconds needs a value"},
      {{"--draw-every", "0"}, "option --draw-every: '0' is not a number from 1 to 1000"},
      {{"--autoplay", "draw"}, "option --autoplay: 'draw' is not win or lose"},
      {{"--strings", "french"}, "option --strings: 'french' is not long or shipped"},
      {{"--strings"}, "option --strings needs a value"},
      {{"--scene", "A", "--level", "1"}, "options --scene and --level cannot be combined"},
      {{"--seconds", "1", "--frames", "2"}, "options --seconds and --frames cannot be combined"},
  };
  for (const auto& c : cases) {
    auto r = parse(c.args);
    ASSERT_TRUE(std::holds_alternative<ParseError>(r)) << c.args[0];
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: 0 on a match, npos otherwise. The "--dt" message may therefore go on after "is not a
    // number".
    EXPECT_EQ(std::get<ParseError>(r).message.rfind(c.message, 0), 0u) << std::get<ParseError>(r).message;
  }
}

TEST(PlayScript, ParsesEveryActionInTimeOrder) {
  // Deliberately out of order: the action at 2 s is written before those at 0.5 s and 1 s.
  const std::string text =
      "# a comment\n"
      "@2 key escape tap\n"
      "@0.5 click Resume Button\n"
      "\n"
      "@1 tap 640 360\n"
      "@1 tap-object WhiteBoard\n"
      "@3 hold Jump 0.5\n"
      "@4 joystick MovementJoystick 0 1 2.5\n"
      "@5 ad Skipped\n";
  auto r = parsePlayScript(text, "s.play");
  ASSERT_TRUE(std::holds_alternative<std::vector<PlayAction>>(r)) << std::get<PlayScriptError>(r).message;
  const auto& a = std::get<std::vector<PlayAction>>(r);
  // Nine lines, less the comment and the blank one.
  ASSERT_EQ(a.size(), 7u);
  using K = PlayAction::Kind;
  EXPECT_EQ(a[0].kind, K::Click);
  EXPECT_EQ(a[0].name, "Resume Button") << "names run to the end of the line";
  EXPECT_EQ(a[1].kind, K::Tap);
  EXPECT_FLOAT_EQ(a[1].x, 640);
  EXPECT_EQ(a[2].kind, K::TapObject) << "equal times keep file order";
  EXPECT_EQ(a[3].kind, K::Key);
  EXPECT_EQ(a[3].keyMode, PlayAction::KeyMode::Tap);
  EXPECT_EQ(a[4].kind, K::Hold);
  EXPECT_DOUBLE_EQ(a[4].seconds, 0.5);
  // The script's "0 1 2.5" reads as x, y and the seconds to hold them.
  EXPECT_EQ(a[5].kind, K::Joystick);
  EXPECT_FLOAT_EQ(a[5].y, 1);
  EXPECT_DOUBLE_EQ(a[5].seconds, 2.5);
  EXPECT_EQ(a[6].kind, K::Ad);
  EXPECT_EQ(a[6].name, "Skipped");
  EXPECT_EQ(a[6].line, 9);
}

TEST(PlayScript, ReportsTheFirstBadLineWithItsNumber) {
  struct Case {
    std::string text;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"@1 click A\nclick B\n", "f:2: line must start with @<seconds>"},
      {"@x click A\n", "f:1: '@x' is not a time in seconds"},
      {"@-1 click A\n", "f:1: '@-1' is not a time in seconds"},
      {"@1\n", "f:1: missing action after the time"},
      {"@1 jump\n", "f:1: unknown action 'jump'"},
      {"@1 click\n", "f:1: 'click' needs an object name"},
      {"@1 tap 10\n", "f:1: expected 2 value(s) after 'tap'"},
      {"@1 tap 10 y\n", "f:1: 'y' is not a number"},
      {"@1 key escape sideways\n", "f:1: key mode 'sideways' is not down, up or tap"},
      {"@1 key hyperspace tap\n", "f:1: unknown key 'hyperspace'"},
      {"@1 hold Jump -2\n", "f:1: '-2' is not a duration"},
      {"@1 joystick J 2 0 1\n", "f:1: joystick values must be within -1..1"},
      {"@1 ad Maybe\n", "f:1: expected 'ad Finished|Skipped|Failed'"},
      {"@1 click A\n@2 click B\n@3 bad\n@4 worse\n", "f:3: unknown action 'bad'"},
  };
  for (const auto& c : cases) {
    auto r = parsePlayScript(c.text, "f");
    ASSERT_TRUE(std::holds_alternative<PlayScriptError>(r)) << c.text;
    EXPECT_EQ(std::get<PlayScriptError>(r).message.rfind(c.message, 0), 0u)
        << std::get<PlayScriptError>(r).message;
  }
}

TEST(PlayScript, EverySpaceCharacterCountsTheSameInTrimAndSplit) {
  // Lines of only vertical tabs or form feeds are blank; those characters also
  // separate words.
  const std::string text = "\v\n\f\n \v\f\t\r\n@0.5\vclick\fPing\n@1\v\ftap 10\v20\n";
  auto r = parsePlayScript(text, "f");
  ASSERT_TRUE(std::holds_alternative<std::vector<PlayAction>>(r)) << std::get<PlayScriptError>(r).message;
  const auto& a = std::get<std::vector<PlayAction>>(r);
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0].name, "Ping");
  // Three blank lines made of different space characters come first, and each still counts as a
  // line.
  EXPECT_EQ(a[0].line, 4);
  EXPECT_FLOAT_EQ(a[1].y, 20);
  // After trimming, nothing is left behind the time, so these must report a missing action, not an
  // unknown one with an odd name. The third also starts with a vertical tab, which must not hide
  // the "@".
  for (const char* bad : {"@1\v\n", "@1 \f\n", "\v@1\v\f\n"}) {
    auto e = parsePlayScript(bad, "f");
    ASSERT_TRUE(std::holds_alternative<PlayScriptError>(e)) << bad;
    EXPECT_EQ(std::get<PlayScriptError>(e).message, "f:1: missing action after the time");
  }
}
