#pragma once
// The analytics reports of the main menu and the level: one operation per event,
// sent to the device's analytics service. Level numbers are the stored
// "SavedQuest"; the pupil is the one chosen on the player selection screen.

#include "engine/core/Component.h"

namespace game {

class GameAnalytics : public eng::Component {
 public:
  static constexpr const char* kLevelValue = "Level :";
  static constexpr const char* kPlayerValue = "Player :";

  void OnGameOver();
  void OnGameSuccess();
  void Playerselection();
  void GamePlay();
  void PlayClick();
  void GameExit();
  void analytics();

 private:
  void send(const char* name, const char* value, int number);
  void send(const std::string& name);
  int savedQuest() const;
  int pupil() const;
};

}  // namespace game
