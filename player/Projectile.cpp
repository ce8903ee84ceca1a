/*
 * Narrows each trigger contact down to a character that may be hurt, deals the hit, and removes
 * the projectile unless it pierces. targetOf only chooses and changes nothing, while hit records
 * the character in the hit list, which belongs to the master when one is set.
 */
#include "player/Projectile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/kits/CharacterStatus.h"
#include "player/CatchFireC.h"

namespace game {

void Projectile::setUp(int atk, int matk, const std::string& tag, eng::GameObject* from) {
  // With `damage` 5, attack 10 and magic attack 3 the total is 18.
  totalDamage = damage + atk + matk;
  shooterTag = tag;
  shooter = from ? from->ref() : eng::Ref<eng::GameObject>{};
}

bool Projectile::sameSide(const std::string& a, const std::string& b) {
  auto side = [](const std::string& t) {
    // Other tags get side 0, which matches nothing, not even itself, so two characters with the
    // same unknown tag can hurt each other.
    return t == kPlayerSide || t == kFriendTag ? 1 : t == kEnemySide ? 2 : 0;
  };
  return side(a) != 0 && side(a) == side(b);
}

eng::CharacterStatus* Projectile::targetOf(eng::GameObject& other) const {
  auto* status = other.getComponentInParent<eng::CharacterStatus>();
  if (!status || status->dead) return nullptr;
  eng::GameObject& body = status->gameObject();
  eng::GameObject* from = shooter.get();
  // Checked both ways, because the shooter may be given as the rig root above the status or as an
  // object below it.
  if (from && (&body == from || body.isDescendantOf(from) || from->isDescendantOf(&body))) return nullptr;
  // The pupil's rig root may carry the side's tag while its model carries the status.
  const bool friendly =
      sameSide(body.tag(), shooterTag) || (body.parent() && sameSide(body.parent()->tag(), shooterTag));
  return friendly ? nullptr : status;
}

std::set<uint64_t>& Projectile::hitList() {
  Projectile* m = master.get();
  // Only one step is followed: a master's own master is not consulted.
  return m && m != this ? m->hit_ : hit_;
}

const std::set<uint64_t>& Projectile::hitList() const {
  const Projectile* m = master.get();
  return m && m != this ? m->hit_ : hit_;
}

bool Projectile::hit(eng::CharacterStatus& target) {
  eng::GameObject& body = target.gameObject();
  // insert reports whether the id is new, so a repeated contact stops here, before the effect, the
  // fire and the damage.
  if (!hitList().insert(body.id()).second) return false;
  if (!hitEffect.empty() && scene().hasTemplate(hitEffect))
    scene().spawn(hitEffect, body.transform().position(), transform().rotation());
  if (auto* fire = getComponent<CatchFireC>()) fire->catchFire(body);
  target.OnDamage(totalDamage, element);
  return true;
}

void Projectile::onTriggerEnter(eng::GameObject& other) {
  // Removed at its first hit: a second contact in the same step hurts no one more.
  if (isDestroyed() || gameObject().isDestroyed()) return;
  eng::CharacterStatus* target = targetOf(other);
  if (!target || !hit(*target)) return;
  if (!pierce) scene().destroy(&gameObject());
}

}  // namespace game
