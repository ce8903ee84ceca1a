// [director] Coin and counter arithmetic that holds at the ends instead of wrapping.

#include <gtest/gtest.h>

#include <climits>

#include "director/SavedNumbers.h"
#include "engine/core/Prefs.h"

namespace game::test {
namespace {

TEST(SavedNumbers, CoinsStayWithinZeroAndTheLargestWholeNumber) {
  struct Case {
    int stored, delta, expect;
  };
  const Case cases[] = {
      {2147483600, 100, INT_MAX},  // a win on a full purse
      {INT_MAX, 200, INT_MAX},
      {500, -300, 200},  // a purchase
      {100, -300, 0},    // never below zero
      {-50, 100, 100},   // a negative save counts as no coins
      {0, INT_MIN, 0},
  };
  for (const auto& c : cases) {
    eng::Prefs p;
    p.setInt("TotalScore", c.stored);
    EXPECT_EQ(SavedNumbers::addCoins(p, c.delta), c.expect) << c.stored << " + " << c.delta;
    EXPECT_EQ(p.getInt("TotalScore"), c.expect);
  }
  eng::Prefs p;
  p.setInt("TotalScore", -7);
  EXPECT_EQ(SavedNumbers::coins(p), 0);
  SavedNumbers::setCoins(p, -1);
  EXPECT_EQ(p.getInt("TotalScore"), 0);
}

TEST(SavedNumbers, CountersSaturateAndProgressReadsWithinTheLevels) {
  eng::Prefs p;
  p.setInt("Math", INT_MIN);
  EXPECT_EQ(SavedNumbers::add(p, "Math", -1), INT_MIN);
  p.setInt("Math", INT_MAX);
  EXPECT_EQ(SavedNumbers::add(p, "Math", 1), INT_MAX);
  EXPECT_EQ(SavedNumbers::addSaturated(INT_MIN, INT_MIN), INT_MIN);
  p.setInt("school", 1000);
  EXPECT_EQ(SavedNumbers::progress(p, "school"), SavedNumbers::kLevelCount);
  p.setInt("school", -3);
  EXPECT_EQ(SavedNumbers::progress(p, "school"), 0);
}

}  // namespace
}  // namespace game::test
