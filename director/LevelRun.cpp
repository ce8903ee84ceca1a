/*
 * Advances the level's clock and decides when the level is lost or won, working on the director's
 * fields. tallyFinished only adds, so `counter` has to be back at 0 before each tally for the
 * comparison in checkTargets to hold.
 */
#include "director/LevelRun.h"

#include <cfenv>
#include <cmath>
#include <cstdio>

#include "director/LevelTable.h"
#include "director/QuestManager.h"
#include "director/Quests.h"
#include "director/TargetIcons.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace game {

void LevelRun::runClock() {
  if (qm_.KeepTimming) qm_.Timeleft -= static_cast<eng::Component&>(qm_).time().deltaTime();
  if (qm_.TimerText) qm_.TimerText->text = formatTime(qm_.Timeleft);
  // `Gameover` is true while time-up can still fire; clearing it before the GameOver call keeps
  // later frames from ending the level again.
  if (qm_.Timeleft > 0 || !qm_.Gameover) return;
  qm_.log().write("GameOver");
  qm_.Gameover = false;
  qm_.KeepTimming = false;
  qm_.Timeleft = 0;
  qm_.GameOver();
}

void LevelRun::tallyFinished() {
  for (int a : *qm_.Amount)
    if (a == 0) ++qm_.counter;
}

void LevelRun::completeAll() {
  qm_.startQuest = true;
  qm_.counter = int(qm_.Amount->size());
}

void LevelRun::checkTargets() {
  if (qm_.counter != int(qm_.Amount->size()) || qm_.questId < 0 || qm_.questId > 26) return;
  qm_.startQuest = false;
  logSuccess();
  qm_.questSuccessfull();
}

void LevelRun::logSuccess() const {
  for (const std::string& line : LevelTable::successLinesOf(qm_.questId)) qm_.log().write(line);
}

void LevelRun::count(const std::string& name) {
  Quests* quests = qm_.quests();
  if (!quests) return;
  for (size_t i : quests->countDown(name)) icons_.showCount(name, (*quests->Amount)[i]);
}

std::string LevelRun::formatTime(float seconds) {
  int minutes = int(std::floor(seconds / 60.0f));
  // Nearest whole second, halves to the even neighbour.
  const int previous = std::fegetround();
  // nearbyint follows the thread's rounding mode, so the mode is set for this one call and then
  // put back.
  std::fesetround(FE_TONEAREST);
  int secs = int(std::nearbyint(std::fmod(seconds, 60.0f)));
  std::fesetround(previous);
  if (secs < 0) secs += 60;  // fmod keeps the sign of a negative time
  // 119.6 s gives 1 minute and 59.6 s, which rounds to 60 and is carried to "02:00".
  if (secs == 60) {
    secs = 0;
    ++minutes;
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d", minutes, secs);
  return buf;
}

}  // namespace game
