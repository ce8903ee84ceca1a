/*
 * Runs one layer's state machine. step() moves the current state's clock, then either carries a
 * running fade forward or lets the declared transitions pick a new state; play() and crossFade()
 * switch on request. What plays is held in current_ and next_, copies made by infoOf(), so
 * replacing a state has to refresh them too. next_ counts only while inTransition_ is set. States
 * must be registered before the transitions that name them.
 */
#include "engine/anim/AnimatorLayer.h"

#include <algorithm>

namespace eng {

namespace {
// A zero-length state would divide by zero; treat it as one that ends at once.
constexpr float kMinLength = 1e-4f;
// Summed float frame times land a hair short of a whole fade or an exit time.
constexpr float kEps = 1e-5f;
}  // namespace

void AnimatorLayer::setWeight(float w) { weight_ = std::clamp(w, 0.0f, 1.0f); }

const AnimatorState* AnimatorLayer::findState(std::string_view name) const {
  for (const auto& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

AnimatorStateInfo AnimatorLayer::infoOf(const AnimatorState& s, float normalizedTime) {
  return {s.name, normalizedTime, s.length, s.speed, s.loop};
}

void AnimatorLayer::addState(const AnimatorState& state) {
  AnimatorState s = state;
  s.length = std::max(s.length, kMinLength);
  for (auto& existing : states_) {
    if (existing.name != s.name) continue;
    existing = s;
    // Keep what plays in step with the new length and speed.
    if (current_.name == s.name) current_ = infoOf(s, current_.normalizedTime);
    if (inTransition_ && next_.name == s.name) next_ = infoOf(s, next_.normalizedTime);
    return;
  }
  states_.push_back(s);
  if (states_.size() == 1) {
    defaultState_ = s.name;
    current_ = infoOf(s, 0);
  }
}

bool AnimatorLayer::setDefaultState(std::string_view name) {
  if (!findState(name)) return false;
  // What plays now is left alone; the new default takes effect at the next restart().
  defaultState_ = std::string(name);
  return true;
}

bool AnimatorLayer::addTransition(AnimatorTransition t, std::string* why) {
  auto refuse = [&](std::string reason) {
    if (why) *why = std::move(reason);
    return false;
  };
  if (!findState(t.to)) return refuse("no state '" + t.to + "' to go to");
  if (!t.from.empty() && !findState(t.from)) return refuse("no state '" + t.from + "' to leave");
  if (t.conditions.empty() && !t.exitTime) return refuse("a transition needs a condition or an exit time");
  t.duration = std::max(t.duration, 0.0f);
  transitions_.push_back(std::move(t));
  return true;
}

bool AnimatorLayer::play(std::string_view name, std::optional<float> normalizedTime) {
  const AnimatorState* s = findState(name);
  if (!s) return false;
  // Worked out before the flag is cleared: during a fade no state counts as the same, so playing
  // even the one being left starts it afresh.
  bool same = !inTransition_ && current_.name == name;
  inTransition_ = false;
  if (same && !normalizedTime) return true;
  current_ = infoOf(*s, normalizedTime.value_or(0));
  return true;
}

bool AnimatorLayer::crossFade(std::string_view name, float seconds, std::optional<float> normalizedTime) {
  const AnimatorState* s = findState(name);
  if (!s) return false;
  // Keeps startFade() from getting a zero duration, which step() divides by. The explicit 0 makes
  // play() restart a state that already plays instead of keeping its time.
  if (seconds <= 0) return play(name, normalizedTime.value_or(0));
  bool alreadyThere = inTransition_ ? next_.name == name : current_.name == name;
  if (alreadyThere) return true;
  startFade(*s, seconds, normalizedTime.value_or(0));
  return true;
}

void AnimatorLayer::startFade(const AnimatorState& to, float seconds, float normalizedTime) {
  // The old target becomes the state faded from, with the time it gathered: A to B interrupted by
  // C goes on as B to C, and A is dropped at once.
  if (inTransition_) current_ = next_;
  next_ = infoOf(to, normalizedTime);
  inTransition_ = true;
  fadeDuration_ = seconds;
  fadeProgress_ = 0;
}

void AnimatorLayer::restart() {
  inTransition_ = false;
  if (const AnimatorState* s = findState(defaultState_)) current_ = infoOf(*s, 0);
}

void AnimatorLayer::advance(AnimatorStateInfo& info, float dt) {
  // With length 2, speed 1 and dt 0.5 the time grows by 0.25.
  info.normalizedTime += dt * info.speed / info.length;
}

void AnimatorLayer::step(float dt, AnimatorParameters& params) {
  if (current_.name.empty()) return;
  advance(current_, dt);
  if (inTransition_) {
    advance(next_, dt);
    fadeProgress_ = std::min(1.0f, fadeProgress_ + dt / fadeDuration_);
    if (fadeProgress_ + kEps >= 1) {
      current_ = next_;
      inTransition_ = false;
    }
    // Even the step that ends a fade tests no transition; a trigger set meanwhile stays set and
    // can fire on the next step.
    return;
  }
  fireTransitions(params);
}

bool AnimatorLayer::ready(const AnimatorTransition& t, const AnimatorParameters& params) const {
  if (t.exitTime && current_.normalizedTime + kEps < *t.exitTime) return false;
  return std::all_of(t.conditions.begin(), t.conditions.end(),
                     [&](const AnimatorCondition& c) { return params.holds(c); });
}

void AnimatorLayer::fireTransitions(AnimatorParameters& params) {
  // Transitions from any state come first; they never re-enter the state playing.
  for (const auto& t : transitions_)
    if (t.from.empty() && t.to != current_.name && ready(t, params)) return take(t, params);
  // The first ready transition in declaration order wins. Unlike those above, one from a state to
  // itself may fire here.
  for (const auto& t : transitions_)
    if (t.from == current_.name && ready(t, params)) return take(t, params);
}

void AnimatorLayer::take(const AnimatorTransition& t, AnimatorParameters& params) {
  for (const auto& c : t.conditions) params.consume(c);
  // Never null: addTransition() refused unknown targets, and states are replaced but not removed.
  const AnimatorState& to = *findState(t.to);
  if (t.duration > 0) {
    startFade(to, t.duration, 0);
  } else {
    current_ = infoOf(to, 0);
  }
}

}  // namespace eng
