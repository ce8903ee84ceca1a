#include "scenes/level/LevelClassrooms.h"

#include "director/QuestManager.h"
#include "scenes/level/LevelBuild.h"

namespace scenes::level {

// The yard before the school and the classrooms (the quiz room with its desks and
// board teachers, the music room, the dance room) are laid out from the places; the
// director refers to the rooms, the board and the bag.
void LevelClassrooms::build(LevelBuild& b) {
  const Placed p = b.place("classrooms");
  b.qm.Front = b.ref(p["Front"]);
  b.qm.School = b.ref(p["School"]);
  b.qm.MultipleChioceClass = b.ref(p["MultipleChioceClass"]);
  b.qm.WhiteBoard = b.ref(p["WhiteBoard"]);
  b.qm.Bag = b.ref(p["Bag"]);
  b.qm.ExerciseClass = b.ref(p["ExerciseClass"]);
  b.qm.GuitarModel = b.ref(p["GuitarModel"]);
  b.qm.Guitar = b.ref(p["Guitar"]);
  b.qm.DanceClass = b.ref(p["DanceClass"]);
}

}  // namespace scenes::level
