#pragma once
// The pupil's bars in the level's HUD, on the pupil's object. Every frame: health
// fills health / 200 (full at 200 whatever the maximum; a fill under 0.08 shows as
// empty so a sliver never reads as "still some left"), stamina fills stamina / 100
// and power the quest progress time / 100. Any bar not assigned is skipped. A potion
// ("PotionC", or a spawned "PotionC(Clone)") entering the pupil's volume heals 40,
// never past the maximum health.

#include "engine/core/Component.h"

namespace eng {
class CharacterStatus;
class Image;
}  // namespace eng

namespace game {

class QuestProgress;

class NewHealthBarC : public eng::Component {
 public:
  static constexpr float kFullHealth = 200;
  static constexpr double kEmptyBelow = 0.08;
  static constexpr int kPotionHeal = 40;

  eng::Ref<eng::GameObject> player;
  eng::Ref<eng::Image> health, stamina, power;
  eng::Ref<QuestProgress> progress;
  int maxHp = 0;
  float healthChange = 0;
  float barMultiply = 1.6f;
  float hptext = 100;

  void increaseHealth(int amount);
  static bool isPotion(const eng::GameObject& other);

  void awake() override;
  void start() override;
  void update() override;
  void onTriggerEnter(eng::GameObject& other) override;

 private:
  eng::CharacterStatus* status() const;
};

}  // namespace game
