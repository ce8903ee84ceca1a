/*
 * Works from the player's movement between frames. start() records the first positions and opens
 * the way for lateUpdate(), which scrolls the camera, pulls it to the window, clamps it and only
 * then writes the transform. MoveCamera() switches that tracking off through activeTracking, and
 * its sequence switches it on again on arrival.
 */
#include "player/MetroidCamera.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

namespace {

// How far past the window's half-size the difference reaches (0 inside it).
float outside(float diff, float size) {
  // For size 8, a difference of 5 gives 1, -5 gives -1 and 3 gives 0.
  const float half = size * 0.5f;
  if (std::fabs(diff) <= half) return 0;
  return diff - half * (diff > 0 ? 1.0f : -1.0f);
}

// Stream output keeps the log short: 1.5 prints as 1.5, where std::to_string would give 1.500000.
std::string number(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

}  // namespace

void MetroidCamera::start() {
  cameraPosition = transform().position();
  if (!player) {
    log().write("You have to let the CameraControl script know which object is your player.");
    return;
  }
  // Taken here so the first lateUpdate() does not see the player's whole position as a movement.
  previousPlayerPosition = player->transform().position();
  validateLimits();
  centreWindow();
  started_ = true;
}

// Keeps each lower limit at or below its upper one, which std::clamp in lateUpdate() requires.
void MetroidCamera::validateLimits() {
  if (limitLeft > limitRight) {
    log().write("You have set the limitLeft (" + number(limitLeft) +
                ") to a higher number than limitRight (" + number(limitRight) +
                "). This makes no sense as it puts the left limit to the right of the right limit.");
    log().write(
        "I'm correcting this for you, but please make sure the left limit is to the left of the right limit. "
        "If you meant to lock the camera, please set left and right limits to the same number.");
    std::swap(limitLeft, limitRight);
  }
  if (limitBottom > limitTop) {
    log().write("You have set the limitBottom (" + number(limitBottom) +
                ") to a higher number than limitTop (" + number(limitTop) +
                "). This makes no sense as the top has to be higher than the bottom.");
    log().write(
        "I'm correcting this for you, but please make sure the bottom is under the top next time. "
        "If you meant to lock the camera, please set top and bottom limits to the same number.");
    std::swap(limitBottom, limitTop);
  }
}

void MetroidCamera::ActivateLimits(float leftLimit, float rightLimit, float bottomLimit, float topLimit) {
  limitLeft = leftLimit;
  limitRight = rightLimit;
  limitBottom = bottomLimit;
  limitTop = topLimit;
  validateLimits();
  limitCameraMovement = true;
}

// Stores the window by its lowest corner: a camera at x 10 with no offset and width 8 gives 6 to
// 14.
void MetroidCamera::centreWindow() {
  windowRect = {windowOffset.x + cameraPosition.x - movementWindowSize.x * 0.5f,
                windowOffset.y + cameraPosition.y - movementWindowSize.y * 0.5f, movementWindowSize.x,
                movementWindowSize.y};
}

void MetroidCamera::lateUpdate() {
  if (!started_ || !player) return;
  playerPosition = player->transform().position();
  if (activeTracking && !eng::nearlyEqual(playerPosition, previousPlayerPosition, 0)) {
    // Starts from the actual transform, so a finished glide or any other outside move is kept. The
    // multiplier applies to all three axes.
    cameraPosition = transform().position() + (playerPosition - previousPlayerPosition) * scrollMultiplier;
    centreWindow();
    // Tested after the scroll, against the window around the new position. With the camera at x 10
    // and the player at 15, a width of 8 pulls the camera to 11, leaving the player on the
    // window's edge.
    if (!windowRect.contains(playerPosition.x, playerPosition.y)) {
      const eng::Vec3 d = playerPosition - cameraPosition;
      cameraPosition.x += outside(d.x - windowOffset.x, movementWindowSize.x);
      cameraPosition.y += outside(d.y - windowOffset.y, movementWindowSize.y);
    }
    // Limits come last, so they win over the window.
    if (limitCameraMovement) {
      cameraPosition.y = std::clamp(cameraPosition.y, limitBottom, limitTop);
      cameraPosition.x = std::clamp(cameraPosition.x, limitLeft, limitRight);
    }
    transform().setPosition(cameraPosition);
  }
  // Updated even while tracking is off; otherwise everything the player walked during a glide
  // would be applied as one jump afterwards.
  previousPlayerPosition = playerPosition;
}

void MetroidCamera::MoveCamera(eng::Vec3 targetPosition, float moveSpeed) {
  activeTracking = false;
  // Keeps the camera's own depth; only x and y of the target count.
  targetPosition.z = transform().position().z;
  startSequence(moveTo(targetPosition, moveSpeed), "moveCamera");
}

eng::Sequence MetroidCamera::moveTo(eng::Vec3 target, float speed) {
  // Arrival is exact, with no tolerance, so the speed must be above zero or the glide would not
  // end and tracking would stay off.
  while (!eng::nearlyEqual(transform().position(), target, 0)) {
    transform().moveTowards(target, speed * float(time().deltaTime()));
    co_await eng::nextFrame();
  }
  activeTracking = true;
}

}  // namespace game
