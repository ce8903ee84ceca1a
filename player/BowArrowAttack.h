#pragma once
// The bow in the pupil's hands, on four fire buttons tested in this order: "Fire13" a
// plain arrow, "Fire2" an electric arrow, "Fire3" a fan of arrows, "Fire5" a plain
// arrow again (J takes the first). The first that fires stands the pupil still and
// blocks the others; the bow shows 0.6 s later, the arrow (`SkillPrefab` of that
// button) leaves the attack point 0.7 s after that (0.8 s for electric and fan), the
// bow hides again, and control comes back 0.2 s later (0.3 s). In the air (the
// flying power up) the same shots aim with the arms and body layers.

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
}

namespace game {

class BowArrowAttack : public eng::Component {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;
  enum class Shot { Plain, Electric, Multiple };
  static constexpr std::array<const char*, 4> kButtons{"Fire13", "Fire2", "Fire3", "Fire5"};

  std::string powerAnim;
  ObjectRef controls;
  eng::Ref<eng::Animator> anim;
  ObjectRef attackPoint;
  std::array<std::string, 4> SkillPrefab;
  int str = 0, matk = 0;
  std::string FireSound;
  ObjectRef Hero;
  ObjectRef BowArrow;
  std::string ElectricParticle;
  ObjectRef ParticlePoint;

  bool allowAttack() const { return allowAttack_; }
  static Shot shotOf(int index);

  void start() override;
  void update() override;
  // Switched off mid-shot (the pupil's object going off), it gives control back.
  void onDisable() override;
  eng::Sequence FireArrow(int index);
  eng::Sequence FireArrowinFly(int index);
  eng::Sequence FireArrowElectric(int index);
  eng::Sequence FireArrowElectricFly(int index);
  eng::Sequence FireArrowMultiple(int index);
  eng::Sequence FireArrowMultipleFly(int index);
  void allowattackFuncion();
  void allowattackFuncioninFly();

 private:
  eng::Sequence shoot(int index, Shot shot, bool fly);
  bool flying() const;
  eng::GameObject* hero() const;
  void showBow(bool on);
  void aim(bool on);
  bool allowAttack_ = true;
};

}  // namespace game
