#pragma once
// The status kit's projectile, on every effect an attack spawns (a star bolt, a slash,
// a blast, an arrow). setUp hands it the shooter's attack values: the total damage is
// the effect's own `damage` plus attack plus magic attack. When its trigger volume
// meets a character of another side (a status component on the object or a parent,
// alive, not the shooter; "Player" and "Friend" are one side, "Enemy" the other, any
// other tag is hurt by both), the hit lands once per
// character: damage of the projectile's element, the hit effect spawned there, a
// fire catcher on the projectile lighting the target. A projectile that does not
// `pierce` is removed at its first hit; one that does (slashes, blasts) keeps going.
// Child hit volumes that share a master (BulletChildGetDamageC) share its hit list,
// so a character caught by several of them is still hurt once.

#include <set>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class CharacterStatus;
}

namespace game {

class Projectile : public eng::Component {
 public:
  static constexpr const char* kPlayerSide = "Player";
  static constexpr const char* kEnemySide = "Enemy";
  static constexpr const char* kFriendTag = "Friend";

  // Whether tags `a` and `b` fight on the same side.
  static bool sameSide(const std::string& a, const std::string& b);

  int damage = 0;
  int totalDamage = 0;
  int element = 0;
  std::string shooterTag = kPlayerSide;
  eng::Ref<eng::GameObject> shooter;
  // Template spawned where a hit lands (and where BulletShotC meets a wall).
  std::string hitEffect;
  bool pierce = false;
  // Another projectile whose hit list this one uses (child hit volumes).
  eng::Ref<Projectile> master;

  void setUp(int atk, int matk, const std::string& tag, eng::GameObject* from);
  void onTriggerEnter(eng::GameObject& other) override;
  // The status this projectile would hurt on `other`, or null.
  eng::CharacterStatus* targetOf(eng::GameObject& other) const;
  // Deals the hit to `target` unless it was already hit; false when it was.
  bool hit(eng::CharacterStatus& target);
  int hits() const { return int(hitList().size()); }

 private:
  std::set<uint64_t>& hitList();
  const std::set<uint64_t>& hitList() const;
  std::set<uint64_t> hit_;
};

}  // namespace game
