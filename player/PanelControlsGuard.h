#pragma once
// Keeps the pupil's on-screen controls out of a lesson: while any watched panel (the
// quiz, the guessing game, the rhythm buttons) is up, the controls are hidden, so a
// finger meant for an answer never lands on the joystick or a jump button. When the
// last panel goes, the controls come back, but only if this guard hid them.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class PanelControlsGuard : public eng::Component {
 public:
  eng::Ref<eng::GameObject> controls;
  std::vector<eng::Ref<eng::GameObject>> panels;

  void lateUpdate() override;

 private:
  bool anyPanelUp() const;
  bool hid_ = false;
};

}  // namespace game
