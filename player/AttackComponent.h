#pragma once
// What the pupil's attack components share: the fields every one of them carries,
// the every-frame trigger test (its button held or J pressed, this component idle,
// the hero ready), the strike (attack values read from the hero's status, the sound,
// the effect spawned at the attack point and set up as the pupil's) and the re-allow
// that gives control back. A concrete attack names its button and runs its own
// sequence between trigger and re-allow.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
}

namespace game {

class AttackComponent : public eng::Component {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;

  ObjectRef Hero;
  bool allowAttack = true;
  eng::Ref<eng::Animator> anim;
  std::string powerAnim;
  ObjectRef attackPoint;
  std::string SkillPrefab;
  std::string FireSound;
  int str = 0, matk = 0;
  ObjectRef Player;
  ObjectRef controls;

  // Gives control back: walking, this component idle, the hero ready.
  virtual void allowattackFuncion();
  // Whether this component's attack is running (from trigger to re-allow).
  bool attacking() const { return !allowAttack; }
  // The pupil switched off mid-attack stops the attack's sequences: control comes
  // back at once rather than never.
  void onDisable() override;

 protected:
  // The trigger test for `button`.
  bool triggered(std::string_view button) const;
  // Takes the attack: this component busy, the hero not ready, standing still unless
  // told otherwise.
  void take(bool standStill = true);
  // Plays `state` on `anim` when both are there.
  void playState(const std::string& state);
  void playSound(const std::string& clip);
  // Reads the attack values from the hero's status.
  void takeValues();
  // Spawns `prefab` at `at` (the attack point, else this object) set up with the
  // current attack values.
  eng::GameObject* spawnEffect(const std::string& prefab, const eng::GameObject* at = nullptr);
  // The shared strike: values, sound, effect.
  eng::GameObject* strike();
  // Runs allowattackFuncion after `seconds` of game time.
  void reallowAfter(double seconds);
  // The shared sequence: `before` seconds to the strike, `after` more to the re-allow.
  eng::Sequence strikeSequence(double before, double after);
  // Whether the hero's flying power has the hero in the air.
  bool heroFlying() const;
  eng::GameObject* hero() const;
  // The attack point, else this object.
  const eng::GameObject& launchPoint() const;
  // Sets the named animation layer's weight and the "Fire" flag (aiming from the air).
  void armsAndBody(bool on);
};

}  // namespace game
