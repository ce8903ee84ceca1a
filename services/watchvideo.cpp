/*
 * Reports a level-skip offer to analytics and the log, then settles it through the level director
 * or by loading another scene; the operations share no state.
 */
#include "services/watchvideo.h"

#include "director/PrefKeys.h"
#include "director/QuestManager.h"
#include "director/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/platform/Analytics.h"

namespace game {

void watchvideo::watchVideo() {
  // A stored 4 is reported as level 5.
  std::string text = kSkipEvent + std::to_string(prefs().getInt(prefkeys::kQuest) + 1);
  engine().service<eng::Analytics>().logEvent(text);
  log().write(text);
}

void watchvideo::ifVideoWatched() {
  QuestManager* director = getComponent<QuestManager>();
  // Without a director anywhere in the scene nothing is skipped.
  if (!director) director = scene().findObjectOfType<QuestManager>();
  if (director) director->SkipLevel();
}

void watchvideo::ifVideoNotWatched() { engine().scenes().load(scenes::kClassSelection); }

}  // namespace game
