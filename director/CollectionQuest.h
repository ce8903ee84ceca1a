#pragma once
// The collection chase: pickups appear one at a time at `positions`, in order, with
// the director's direction arrow pointing at the current one. StartQuest() places
// the first a second later; each pickup the pupil touches (gotOne) is removed and the
// next one placed, until the last position has been used. The level's "Meat" count
// is the director's business (the pupil reports consumed("Meat") first).

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class QuestManager;

class CollectionQuest : public eng::Component {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;

  // Template of the pickup; its copies are named "<Meat>(Clone)".
  std::string Meat = "Meat";
  std::vector<ObjectRef> positions;
  int counter = 0;

  void StartQuest();
  void gotOne(eng::GameObject* obj);

 private:
  eng::Sequence begin();
  void place(int index);
};

}  // namespace game
