#include "scenes/level/LevelSportsGround.h"

#include "director/QuestManager.h"
#include "scenes/level/LevelBuild.h"

namespace scenes::level {

// Laid out from the places: the football pitch and its intro cameras (the shoot-out
// itself is built with the sports games), the throwing ground at the far end of the
// front yard (level 9 shows the front, so it hangs under the front), and the shooting
// range with the first-person rig the director switches on.
void LevelSportsGround::build(LevelBuild& b) {
  const Placed p = b.place("sports");
  b.qm.OutSide = b.ref(p["OutSide"]);
  b.qm.FpsPlayer = b.ref(p["FpsPlayer"]);
}

}  // namespace scenes::level
