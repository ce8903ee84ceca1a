#pragma once
// The virtual-camera rig of one scene (scene.system<CameraRig>()): which virtual
// cameras are switched on, which one is the live view, and the brains that put the
// live view on their cameras. The live view is the switched-on virtual camera of
// highest priority; among equals, the one switched on last. Switching the live one
// off hands the view back to the one that was live before it, or to no one.
// Brains are applied once per frame after every late update, so a follow camera or
// any other late mover is overridden while a virtual camera is live.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace eng {

class CameraBrain;
class VirtualCamera;

class CameraRig : public SceneSystem {
 public:
  explicit CameraRig(Scene& scene) : scene_(scene) {}

  // Null when no virtual camera is switched on.
  VirtualCamera* live() const;
  // Switched-on virtual cameras, in the order they were switched on.
  std::vector<VirtualCamera*> switchedOn() const;

  // Called by the components themselves.
  void cameraOn(VirtualCamera& cam);
  void cameraOff(VirtualCamera& cam);
  void brainOn(CameraBrain& brain);
  void brainOff(CameraBrain& brain);

  void lateFrame() override;

 private:
  struct Entry {
    Ref<VirtualCamera> cam;
    uint64_t stamp;
  };
  void prune();

  Scene& scene_;
  std::vector<Entry> cameras_;
  std::vector<Ref<CameraBrain>> brains_;
  uint64_t nextStamp_ = 1;
};

}  // namespace eng
