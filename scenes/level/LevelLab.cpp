#include "scenes/level/LevelLab.h"

#include "director/QuestManager.h"
#include "scenes/level/LevelBuild.h"

namespace scenes::level {

// The lab is laid out from the places: the benches (touched: the touch router reads the
// tag of the collider hit), their pointers, the teacher, and for levels 5 and 22 the
// pupils walking in ("Models1") and the same pupils seated ("Models2").
void LevelLab::build(LevelBuild& b) {
  const Placed p = b.place("lab");
  b.qm.ChemistryClass = b.ref(p["ChemistryClass"]);
  b.qm.Table = b.ref(p["Table"]);
  b.qm.DirectionLight = b.ref(p["DirectionLight"]);
}

}  // namespace scenes::level
