#pragma once
// A push button: a press over it and a release over it again clicks it, calling the
// onClick handlers in the order they were added. Scripts and the bot click it by
// its object's name.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Button : public Selectable {
 public:
  UiEvent<> onClick;

  // Calls the handlers if interactable; true when it did.
  bool click();

  void pointerRelease(Vec2 screen, bool overSelf) override;

  // Kept in the UI registry (UiRegistry.h) while it exists.
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
};

}  // namespace eng
