#pragma once
// The pupil's weapon swap between the gun and the two swords. Holding "Fire1" while
// the swap is allowed and the pupil is ready toggles `GunAxe` and, 0.2 s later, plays
// the swap animation; a second later the chosen set is put in hand (GunOn or AxeOn)
// and the other on the back, and the touch zones of that weapon's buttons are shown.
// The swap is allowed again 0.5 s after that, so a held button swaps back at once.
// The pupil keeps moving meanwhile: only the swap itself is locked.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
}

namespace game {

class QuestManager;

class WeaponChange : public eng::Component {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;
  using Objects = std::vector<ObjectRef>;

  static constexpr double kSwapDelay = 0.2;  // before the swap animation
  static constexpr double kSwapTime = 1;     // the animation, until the set is in hand
  static constexpr double kReAllow = 0.5;
  // The touch zones the two weapon sets carry.
  static constexpr int kSwordZone = 3;
  static constexpr int kGunZone = 11;

  eng::Ref<QuestManager> QuestM;  // found on start when unset
  ObjectRef Cfpp;                 // the touch-controls kit's controller object
  ObjectRef Hero;                 // the pupil (its attack trigger holds Fireball)
  eng::Ref<eng::Animator> anim;
  bool allowAttack = true;
  bool GunAxe = false;  // true while the gun is in hand
  // One entry per pupil model that carries the weapons.
  Objects HandGun, BackGun, HandLSword, HandRSword, BackLSword, BackRSword;
  std::string WeaponBack;  // the swap animation's state
  // The swap's button. A rig whose axe also answers "Fire1" gives the swap its own
  // name, or the axe would take every press (both need the pupil ready).
  std::string button = "Fire1";

  void GunOn();
  void AxeOn();
  void allowattackFuncion();

  void start() override;
  void update() override;

 private:
  eng::Sequence swap();
  void setZone(int index, bool shown) const;
  void gunZones() const;
  void holdGun(bool gun) const;
};

}  // namespace game
