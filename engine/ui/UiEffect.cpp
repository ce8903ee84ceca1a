/*
 * Computes every value on demand from one start time and the unscaled clock, so nothing is updated
 * per frame and play() restarts an effect by overwriting that time.
 */
#include "engine/ui/UiEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

void UiEffect::play() { startedAt_ = gameObject().engine().time().unscaledTime(); }

void UiEffect::onEnable() {
  if (playOnEnable) play();
}

double UiEffect::age() const {
  if (startedAt_ < 0) return -1;
  return gameObject().engine().time().unscaledTime() - startedAt_;
}

bool UiEffect::running() const {
  double a = age();
  return a >= 0 && a < duration;
}

float UiEffect::progress() const {
  double a = age();
  // Never started or without a length counts as over, which also avoids dividing by zero.
  if (a < 0 || duration <= 0) return 1;
  return std::clamp(float(a / duration), 0.0f, 1.0f);
}

Vec2 UiEffect::offset(float scale) const {
  if (!running() || kind != UiEffectKind::Shake) return {};
  float t = progress();
  // Four swings that shrink to nothing: at t = 0.0625 the sine is 1, giving 14 * 0.9375 = 13.125
  // pixels at scale 1.
  return {std::sin(t * 6.2831853f * 4) * 14.0f * (1 - t) * scale, 0};
}

float UiEffect::growth() const {
  if (!running() || kind != UiEffectKind::Pop) return 1;
  return 1.0f + 0.25f * std::sin(progress() * 3.14159265f);
}

}  // namespace eng
