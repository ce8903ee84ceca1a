/*
 * Books its own removal at start and kills through trigger events until then.
 */
#include "world/DestroyScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/kits/CharacterStatus.h"

namespace game {

void DestroyScript::start() { scene().destroy(&gameObject(), kLifetime); }

void DestroyScript::onTriggerEnter(eng::GameObject& other) {
  if (!other.compareTag("Enemy")) return;
  eng::CharacterStatus* status = other.getComponent<eng::CharacterStatus>();
  // The tagged object may be a child of the character, so its parents are searched too.
  if (!status) status = other.getComponentInParent<eng::CharacterStatus>();
  if (status) status->Death();
}

}  // namespace game
