// [platform] The local clock: injection in tests, wall-clock arithmetic, date text.
#include <gtest/gtest.h>

#include <ctime>
#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"
#include "tests/support/CaseNames.h"

using namespace eng;

namespace {

// Checks the clock service and the date type it answers with. The clock is either fixed, moving
// only through advance(), or follows the system's local time plus whatever was advanced. Date
// arithmetic, ordering and text are tested without an engine, mostly from tables of cases: a test
// body states the rule once and each row supplies the numbers. Text goes through format() and
// parse(), which must undo each other exactly.
struct ClockFixture : ::testing::Test {
  Engine engine;
  Clock& clock = engine.service<Clock>();
};

TEST_F(ClockFixture, FixedTimeIsAnsweredAndAdvanced) {
  clock.setFixed({2024, 2, 28, 23, 59, 30});
  EXPECT_EQ(clock.now(), (DateTime{2024, 2, 28, 23, 59, 30}));
  // Six seconds of game time, which a clock driven by frames would show.
  engine.runFrames(120, 0.05);
  EXPECT_EQ(clock.now(), (DateTime{2024, 2, 28, 23, 59, 30})) << "frames do not move it";
  // 23:59:30 plus 30.5 s is half a second past midnight. now() shows whole seconds, but the half
  // is kept, and the next 0.5 completes a second.
  clock.advance(30.5);
  EXPECT_EQ(clock.now(), (DateTime{2024, 2, 29, 0, 0, 0}));
  clock.advance(0.5);
  EXPECT_EQ(clock.now(), (DateTime{2024, 2, 29, 0, 0, 1})) << "fractions add up";
  // Negative steps go back: one day before 29 February is the 28th at the same time.
  clock.advance(-86400);
  EXPECT_EQ(clock.now(), (DateTime{2024, 2, 28, 0, 0, 1}));
}

TEST_F(ClockFixture, SystemTimeIsTheLocalWallClock) {
  // The system time is read on both sides of now(), since a second may tick over between the
  // calls.
  std::time_t before = std::time(nullptr);
  DateTime now = clock.now();
  std::time_t after = std::time(nullptr);
  EXPECT_GE(now, DateTime::fromLocalTime(before));
  EXPECT_LE(now, DateTime::fromLocalTime(after));
  EXPECT_FALSE(clock.isFixed());
  clock.advance(86400);
  // Only a lower bound, because real time goes on while the test runs.
  EXPECT_GE(clock.now(), DateTime::fromLocalTime(before).plusDays(1)) << "skipping a day";
  clock.setFixed({2030, 1, 1, 0, 0, 0});
  clock.useSystemTime();
  // A skipped day still in effect would put now() ahead of the system time and fail here.
  EXPECT_LE(clock.now(), DateTime::fromLocalTime(std::time(nullptr)));
}

std::ostream& operator<<(std::ostream& os, const DateTime& t) { return os << Clock::formatIso(t); }

struct ArithmeticCase {
  DateTime from;
  int64_t seconds;
  DateTime to;
  // Googletest prints the parameter through this when a case fails, so the message shows the start
  // and the step.
  friend std::ostream& operator<<(std::ostream& os, const ArithmeticCase& c) {
    return os << c.from << " + " << c.seconds << " s";
  }
};

class WallClockArithmetic : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(WallClockArithmetic, AddingSecondsCrossesDaysMonthsAndYears) {
  const ArithmeticCase& c = GetParam();
  EXPECT_EQ(c.from.plusSeconds(c.seconds), c.to);
  // The difference must be the exact inverse of the addition, and swapping the arguments must flip
  // the sign.
  EXPECT_EQ(DateTime::secondsBetween(c.from, c.to), c.seconds);
  EXPECT_EQ(DateTime::secondsBetween(c.to, c.from), -c.seconds);
}

// The rows sit on calendar edges: 2024 has a 29 February and 2023 has none; 2100 has none either,
// being divisible by 100 but not by 400. The 1969 row steps over the Unix epoch, where the count
// of seconds turns from negative to zero. The last row carries hours, minutes and seconds at once:
// 82800 + 300 + 9 = 83109.
INSTANTIATE_TEST_SUITE_P(
    DateTime, WallClockArithmetic,
    ::testing::Values(ArithmeticCase{{2024, 5, 1, 12, 0, 0}, 86400, {2024, 5, 2, 12, 0, 0}},
                      ArithmeticCase{{2023, 12, 31, 23, 0, 0}, 3600, {2024, 1, 1, 0, 0, 0}},
                      ArithmeticCase{{2024, 2, 28, 10, 0, 0}, 86400, {2024, 2, 29, 10, 0, 0}},
                      ArithmeticCase{{2023, 2, 28, 10, 0, 0}, 86400, {2023, 3, 1, 10, 0, 0}},
                      ArithmeticCase{{2100, 2, 28, 0, 0, 0}, 86400, {2100, 3, 1, 0, 0, 0}},
                      ArithmeticCase{{1969, 12, 31, 23, 59, 59}, 1, {1970, 1, 1, 0, 0, 0}},
                      ArithmeticCase{{2024, 5, 1, 0, 0, 0}, 23 * 3600 + 5 * 60 + 9, {2024, 5, 1, 23, 5, 9}}),
    qtest::ByPrinted{});

TEST(DateTime, PlusDaysKeepsTheClockTime) {
  // In much of Europe the clocks went forward in the night between these days, leaving 23 real
  // hours. Days are counted on the calendar, so 08:15 stays 08:15.
  EXPECT_EQ((DateTime{2024, 3, 30, 8, 15, 0}).plusDays(1), (DateTime{2024, 3, 31, 8, 15, 0}));
}

TEST(DateTime, OrderIsChronological) {
  // The earlier date has the larger day, so the month must be compared first; the next two lines
  // do the same for the year and the minute.
  EXPECT_LT((DateTime{2024, 1, 2, 0, 0, 0}), (DateTime{2024, 2, 1, 0, 0, 0}));
  EXPECT_LT((DateTime{2023, 12, 31, 23, 59, 59}), (DateTime{2024, 1, 1, 0, 0, 0}));
  EXPECT_LT((DateTime{2024, 1, 1, 9, 0, 59}), (DateTime{2024, 1, 1, 9, 1, 0}));
}

struct TextCase {
  std::string text;
  DateTime time;
  friend std::ostream& operator<<(std::ostream& os, const TextCase& c) { return os << c.text; }
};

class DateText : public ::testing::TestWithParam<TextCase> {};

TEST_P(DateText, FormatAndParseRoundTrip) {
  const TextCase& c = GetParam();
  // Month first, fields padded with zeros. Formatting is checked against the fixed text before
  // parsing, so two matching mistakes in format() and parse() cannot hide each other.
  EXPECT_EQ(Clock::format(c.time), c.text);
  auto parsed = Clock::parse(c.text);
  ASSERT_TRUE(parsed) << c.text;
  EXPECT_EQ(*parsed, c.time);
  EXPECT_EQ(Clock::format(*parsed), c.text);
}

INSTANTIATE_TEST_SUITE_P(Clock, DateText,
                         ::testing::Values(TextCase{"05/01/2024 09:30:00", {2024, 5, 1, 9, 30, 0}},
                                           TextCase{"12/31/1999 23:59:59", {1999, 12, 31, 23, 59, 59}},
                                           TextCase{"02/29/2024 00:00:00", {2024, 2, 29, 0, 0, 0}},
                                           TextCase{"01/01/0001 00:00:00", {1, 1, 1, 0, 0, 0}}),
                         qtest::ByPrinted{});

class BadDateText : public ::testing::TestWithParam<const char*> {};

TEST_P(BadDateText, ParseRefusesAnythingElse) { EXPECT_FALSE(Clock::parse(GetParam())) << GetParam(); }

// The text must match in full: a missing time, unpadded fields, other separators and trailing
// characters are refused. So are values off the calendar, such as month 13, 31 April, 29 February
// 2023, hour 24, second 60 and year 0.
INSTANTIATE_TEST_SUITE_P(Clock, BadDateText,
                         ::testing::Values("", "05/01/2024", "5/1/2024 09:30:00", "05/01/2024 9:30:00",
                                           "2024-05-01 09:30:00", "05-01-2024 09:30:00",
                                           "05/01/2024T09:30:00", "05/01/2024 09:30:00 ",
                                           "13/01/2024 09:30:00", "00/10/2024 09:30:00",
                                           "02/29/2023 09:30:00", "04/31/2024 09:30:00",
                                           "05/01/2024 24:00:00", "05/01/2024 09:60:00",
                                           "05/01/2024 09:30:60", "05/01/0000 09:30:00",
                                           "05/01/2024 09:30:0x", "05/01/2024 09:30:00 PM"),
                         qtest::ByText{});

TEST(Clock, IsoTextForFiles) { EXPECT_EQ(Clock::formatIso({2024, 5, 1, 9, 3, 7}), "2024-05-01T09:03:07"); }

}  // namespace
