/*
 * Turns the player's current status into a list of textures and labels. Values are read afresh on
 * each panel() call; only the label width is worked out beforehand, in awake().
 */
#include "player/HealthBarC.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/kits/CharacterStatus.h"

namespace game {

namespace {
// Percent of a whole-number value, in floating point; an empty maximum reads as 0.
float percent(int value, int max) { return max > 0 ? float(value) * 100 / float(max) : 0; }
}  // namespace

void HealthBarC::awake() {
  if (!player)
    if (eng::GameObject* tagged = scene().findWithTag("Player")) player = tagged->ref();
  // The length of a full bar, 1.6 * 100 = 160 pixels by default, so the numbers get the same width
  // as the bars they lie on.
  hptext = barMultiply * 100;
}

std::vector<HealthBarC::Piece> HealthBarC::panel() const {
  const eng::CharacterStatus* s = player ? player->getComponent<eng::CharacterStatus>() : nullptr;
  if (!s) return {};
  const float bar = float(barHeight);
  // List order is drawing order, so the frame comes first and the numbers last. Health 50 of 200
  // is 25 percent, a bar 40 pixels long.
  return {
      {Piece::Texture, maxHpBar, maxHpBarPosition, {float(maxHpBarWidth), float(maxHpBarHeigh)}},
      {Piece::Texture, hpBar, hpBarPosition, {percent(s->health, s->maxHealth) * barMultiply, bar}},
      {Piece::Texture, mpBar, mpBarPosition, {percent(s->mana, s->maxMana) * barMultiply, bar}},
      {Piece::Texture,
       expBar,
       expBarPosition,
       {barMultiply * percent(s->exp, s->maxExp), float(expBarHeight)}},
      {Piece::Label, std::to_string(s->level), levelPosition, {50, 50}},
      {Piece::Label,
       std::to_string(s->health) + "/" + std::to_string(s->maxHealth),
       hpBarPosition,
       {hptext, bar}},
      {Piece::Label,
       std::to_string(s->mana) + "/" + std::to_string(s->maxMana),
       mpBarPosition,
       {hptext, bar}},
  };
}

}  // namespace game
