/*
 * Derives the whole reward state from two stored values, the time and day of the last claim, and
 * compares them with the clock on each call. last() reads the pair, secondsUntilNext() and
 * nextDay() work from it, and claim() is the one method that writes it. refresh() shows the result
 * each frame and right after a claim.
 */
#include "frontend/DailyRewards.h"

#include <algorithm>

#include "director/UiStrings.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/mainmenu.h"

namespace game {

DailyRewards::LastClaim DailyRewards::last() const {
  LastClaim c;
  auto at = eng::Clock::parse(prefs().getString(storageKey + ".last"));
  if (!at) return c;
  c.any = true;
  c.at = at->toSeconds();
  c.day = std::max(0, prefs().getInt(storageKey + ".day"));
  return c;
}

int64_t DailyRewards::now() const { return engine().service<eng::Clock>().now().toSeconds(); }

bool DailyRewards::canClaim() const { return secondsUntilNext() == 0; }

int64_t DailyRewards::secondsUntilNext() const {
  LastClaim c = last();
  if (!c.any) return 0;
  // With a claim at second 1000 and the clock at 50000, 1000 + 86400 - 50000 = 37400 seconds
  // remain.
  int64_t left = c.at + kDay - now();
  return left > 0 ? left : 0;
}

int DailyRewards::nextDay() const {
  LastClaim c = last();
  const int week = int(rewards.size());
  // A gap of exactly 48 hours still continues the streak. An empty reward list also gives 0, which
  // avoids a division by zero below.
  if (!c.any || week == 0 || now() - c.at > 2 * kDay) return 0;
  // With seven rewards, stored day 2 gives 3 and stored day 6 wraps to 0. The inner remainder
  // brings a stored day beyond the list back into range.
  return (c.day % week + 1) % week;
}

bool DailyRewards::claim() {
  if (!canClaim() || rewards.empty()) return false;
  // Has to be worked out before the writes below, since nextDay() depends on the stored claim.
  const int day = nextDay();
  prefs().setInt(storageKey + ".day", day);
  prefs().setString(storageKey + ".last", eng::Clock::format(engine().service<eng::Clock>().now()));
  if (onClaim) onClaim(rewards[size_t(day)]);
  refresh();
  return true;
}

void DailyRewards::update() { refresh(); }

void DailyRewards::refresh() {
  const bool open = canClaim();
  const int day = nextDay();
  if (claimButton) claimButton->interactable = open;
  if (statusText) {
    UiStrings& words = engine().service<UiStrings>();
    statusText->text =
        open ? words.format("rewards.dayCoins",
                            {{"day", std::to_string(day + 1)},
                             {"coins", std::to_string(rewards.empty() ? 0 : rewards[size_t(day)])}})
             : words.format("rewards.nextIn", {{"time", mainmenu::formatTimeLeft(secondsUntilNext())}});
  }
  // The week so far: nothing once the streak broke or the week is over.
  LastClaim c = last();
  // After the seventh day the marks stay up during the wait and clear once the next claim opens,
  // because only then is day 0 due.
  const bool streak = c.any && !(open && day == 0);
  for (size_t i = 0; i < dayMarks.size(); ++i)
    if (dayMarks[i]) dayMarks[i]->setActive(streak && int(i) <= c.day);
}

}  // namespace game
