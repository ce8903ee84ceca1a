#pragma once
// A side-view follow camera. The camera scrolls `scrollMultiplier` units per unit the
// player moves, then is pulled so the player stays inside a movement window (of
// `movementWindowSize`, offset `windowOffset` from the camera) and, with limits on,
// is held inside the limits rectangle. MoveCamera glides to a point and resumes
// following when it arrives. Limits set the wrong way round are swapped, with a note
// in the log. A camera without a player logs why and stays where it is.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class MetroidCamera : public eng::Component {
 public:
  struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool contains(float px, float py) const {
      return px >= x && px <= x + width && py >= y && py <= y + height;
    }
  };

  eng::Ref<eng::GameObject> player;
  float scrollMultiplier = 1.8f;
  eng::Vec2 movementWindowSize{8, 6};
  eng::Vec2 windowOffset{0, 0};
  bool limitCameraMovement = false;
  float limitLeft = 0, limitRight = 0, limitBottom = 0, limitTop = 0;
  bool showDebugBoxes = false;
  bool activeTracking = true;
  eng::Vec3 cameraPosition;
  eng::Vec3 playerPosition, previousPlayerPosition;
  Rect windowRect;

  void ActivateLimits(float leftLimit, float rightLimit, float bottomLimit, float topLimit);
  void DeactivateLimits() { limitCameraMovement = false; }
  void MoveCamera(eng::Vec3 targetPosition, float moveSpeed);

  void start() override;
  void lateUpdate() override;

 private:
  void validateLimits();
  void centreWindow();
  eng::Sequence moveTo(eng::Vec3 target, float speed);
  bool started_ = false;
};

}  // namespace game
