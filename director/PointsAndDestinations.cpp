/*
 * Ends the pupil's ride at a destination: Action notes the level and pupil, and a timed sequence
 * does the rest. Without a director, the values already in the fields are used.
 */
#include "director/PointsAndDestinations.h"

#include "director/LevelTable.h"
#include "director/PrefKeys.h"
#include "director/QuestManager.h"
#include "director/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"

namespace game {

void PointsAndDestinations::Action() {
  if (auto* qm = scene().findObjectOfType<QuestManager>()) {
    questId = qm->questId;
    eng::GameObject* pupil = qm->selectedPlayer();
    player = pupil ? pupil->ref() : nullptr;
  }
  startSequence(arrive(questId, player), "Action");
}

eng::Sequence PointsAndDestinations::arrive(int level, ObjectRef pupil) {
  co_await eng::wait(1);
  // Tested after the wait, as the pupil may have gone during that second.
  if (pupil) scene().destroy(pupil.get());
  const LevelTable::Table table = LevelTable::shipped();
  const LevelTable::Level* entry = table.find(level);
  if (!entry || !entry->destinationEndsLevel) co_return;
  // Stored before the scene load is requested; level 12 stores 13.
  prefs().setInt(prefkeys::kQuest, level + 1);
  prefs().setString(prefkeys::kScene, "CutScene");
  engine().scenes().load(scenes::kLoading);
}

}  // namespace game
