#pragma once
// A virtual camera of the rig: a pose (its object's placement) and a lens. Switching
// it on (object or component) makes it the live view, unless a switched-on camera of
// higher priority exists; switching it off hands the view back (see CameraRig).
// It renders nothing itself: a CameraBrain on a real camera copies the live view.

#include "engine/core/Component.h"

namespace eng {

class VirtualCamera : public Component {
 public:
  int priority = 10;
  float fieldOfView = 60;  // vertical, degrees

  // This camera is the rig's live view right now.
  bool isLive() const;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace eng
