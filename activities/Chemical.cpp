/*
 * Enables the referenced object's animator on Execute; a missing one is skipped.
 */
#include "activities/Chemical.h"

#include "engine/anim/Animator.h"

namespace game {

void Chemical::Execute() {
  if (!Object) return;
  if (auto* anim = Object->getComponent<eng::Animator>()) anim->setEnabled(true);
}

}  // namespace game
