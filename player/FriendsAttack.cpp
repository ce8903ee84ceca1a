/*
 * Sets up both companions once from a pairing table, then only keeps them apart each frame. The
 * model number from the table picks the body, animator and death body from parallel lists, so
 * these must share one order. The punch flag picks the attack animation, template and stopping
 * distance.
 */
#include "player/FriendsAttack.h"

#include "director/PlayerSelection.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/kits/CharacterStatus.h"
#include "player/FriendAI.h"

namespace game {

namespace {

// Null for an index outside the list, so a list that is too short skips that part of the outfit.
template <class T>
const T* at(const std::vector<T>& list, int i) {
  return i >= 0 && i < int(list.size()) ? &list[size_t(i)] : nullptr;
}

}  // namespace

void FriendsAttack::start() {
  // Hiding comes first, since dress switches the chosen model back on.
  for (const auto* list : {&Friend1Models, &Friend2Models})
    for (const ObjectRef& m : *list)
      if (m) m->setActive(false);
  // A choice other than 1 falls back to family 0.
  const int family = engine().service<PlayerSelection>().choice == 1 ? 1 : 0;
  for (const ObjectRef& f : {Friend1, Friend2})
    if (f)
      if (auto* ai = f->getComponent<FriendAI>()) {
        ai->hurtVoice = familyVoices[size_t(family)].hurt;
        ai->attackVoice = familyVoices[size_t(family)].attack;
      }
  if (!Friend1 && !Friend2) return;
  // An unknown Count leaves the companions with their voices but no visible model from these
  // lists.
  if (Count < 0 || Count >= int(kPairings.size())) return;
  const Pairing* pairing = &kPairings[size_t(Count)];
  // With Count 3, Friend 1 wears model 4, Friend 2 wears model 5, and both punch.
  if (Friend1)
    dress(*Friend1, {Friend1Models, Friend1Anim, Friend1DeathBody}, pairing->model1, pairing->punch1);
  if (Friend2)
    dress(*Friend2, {Friend2Models, Friend2Anim, Friend2DeathBody}, pairing->model2, pairing->punch2);
}

void FriendsAttack::dress(eng::GameObject& companion, const Outfit& outfit, int model, bool punch) {
  auto* ai = companion.getComponent<FriendAI>();
  if (const ObjectRef* m = at(outfit.models, model); m && *m) {
    (*m)->setActive(true);
    if (ai) ai->mainModel = *m;
  }
  if (const auto* anim = at(outfit.anims, model); anim && ai) ai->animator = *anim;
  if (const std::string* body = at(outfit.deathBodies, model))
    if (auto* status = companion.getComponent<eng::CharacterStatus>()) status->deathBody = *body;
  if (!ai) return;
  const std::vector<std::string>& moves = punch ? PunchAnimation : FireAnimation;
  // Only the first move in the list is used; an empty list clears the attack animation.
  ai->attackAnimation = moves.empty() ? std::string() : moves.front();
  ai->attackTemplate = punch ? Melee : Bullet;
  ai->stopDistance = punch ? kPunchingReach : kShootingReach;
}

void FriendsAttack::update() { keepApart(); }

// Only Friend 1 is moved: if it stands 2 units from Friend 2, it is put 5 units away in the same
// direction.
void FriendsAttack::keepApart() {
  if (!Friend1 || !Friend2) return;
  eng::Transform& one = Friend1->transform();
  const eng::Vec3 two = Friend2->transform().position();
  const eng::Vec3 offset = one.position() - two;
  if (offset.length() >= kMinApart) return;
  // At the very same point the offset has no direction: Friend 1 lands on Friend 2.
  one.setPosition(two + offset.normalized() * kMinApart);
}

}  // namespace game
