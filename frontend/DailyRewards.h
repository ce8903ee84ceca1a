#pragma once
// The daily-rewards window: a week of growing rewards, one claim a day. The first
// claim is day 1; each later claim is the next day of the week when it comes 24 to
// 48 hours after the last one, and day 1 again when more than 48 hours passed (the
// streak broke); after day 7 the week starts over. Its storage is its own: the last
// claim's date and day under "<storageKey>.last" and "<storageKey>.day" in the
// preference store, the date in the clock's text form. A stored date that cannot be
// read counts as no claim yet.
//
// While switched on it keeps its status text and claim button current; claiming
// calls onClaim with the day's reward (the screen pays it).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace game {

class DailyRewards : public eng::Component {
 public:
  static constexpr int64_t kDay = 86400;

  std::vector<int> rewards{50, 75, 100, 125, 150, 200, 300};
  std::string storageKey = "DailyRewards";
  std::function<void(int reward)> onClaim;
  eng::Ref<eng::Text> statusText;
  eng::Ref<eng::Button> claimButton;
  // One mark per day of the week, shown once that day is claimed in this week.
  std::vector<eng::Ref<eng::GameObject>> dayMarks;

  void update() override;

  bool canClaim() const;
  // The day (0-based) the next claim pays.
  int nextDay() const;
  // Seconds until the next claim opens; 0 when it is open.
  int64_t secondsUntilNext() const;
  // Pays the next day; false (nothing paid) when it is not open yet.
  bool claim();

 private:
  struct LastClaim {
    bool any = false;
    int day = 0;
    int64_t at = 0;  // clock seconds
  };
  LastClaim last() const;
  int64_t now() const;
  void refresh();
};

}  // namespace game
