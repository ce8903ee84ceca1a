/*
 * Places pickups one after another: StartQuest() sets the first after a wait, and each gotOne()
 * removes the touched one and places the next. `counter` is the index of the next position to use.
 */
#include "director/CollectionQuest.h"

#include "director/QuestManager.h"
#include "director/SceneRefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

void CollectionQuest::StartQuest() { startSequence(begin(), "StartQuest"); }

eng::Sequence CollectionQuest::begin() {
  co_await eng::wait(1);
  counter = 0;
  if (positions.empty()) co_return;
  place(0);
  counter = 1;
}

void CollectionQuest::gotOne(eng::GameObject* obj) {
  if (obj) scene().destroy(obj);
  // With three positions, two pickups lead to indices 1 and 2 and leave counter at 3; the third is
  // removed and nothing follows.
  if (counter < 0 || counter >= int(positions.size())) return;
  place(counter);
  ++counter;
}

void CollectionQuest::place(int index) {
  eng::GameObject* point = SceneRefs::at(positions, index);
  // An unset position places nothing, yet the caller still counts it as used.
  if (!point) return;
  if (auto* qm = scene().findObjectOfType<QuestManager>()) qm->setArrowDirection(point);
  if (scene().hasTemplate(Meat)) scene().spawn(Meat, point->transform().position());
}

}  // namespace game
