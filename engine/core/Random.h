#pragma once
// Seeded random draws, so a run with the same seed repeats.

#include <cstdint>
#include <random>

namespace eng {

class Random {
 public:
  explicit Random(uint64_t seed = 0) : gen_(seed) {}
  void seed(uint64_t s) { gen_.seed(s); }
  // Uniform integer in [min, max); min when the range is empty.
  int range(int min, int max);
  // Uniform float in [min, max].
  float rangeFloat(float min, float max);
  // Uniform float in [0, 1].
  float value() { return rangeFloat(0, 1); }

 private:
  std::mt19937_64 gen_;
};

}  // namespace eng
