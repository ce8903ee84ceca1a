/*
 * Points the hero's components at the model chosen by Count, then sets which touch zones show.
 * Both steps run once on awake, so Count, Hero and the lists must be set before it.
 */
#include "director/PlayerOn.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/kits/AnimationDriver.h"
#include "engine/kits/AttackTrigger.h"
#include "engine/kits/CharacterStatus.h"
#include "engine/kits/TouchController.h"

namespace game {

void PlayerOn::awake() {
  bindHero();
  layoutZones();
}

void PlayerOn::bindHero() {
  eng::GameObject* hero = Hero.get();
  if (!hero) return;
  const size_t i = size_t(Count);
  if (Count < 0) return;
  // Each list is checked separately: with Count 2, three Players and two Anim entries, the trigger
  // is bound and the driver keeps its animator.
  if (auto* trigger = hero->getComponent<eng::AttackTrigger>(); trigger && i < Players.size())
    trigger->mainModel = Players[i];
  if (auto* driver = hero->getComponent<eng::AnimationDriver>(); driver && i < Anim.size())
    driver->animator = Anim[i];
  if (auto* status = hero->getComponent<eng::CharacterStatus>(); status && i < PlayersDeadBody.size())
    status->deathBody = PlayersDeadBody[i];
}

void PlayerOn::layoutZones() {
  eng::TouchController* cfpp = Cfpp.get();
  if (!cfpp) return;
  for (int hidden : {0, 4, 7, 10, 11}) cfpp->hideZone(hidden);
  for (int shown : {1, 2, 3, 5, 6}) cfpp->showZone(shown);
}

}  // namespace game
