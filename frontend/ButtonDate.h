#pragma once
// A small value holder on the daily-reward window's buttons.

#include "engine/core/Component.h"

namespace game {

class ButtonDate : public eng::Component {
 public:
  int intValue = -1;

  int ButtonIntValue() const { return intValue; }
  void ButtonIntValue(int v) { intValue = v; }
  void OnClick();
};

}  // namespace game
