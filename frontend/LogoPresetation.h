#pragma once
// An animated logo fill. While `execution` is set, `counter` rises by half the frame
// time up to 1 and is shown as `logoFiller`'s fill (when there is one); when it
// reaches 1 the fill stops and `loadSceneAfter` seconds later `mainCanvas` is shown
// and the logo panel (this object) hidden. The class-wide first-launch flag lives in
// FrontEndRun.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
}

namespace game {

class LogoPresetation : public eng::Component {
 public:
  bool execution = false;
  float counter = 0;
  eng::Ref<eng::Image> logoFiller;
  eng::Ref<eng::GameObject> mainCanvas;
  float loadSceneAfter = 4;

  void update() override;
};

}  // namespace game
