/*
 * Copies health, stamina and quest time into the HUD images each frame, and heals on contact with
 * a potion. Both paths go through status(), which looks the component up anew and gives null
 * without a player, so a missing status simply skips the work.
 */
#include "player/NewHealthBarC.h"

#include "director/QuestProgress.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/kits/CharacterStatus.h"
#include "engine/ui/Image.h"
#include "player/PlayerInputControllerC.h"

namespace game {

void NewHealthBarC::awake() {
  if (!player)
    if (eng::GameObject* tagged = scene().findWithTag("Player")) player = tagged->ref();
  hptext = barMultiply * 100;
}

eng::CharacterStatus* NewHealthBarC::status() const {
  return player ? player->getComponent<eng::CharacterStatus>() : nullptr;
}

void NewHealthBarC::start() {
  if (eng::CharacterStatus* s = status()) maxHp = s->maxHealth;
  if (!progress)
    if (auto* found = scene().findObjectOfType<QuestProgress>()) progress = found->ref<QuestProgress>();
}

void NewHealthBarC::update() {
  if (power && progress) power->setFillAmount(float(progress->getTime() / 100));
  if (eng::CharacterStatus* s = status()) {
    healthChange = float(s->health) / kFullHealth;
    if (health) {
      // Health 100 fills 0.5, while 15 fills 0.075 and is shown as empty. healthChange keeps the
      // unadjusted fraction.
      health->setFillAmount(healthChange);
      // The bar's own (single precision) value against the threshold.
      if (double(health->fillAmount()) < kEmptyBelow) health->setFillAmount(0);
    }
  }
  if (stamina && player)
    if (auto* controller = player->getComponent<PlayerInputControllerC>())
      stamina->setFillAmount(controller->stamina / 100);
}

void NewHealthBarC::increaseHealth(int amount) {
  eng::CharacterStatus* s = status();
  if (!s) return;
  // At 180 of 200, a heal of 40 would reach 220, so health is set to 200 instead.
  if (s->health + amount < s->maxHealth)
    s->health += amount;
  else
    s->health = s->maxHealth;
}

bool NewHealthBarC::isPotion(const eng::GameObject& other) {
  return other.name() == "PotionC" || other.name() == "PotionC(Clone)";
}

void NewHealthBarC::onTriggerEnter(eng::GameObject& other) {
  if (isPotion(other)) increaseHealth(kPotionHeal);
}

}  // namespace game
