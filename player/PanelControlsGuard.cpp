/*
 * Each late update checks the watched panels against the controls' own active flag, and `hid_`
 * records that the hiding was done here.
 */
#include "player/PanelControlsGuard.h"

#include "engine/core/GameObject.h"

namespace game {

bool PanelControlsGuard::anyPanelUp() const {
  for (const auto& p : panels)
    if (p && p->activeInHierarchy()) return true;
  return false;
}

void PanelControlsGuard::lateUpdate() {
  eng::GameObject* c = controls.get();
  if (!c) return;
  if (anyPanelUp()) {
    if (c->activeSelf()) {
      c->setActive(false);
      // Set only when the controls were showing, so controls hidden elsewhere stay hidden
      // afterwards.
      hid_ = true;
    }
  } else if (hid_) {
    hid_ = false;
    c->setActive(true);
  }
}

}  // namespace game
