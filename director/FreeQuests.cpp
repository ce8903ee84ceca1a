/*
 * Writes the sleep hint for quest 4; other numbers change nothing.
 */
#include "director/FreeQuests.h"

#include "director/SceneRefs.h"

namespace game {

void FreeQuests::StartFreeQuest(int quest) {
  if (quest == 4) SceneRefs::writeText(sideNotifier.get(), kSleepHint);
}

}  // namespace game
