/*
 * Turns moments of play into analytics events through two send() overloads, one attaching a single
 * named number and the other sending a bare name. The numbers are read when the report is made,
 * the quest from the preferences and the pupil from PlayerSelection, so a report made after either
 * has changed carries the new value.
 */
#include "services/GameAnalytics.h"

#include <string>

#include "director/PlayerSelection.h"
#include "director/PrefKeys.h"
#include "director/SavedNumbers.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/platform/Analytics.h"

namespace game {

void GameAnalytics::OnGameOver() { send("Level Failed", kLevelValue, savedQuest()); }

void GameAnalytics::OnGameSuccess() {
  log().write("Gamesuccess");
  send("Level Completed", kLevelValue, savedQuest());
}

void GameAnalytics::Playerselection() {
  log().write("Gamesuccess");
  send("Player Selected", kPlayerValue, pupil());
}

void GameAnalytics::GamePlay() { send("Level Play", kLevelValue, savedQuest()); }

void GameAnalytics::PlayClick() { send("mmplayclick"); }

void GameAnalytics::GameExit() { send("mmExitGame"); }

// Here the numbers become part of the event name: a quest of 3 gives "Level Play3", while
// GamePlay() sends "Level Play" with 3 under kLevelValue.
void GameAnalytics::analytics() {
  send("Level Failed");
  send("Level Success");
  send("Player Selected" + std::to_string(pupil()));
  send("Level Play" + std::to_string(savedQuest()));
  send("Game Play");
  send("Game Exit");
}

void GameAnalytics::send(const char* name, const char* value, int number) {
  engine().service<eng::Analytics>().logEvent(name, {{value, number}});
}

void GameAnalytics::send(const std::string& name) { engine().service<eng::Analytics>().logEvent(name); }

int GameAnalytics::savedQuest() const { return SavedNumbers::progress(prefs(), prefkeys::kSavedQuest); }

int GameAnalytics::pupil() const { return engine().service<PlayerSelection>().count; }

}  // namespace game
