/*
 * Damage runs through OnDamage to the hurt listeners and then Death, whose dead flag blocks
 * further damage and a second death until revive clears it.
 */
#include "engine/kits/CharacterStatus.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace eng {

ListenerId CharacterStatus::onDeath(DeathFn fn, Component* owner) {
  const ListenerId id = nextId_++;
  deathListeners_.add(id, std::move(fn), owner);
  return id;
}

ListenerId CharacterStatus::onHurt(HurtFn fn, Component* owner) {
  const ListenerId id = nextId_++;
  hurtListeners_.add(id, std::move(fn), owner);
  return id;
}

void CharacterStatus::OnDamage(int amount, int element) {
  if (dead || amount <= 0) return;
  health = std::max(0, health - amount);
  hurtListeners_.fire(*this, amount, element);
  // Checked after the hurt listeners ran, so one that raises health prevents the death.
  if (health == 0) Death();
}

void CharacterStatus::gainExp(int amount) {
  if (amount <= 0) return;
  exp += amount;
  // From 0 of 100, gaining 260 leaves 160 of 150, then 10 of 225, two levels up. A maxExp of 0
  // would loop forever without the first test.
  while (maxExp > 0 && exp >= maxExp) {
    exp -= maxExp;
    ++level;
    maxExp += maxExp / 2;
  }
}

void CharacterStatus::Death() {
  if (dead) return;
  // Set before the listeners run, so a nested Death call returns at once.
  dead = true;
  health = 0;
  if (!deathBody.empty() && scene().hasTemplate(deathBody))
    scene().spawn(deathBody, transform().position(), transform().rotation());
  deathListeners_.fire(*this);
}

void CharacterStatus::revive() {
  dead = false;
  freeze = false;
  health = maxHealth;
}

}  // namespace eng
