/*
 * Writes the identity rotation each frame, discarding turns made since the last update.
 */
#include "world/FreezeRotation.h"

namespace game {

void FreezeRotation::update() { transform().setRotation(eng::Quat::identity()); }

}  // namespace game
