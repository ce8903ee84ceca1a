/*
 * Keeps yaw and pitch as running angles and rebuilds the whole local rotation from them, with no
 * roll.
 */
#include "scenes/level/sports/LookAround.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputBindings.h"

namespace scenes::level {

void LookAround::start() {
  const eng::Vec3 e = transform().localEulerAngles();
  yaw_ = e.y;
  // An angle above 180 is taken as negative, so 350 becomes -10; left as 350, the first drag would
  // clamp it to maxPitch.
  pitch_ = e.x > 180 ? e.x - 360 : e.x;
}

void LookAround::update() {
  const eng::Input& input = engine().service<eng::Input>();
  const float dx = input.getAxis(eng::kMouseXAxis);
  const float dy = input.getAxis(eng::kMouseYAxis);
  if (dx == 0 && dy == 0) return;
  yaw_ += dx * degreesPerUnit;
  // Up on the axis looks up, which is a negative pitch about x.
  pitch_ = std::clamp(pitch_ - dy * degreesPerUnit, -maxPitch, maxPitch);
  transform().setLocalRotation(eng::Quat::euler(pitch_, yaw_, 0));
}

}  // namespace scenes::level
