/*
 * Keeps the time and blend weight of named clips and moves them forward in lateUpdate(). play()
 * gives one clip full weight at once, while crossFade() queues a Fade for the target and each
 * other playing clip and leaves the weights to stepFades(). Fades hold clip names, not pointers,
 * and look the clip up on each step.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
// Summed float frame times land a hair short of a clip's end or a fade's length.
constexpr float kEps = 1e-5f;

bool reached(float t, float end) { return t + kEps >= end; }
}  // namespace

float AnimationClipState::sampleTime() const {
  switch (wrap) {
    case WrapMode::Once:
    case WrapMode::ClampForever: return std::clamp(time, 0.0f, length);
    case WrapMode::Loop: return std::fmod(time, length);
    case WrapMode::PingPong: {
      // With a length of 2, a time of 3 lies past the length and folds back to 4 - 3 = 1.
      float t = std::fmod(time, 2 * length);
      return t <= length ? t : 2 * length - t;
    }
  }
  return 0;
}

AnimationClipState* Animation::find(std::string_view name) {
  for (auto& c : clips_)
    if (c.name == name) return &c;
  return nullptr;
}

const AnimationClipState* Animation::find(std::string_view name) const {
  for (const auto& c : clips_)
    if (c.name == name) return &c;
  return nullptr;
}

AnimationClipState* Animation::known(const std::string& name) {
  if (AnimationClipState* c = find(name)) return c;
  if (reported_.insert(name).second)
    log().write("Animation on '" + gameObject().name() + "': no clip '" + name + "'");
  return nullptr;
}

void Animation::addClip(const std::string& name, float length, WrapMode wrap) {
  // The floor keeps the length above zero for the divisions in normalizedTime() and sampleTime().
  length = std::max(length, 1e-4f);
  // Registering a known name again changes length and wrap only; speed, time, weight and playing
  // state stay.
  if (AnimationClipState* c = find(name)) {
    c->length = length;
    c->wrap = wrap;
    return;
  }
  clips_.push_back({name, length, wrap});
  if (defaultClip_.empty()) defaultClip_ = name;
}

bool Animation::setDefaultClip(const std::string& name) {
  if (!known(name)) return false;
  defaultClip_ = name;
  return true;
}

void Animation::setClipSpeed(const std::string& name, float speed) {
  if (AnimationClipState* c = known(name)) c->speed = speed;
}

void Animation::begin(AnimationClipState& c) {
  if (c.playing) return;
  c.playing = true;
  c.time = 0;
}

void Animation::end(AnimationClipState& c) {
  c.playing = false;
  c.time = 0;
  c.weight = 0;
}

bool Animation::play() { return !defaultClip_.empty() && play(defaultClip_); }

bool Animation::play(const std::string& name) {
  AnimationClipState* target = known(name);
  if (!target) return false;
  fades_.clear();
  for (auto& c : clips_)
    if (&c != target) end(c);
  begin(*target);
  target->weight = 1;
  return true;
}

bool Animation::crossFade(const std::string& name, float fadeLength) {
  AnimationClipState* target = known(name);
  if (!target) return false;
  // stepFades() divides by the duration, so a fade without length becomes a plain play().
  if (fadeLength <= 0) return play(name);
  fades_.clear();
  begin(*target);
  // Starts from the current weight, so a clip caught fading out at 0.4 rises from 0.4 without a
  // jump.
  fades_.push_back({target->name, target->weight, 1, fadeLength, 0});
  for (auto& c : clips_)
    if (&c != target && c.playing) fades_.push_back({c.name, c.weight, 0, fadeLength, 0});
  return true;
}

void Animation::stop() {
  fades_.clear();
  for (auto& c : clips_) end(c);
}

void Animation::stop(const std::string& name) {
  AnimationClipState* c = known(name);
  if (!c) return;
  // Only this clip's fade is dropped; fades of other clips run on.
  std::erase_if(fades_, [&](const Fade& f) { return f.clip == name; });
  end(*c);
}

bool Animation::isPlaying() const {
  return std::any_of(clips_.begin(), clips_.end(), [](const auto& c) { return c.playing; });
}

bool Animation::isPlaying(std::string_view name) const {
  const AnimationClipState* c = find(name);
  return c && c->playing;
}

void Animation::start() {
  if (playAutomatically_) play();
}

void Animation::advance(AnimationClipState& c, float dt) {
  c.time += dt * c.speed;
  if (c.wrap == WrapMode::Once && reached(c.time, c.length)) end(c);
  if (c.wrap == WrapMode::ClampForever) c.time = std::min(c.time, c.length);
}

void Animation::stepFades(float dt) {
  for (auto& f : fades_) {
    f.elapsed = std::min(f.duration, f.elapsed + dt);
    // Snapped to the exact duration because the equality tests below decide when a fade is done.
    if (reached(f.elapsed, f.duration)) f.elapsed = f.duration;
    AnimationClipState* c = find(f.clip);
    // A clip that ended on its own keeps weight 0 while its fade entry runs out.
    if (!c || !c->playing) continue;
    c->weight = f.from + (f.to - f.from) * (f.elapsed / f.duration);
    if (f.elapsed == f.duration && f.to == 0) end(*c);
  }
  std::erase_if(fades_, [](const Fade& f) { return f.elapsed == f.duration; });
}

void Animation::lateUpdate() {
  // Times advance before fades, so a Once clip that ends this frame is already stopped when its
  // fade is stepped.
  float dt = time().deltaTime();
  for (auto& c : clips_)
    if (c.playing) advance(c, dt);
  stepFades(dt);
}

}  // namespace eng
