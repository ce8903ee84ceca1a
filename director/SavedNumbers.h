#pragma once
// Arithmetic on the saved counters that never wraps: coins stay within 0 and the
// largest whole number, and the progress counters ("sport", "school", "archer",
// "SavedQuest") never pass the number of levels, however often a level is replayed
// or whatever an edited save holds. Each step reads the stored value right before it
// writes.

#include <string>

namespace eng {
class Prefs;
}

namespace game {

class SavedNumbers {
 public:
  // Level numbers run 0..26; a counter reads 27 once the last level is won.
  static constexpr int kLevelCount = 27;

  // a + b, held at the ends of the int range instead of wrapping.
  static int addSaturated(int a, int b);
  // The coins ("TotalScore"), never below 0.
  static int coins(const eng::Prefs& prefs);
  // Adds `delta` (negative to spend) to the coins, kept within 0..INT_MAX; answers
  // the new total.
  static int addCoins(eng::Prefs& prefs, int delta);
  // Writes `value` as the coins, kept within 0..INT_MAX.
  static void setCoins(eng::Prefs& prefs, int value);
  // A stored progress counter, read within 0..kLevelCount.
  static int progress(const eng::Prefs& prefs, const std::string& key);
  // Adds `delta` to the int under `key`, held at the ends of the int range; answers
  // the new value.
  static int add(eng::Prefs& prefs, const std::string& key, int delta);
};

}  // namespace game
