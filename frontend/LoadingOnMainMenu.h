#pragma once
// The main menu's loading bar. On start the bar is empty; every frame it fills by
// `Speed` × frame time (the image keeps it within 0..1). The frame it is full it hides
// the loading screen and its own object, shows the menu canvas and starts the menu
// camera's intro (its animator is switched on). The default speed takes 5 s.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
}

namespace game {

class LoadingOnMainMenu : public eng::Component {
 public:
  eng::Ref<eng::GameObject> loadobj;
  eng::Ref<eng::Image> loadingBarFiller;
  eng::Ref<eng::GameObject> MainCanvas;
  eng::Ref<eng::GameObject> MainCam;
  float Speed = 0.2f;

  void start() override;
  void update() override;
};

}  // namespace game
