/*
 * Reads and writes the saved int counters, with sums held at the int limits; no copy is kept here,
 * so each call starts from the stored value.
 */
#include "director/SavedNumbers.h"

#include <algorithm>
#include <climits>

#include "director/PrefKeys.h"
#include "engine/core/Prefs.h"

namespace game {

int SavedNumbers::addSaturated(int a, int b) {
  // Summed in 64 bits, INT_MAX + 1 cannot overflow and clamps back to INT_MAX.
  const long long sum = static_cast<long long>(a) + b;
  return int(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

int SavedNumbers::coins(const eng::Prefs& prefs) { return std::max(0, prefs.getInt(prefkeys::kTotalScore)); }

int SavedNumbers::addCoins(eng::Prefs& prefs, int delta) {
  // With 30 coins a delta of -50 stores 0; callers must check the price beforehand.
  const int total = std::max(0, addSaturated(coins(prefs), delta));
  prefs.setInt(prefkeys::kTotalScore, total);
  return total;
}

void SavedNumbers::setCoins(eng::Prefs& prefs, int value) {
  prefs.setInt(prefkeys::kTotalScore, std::max(0, value));
}

int SavedNumbers::progress(const eng::Prefs& prefs, const std::string& key) {
  return std::clamp(prefs.getInt(key), 0, kLevelCount);
}

int SavedNumbers::add(eng::Prefs& prefs, const std::string& key, int delta) {
  const int v = addSaturated(prefs.getInt(key), delta);
  prefs.setInt(key, v);
  return v;
}

}  // namespace game
