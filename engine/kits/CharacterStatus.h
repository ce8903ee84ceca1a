#pragma once
// The character status kit's status component: health and its maximum, attack
// values, the freeze flag (the character's controls ignore movement while set), the
// name of the spawn point it goes to in the next scene, and death and revival.
// Death() happens once until revive(): health drops to 0, the death body template
// (when named and registered) is spawned where the character stands, and the death
// listeners run. Whoever owns the game rules subscribes to onDeath. Every hit that
// lands (health lowered while alive) runs the hurt listeners first: creatures flinch.
// Experience fills toward maxExp; each time it gets there the level goes up by one,
// what is left over carries on and the next level needs half as much again.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/input/ListenerList.h"

namespace eng {

class CharacterStatus : public Component {
 public:
  using DeathFn = std::function<void(CharacterStatus&)>;
  // The hit's amount and element (0 plain, 1 fire, 2 electric).
  using HurtFn = std::function<void(CharacterStatus&, int, int)>;
  static constexpr int kPlain = 0, kFire = 1, kElectric = 2;

  int health = 100;
  int maxHealth = 100;
  int atk = 5;
  int matk = 0;
  int def = 0;
  // Attack values handed to projectiles (base plus equipment).
  int addAtk = 5;
  int addMatk = 0;
  // Mana, experience and the character level: shown by status panels.
  int mana = 100;
  int maxMana = 100;
  int exp = 0;
  int maxExp = 100;
  int level = 1;
  bool freeze = false;
  bool dead = false;
  std::string spawnPointName;
  // Template spawned where the character dies (a ragdoll); empty for none.
  std::string deathBody;

  ListenerId onDeath(DeathFn fn, Component* owner = nullptr);
  ListenerId onHurt(HurtFn fn, Component* owner = nullptr);
  // Lowers health (never below 0); reaching 0 is death. A dead character or an
  // amount of 0 or less changes nothing.
  void OnDamage(int amount, int element);
  void onDamage(int amount) { OnDamage(amount, kPlain); }
  // Adds experience (amounts of 0 or less change nothing), levelling up as it fills.
  void gainExp(int amount);
  void Death();
  // Back to full health, alive and unfrozen.
  void revive();

 private:
  ListenerId nextId_ = 1;
  ListenerList<CharacterStatus&> deathListeners_;
  ListenerList<CharacterStatus&, int, int> hurtListeners_;
};

}  // namespace eng
