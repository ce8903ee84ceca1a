#pragma once
// The older status panel: a frame with the health, mana and experience bars, their
// numbers and the character level, drawn straight onto the screen. panel() gives the
// pieces in drawing order (pixels, origin top-left) for the current values; a bar is
// `barMultiply` pixels long per percent.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class HealthBarC : public eng::Component {
 public:
  struct Piece {
    enum Kind { Texture, Label } kind;
    std::string what;  // texture name, or the label's text
    eng::Vec2 position;
    eng::Vec2 size;
  };

  eng::Ref<eng::GameObject> player;
  std::string maxHpBar = "panel", hpBar = "bar_health", mpBar = "bar_mana", expBar = "bar_exp";
  eng::Vec2 maxHpBarPosition{20, 20};
  int maxHpBarWidth = 310, maxHpBarHeigh = 115;
  eng::Vec2 hpBarPosition{152, 48};
  eng::Vec2 mpBarPosition{152, 71};
  eng::Vec2 expBarPosition{152, 94};
  eng::Vec2 levelPosition{24, 86};
  int barHeight = 19;
  int expBarHeight = 8;
  float barMultiply = 1.6f;
  float hptext = 100;

  void awake() override;
  // Empty without a player (or its status).
  std::vector<Piece> panel() const;
};

}  // namespace game
