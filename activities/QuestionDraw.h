#pragma once
// The question draw shared by the board quiz and the picture quiz: a uniformly random
// index of the slice [min, max), never one drawn before in the same component's life
// and never 0 (0 is recorded when drawn, then drawn again).
//
// When the slice holds no fresh, non-zero index any more (only when one component
// plays several levels whose slices overlap), the slice's own indices are forgotten
// and the draw starts over on them, so the lesson asks old questions again instead of
// hanging. A slice without any non-zero index yields nothing.

#include <optional>
#include <vector>

namespace eng {
class Random;
}

namespace game {

class QuestionDraw {
 public:
  // `numbers` is the component's list of every index drawn so far.
  // `restarted` is set when the slice had to be started over.
  static std::optional<int> draw(eng::Random& random, std::vector<int>& numbers, int min, int max,
                                 bool* restarted = nullptr);

 private:
  static bool hasFresh(const std::vector<int>& numbers, int min, int max);
  static void forgetSlice(std::vector<int>& numbers, int min, int max);
};

}  // namespace game
