/*
 * Lifts a figure's model child above its rest place according to what its animator is doing. After
 * the frame's updates, a jump in progress wins, then a bob while moving, then rest. Jumps start
 * from a newly set trigger or from a held flag or state. The height is added to a rest position
 * captured once, so the motion never accumulates.
 */
#include "engine/render/FigureMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace eng {

namespace {

bool contains(const std::vector<std::string>& names, const std::string& n) {
  return std::find(names.begin(), names.end(), n) != names.end();
}

std::optional<AnimatorParameterType> typeOf(const Animator& a, const std::string& name) {
  return a.parameters().typeOf(name);
}

}  // namespace

Animator* FigureMotion::animator() {
  // Looked up again for as long as the reference is empty, so an animator added later is still
  // found.
  if (!animator_) {
    Animator* a = gameObject().getComponentInChildren<Animator>(true);
    if (a) animator_ = a->ref<Animator>();
  }
  return animator_.get();
}

bool FigureMotion::moving() const {
  // Reads the cached animator without searching, so the answer is false until lateUpdate has found
  // one.
  const Animator* a = animator_.get();
  if (!a || !a->isActiveAndEnabled()) return false;
  // The type is checked before reading, so names the animator lacks, or has as another type, are
  // passed over.
  for (const auto& f : moveFloats)
    if (typeOf(*a, f) == AnimatorParameterType::Float && a->getFloat(f) > moveThreshold) return true;
  for (const auto& b : moveFlags)
    if (typeOf(*a, b) == AnimatorParameterType::Bool && a->getBool(b)) return true;
  return contains(moveFlags, a->currentState(0).name);
}

bool FigureMotion::celebrateHeld(const Animator& a) const {
  for (const auto& b : celebrateFlags)
    if (typeOf(a, b) == AnimatorParameterType::Bool && a.getBool(b)) return true;
  return contains(celebrateFlags, a.currentState(0).name);
}

// Fires when a trigger goes from unset to set. triggersSeen_ remembers those already counted until
// they are seen unset, which arms them again. The loop does not stop at the first hit, so the
// memory stays right for the other names.
bool FigureMotion::celebrateTriggered(const Animator& a) {
  bool fired = false;
  for (const auto& t : celebrateFlags) {
    if (typeOf(a, t) != AnimatorParameterType::Trigger) continue;
    auto seen = std::find(triggersSeen_.begin(), triggersSeen_.end(), t);
    if (a.isTriggerSet(t)) {
      if (seen == triggersSeen_.end()) {
        triggersSeen_.push_back(t);
        fired = true;
      }
    } else if (seen != triggersSeen_.end()) {
      triggersSeen_.erase(seen);
    }
  }
  return fired;
}

float FigureMotion::jumpLift(float dt) {
  jumpTime_ += dt;
  // The landing frame sits exactly at rest; a flag still held starts the next jump on the
  // following frame.
  if (jumpTime_ >= kJumpSeconds) {
    jumpTime_ = -1;
    return 0;
  }
  float t = jumpTime_ / kJumpSeconds;  // 0..1
  // A parabola that is zero at both ends: a quarter of the way through the lift is 0.375, halfway
  // it peaks at 0.5.
  return kJumpHeight * 4 * t * (1 - t);
}

void FigureMotion::lateUpdate() {
  if (!model_) {
    if (GameObject* m = gameObject().findChild(modelName)) model_ = m->ref();
  }
  GameObject* model = model_.get();
  if (!model) return;
  // Must be captured before the first lift is applied, or that lift would become part of the rest
  // position.
  if (!haveRest_) {
    rest_ = model->transform().localPosition();
    haveRest_ = true;
  }
  float dt = time().deltaTime();
  Animator* a = animator();
  bool live = a && a->isActiveAndEnabled();
  // A trigger is noticed even mid-jump, so one that is set and left set jumps once.
  bool triggered = live && celebrateTriggered(*a);
  if (jumpTime_ < 0 && live && (triggered || celebrateHeld(*a))) jumpTime_ = 0;

  if (jumpTime_ >= 0) {
    lift_ = jumpLift(dt);
  } else if (moving()) {
    // The phase wraps at 1, where the sine is zero again, so there is no step. One bob takes a
    // third of a second and peaks at phase 0.5.
    bobPhase_ = std::fmod(bobPhase_ + dt * kBobsPerSecond, 1.0f);
    lift_ = kBobHeight * std::fabs(std::sin(bobPhase_ * kPi));
  } else {
    // The next walk then starts from the ground.
    bobPhase_ = 0;
    lift_ = 0;
  }
  model->transform().setLocalPosition(rest_ + Vec3{0, lift_, 0});
}

}  // namespace eng
