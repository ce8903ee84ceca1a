#pragma once
// The rig's brain, on a real camera (usually the main camera). While it is enabled
// and a virtual camera is live, the camera takes the live camera's world pose and
// field of view every frame, after every late update. A change of live camera cuts,
// or with blendTime > 0 blends position, rotation and field of view over that many
// seconds of game time from where the view was. When no virtual camera is live, or
// the brain is switched off, the camera gets back its own view: the last pose and
// field of view something other than the brain gave it (a follow camera's, or where
// it stood before the cutscene).

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Camera;
class VirtualCamera;

class CameraBrain : public Component {
 public:
  float blendTime = 0;

  // The virtual camera this brain shows now (null while the camera has its own view).
  VirtualCamera* liveCamera() const;
  bool isBlending() const { return driving_ && blendElapsed_ < blendTime; }

  void onEnable() override;
  void onDisable() override;

  // Called by the rig once per frame with its live camera (or null).
  void applyView(VirtualCamera* live);

 private:
  struct View {
    Vec3 position;
    Quat rotation;
    float fov = 60;
  };
  View currentView() const;
  View viewOf(const VirtualCamera& cam) const;
  void write(const View& v);
  void takeOwnChanges();
  void handBack();

  Ref<VirtualCamera> current_;
  bool driving_ = false;
  View own_;      // the camera's own view, given back on hand-over
  View written_;  // what the brain wrote last
  View blendFrom_;
  float blendElapsed_ = 0;
  uint64_t writtenChange_ = 0;
};

}  // namespace eng
