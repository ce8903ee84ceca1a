#pragma once
// The tutorial slide panel beside the director: each OK (tutorialOk) shows the next
// slide of `tutorialPanel` (its children, in order) and hides the one before; the OK
// after the last slide hides the panel and sets the stored level up. Every OK clears
// the stored "Tutorial" flag.

#include "engine/core/Component.h"

namespace game {

class Tutorials : public eng::Component {
 public:
  eng::Ref<eng::GameObject> tutorialPanel;
  int progress = 0;

  void tutorialOk();
};

}  // namespace game
