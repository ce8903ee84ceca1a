#pragma once
// The running level's clock and targets: the countdown (shown as MM:SS, time-up ends
// the level in failure once per scene), the count of reported targets (through
// Quests, which owns the counts; the icon shows the new count), and the per-frame
// check that every count is at 0, which ends the level in success once.

#include <string>

namespace game {

class QuestManager;
class TargetIcons;

class LevelRun {
 public:
  LevelRun(QuestManager& qm, TargetIcons& icons) : qm_(qm), icons_(icons) {}

  // Runs the countdown while `KeepTimming`, shows it, and fires time-up once.
  void runClock();
  // Adds to `counter` the targets whose count is 0.
  void tallyFinished();
  // The developer key: every target counted as finished.
  void completeAll();
  // All targets finished on a level 0 to 26: the success routine starts, once.
  void checkTargets();
  // One finished target of that name.
  void count(const std::string& name);

  // Timer text for `seconds`: "MM:SS", seconds rounded half to even, 60 carried.
  static std::string formatTime(float seconds);

 private:
  void logSuccess() const;

  QuestManager& qm_;
  TargetIcons& icons_;
};

}  // namespace game
