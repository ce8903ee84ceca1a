/*
 * Copies the held state of four virtual buttons to the aim marker each frame.
 */
#include "scenes/level/sports/AimButtons.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "sports/FootBallHitPoint.h"

namespace scenes::level {

void AimButtons::update() {
  if (!hitPoint) return;
  const eng::Input& input = engine().service<eng::Input>();
  hitPoint->Left = input.getButton(kLeft);
  hitPoint->Right = input.getButton(kRight);
  hitPoint->Up = input.getButton(kUp);
  hitPoint->Down = input.getButton(kDown);
}

// Once the panel is hidden update() no longer runs, so a direction still held then would otherwise
// stay on.
void AimButtons::onDisable() {
  if (!hitPoint) return;
  hitPoint->LeftDisable();
  hitPoint->RightDisable();
  hitPoint->UpDisable();
  hitPoint->DownDisable();
}

}  // namespace scenes::level
