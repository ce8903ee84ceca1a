/*
 * Asks the scene on start to destroy this object after `seconds`.
 */
#include "scenes/level/sports/ShortLived.h"

#include "engine/core/Scene.h"

namespace scenes::level {

void ShortLived::start() { scene().destroy(&gameObject(), seconds); }

}  // namespace scenes::level
