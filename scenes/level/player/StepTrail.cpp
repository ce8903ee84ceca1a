/*
 * Derives the selected pupil's speed from the change of position between two frames and asks the
 * trail for a matching print.
 */
#include "scenes/level/player/StepTrail.h"

#include "director/QuestManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "world/FootprintSystem.h"

namespace scenes::level {

void StepTrail::update() {
  if (!director || !trail) return;
  eng::GameObject* pupil = director->selectedPlayer();
  if (!pupil || !pupil->activeInHierarchy()) return;
  const eng::Vec3 at = pupil->transform().position();
  const bool same = pupil == last_;
  const eng::Vec3 moved = at - lastAt_;
  // Stored before the later checks, so a landing pupil is measured from last frame's position, not
  // from the take-off.
  last_ = pupil;
  lastAt_ = at;
  const float dt = float(time().deltaTime());
  if (!same || dt <= 0) return;
  auto* body = pupil->getComponent<eng::CharacterController>();
  if (body && !body->isGrounded()) return;
  const float speed = eng::Vec2{moved.x, moved.z}.length() / dt;
  if (speed < kWalkSpeed) return;
  trail->drawFootprint(speed > kRunSpeed ? "Running" : "Walking");
}

}  // namespace scenes::level
