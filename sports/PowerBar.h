#pragma once
// The sweeping power bar shared by the kick and the throw: it runs up to 1, turns,
// runs down to 0 and turns again while sweeping is allowed, and is frozen otherwise.
// The bar is a UI scroll bar; without one the value is kept here so the game still
// plays. `inBand` is the inclusive target-band test both games use.

#include <string>

#include "engine/core/Ref.h"

namespace eng {
class Scrollbar;
}

namespace game {

class PowerBar {
 public:
  float value(const eng::Ref<eng::Scrollbar>& bar) const;
  void set(const eng::Ref<eng::Scrollbar>& bar, float v);
  // Turns `dir` at the ends (true = falling), then, when `move`, steps the value by
  // `step` in that direction, kept within 0..1.
  void sweep(const eng::Ref<eng::Scrollbar>& bar, bool& dir, bool allow, bool move, float step);

  static bool inBand(float v, float minValue, float maxValue) { return minValue <= v && v <= maxValue; }
  // The bar value as the log shows it.
  static std::string format(float v);

 private:
  float fallback_ = 0;
};

}  // namespace game
