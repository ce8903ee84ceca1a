#pragma once
// The start-up video of the menu scene. On start, the first time in a run of the app
// (and only if the scene uses a video, `ifVideo`), it stops the menu camera's
// animation, shows `Video`, hides the menu, the exit dialog, the loading canvas and
// the menu camera, and 8 s later shows the menu camera and the loading canvas again
// and hides the video. Later visits go straight to the menu and hide this object.
// A scene without a video shows the loading canvas and the menu camera at once.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class PlayVideo : public eng::Component {
 public:
  static constexpr double kVideoSeconds = 8.0;

  eng::Ref<eng::GameObject> mainCanvas, Exitscreen, LoadingCanvas, MainCam, Video;
  bool ifVideo = true;

  // The run-wide flag, shared by every PlayVideo.
  bool& firstLaunch() const;

  void start() override;

 private:
  eng::Sequence playOnce();
  void returnVisit();
  void noVideo();
  void setCameraAnimation(bool on);
};

}  // namespace game
