#include "player/CharacterIK.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace game {

void CharacterIK::start() {
  if (auto* anim = getComponent<eng::Animator>()) animator_ = anim->ref<eng::Animator>();
  if (eng::GameObject* bone = gameObject().findDescendant(kChestBone)) chest_ = bone->ref();
}

// Runs after the animator's own late update, which comes first on the model.
void CharacterIK::lateUpdate() {
  eng::GameObject* bone = chest_.get();
  eng::GameObject* aim = Target.get();
  if (!bone || !aim) return;
  bone->transform().lookAt(aim->transform().position());
  bone->transform().rotate(Offset, eng::Space::Self);
}

}  // namespace game
