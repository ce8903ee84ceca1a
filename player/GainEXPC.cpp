/*
 * Adds the reward once, as the object starts; without a player or a status component nothing is
 * granted.
 */
#include "player/GainEXPC.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/kits/CharacterStatus.h"

namespace game {

void GainEXPC::start() {
  if (!player)
    if (eng::GameObject* tagged = scene().findWithTag("Player")) player = tagged->ref();
  if (!player) return;
  if (auto* status = player->getComponent<eng::CharacterStatus>()) status->gainExp(expGain);
}

}  // namespace game
