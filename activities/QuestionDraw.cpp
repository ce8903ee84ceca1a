/*
 * Draws random indices from a slice by retrying until one is new, with the caller's list as its
 * memory; when the slice is used up, its entries leave the list and the draw goes on.
 */
#include "activities/QuestionDraw.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace game {

namespace {

bool drawn(const std::vector<int>& numbers, int n) {
  return std::find(numbers.begin(), numbers.end(), n) != numbers.end();
}

}  // namespace

bool QuestionDraw::hasFresh(const std::vector<int>& numbers, int min, int max) {
  for (int n = min; n < max; ++n)
    if (n != 0 && !drawn(numbers, n)) return true;
  return false;
}

void QuestionDraw::forgetSlice(std::vector<int>& numbers, int min, int max) {
  // A recorded 0 stays in the list; other slices keep their entries too.
  std::erase_if(numbers, [&](int n) { return n >= min && n < max && n != 0; });
}

std::optional<int> QuestionDraw::draw(eng::Random& random, std::vector<int>& numbers, int min, int max,
                                      bool* restarted) {
  if (restarted) *restarted = false;
  if (!hasFresh(numbers, min, max)) {
    // An empty slice, or one holding 0 alone, has nothing to restart on, and the loop below would
    // not end.
    if (max <= min || (min == 0 && max == 1)) return std::nullopt;
    forgetSlice(numbers, min, max);
    if (restarted) *restarted = true;
  }
  // Terminates: a fresh, non-zero index exists in the slice.
  for (;;) {
    const int n = random.range(min, max);
    if (drawn(numbers, n)) continue;
    numbers.push_back(n);
    if (n != 0) return n;
  }
}

}  // namespace game
