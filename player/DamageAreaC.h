#pragma once
// A hurting area (thorns, a hot plate): a character tagged "Player" that walks in
// takes `damage` of plain damage, once per entry.

#include "engine/core/Component.h"

namespace game {

class DamageAreaC : public eng::Component {
 public:
  int damage = 50;

  void onTriggerEnter(eng::GameObject& other) override;
};

}  // namespace game
