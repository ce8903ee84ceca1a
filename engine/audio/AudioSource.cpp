/*
 * Turns a source's settings into plays on the Audio service and reckons for itself, in game time,
 * how far the clip has run. The position is a base in clip seconds plus the game time since that
 * base times the absolute pitch. rebase() moves the base up to now, so it must run before the
 * pitch or the paused state changes. One-shots are kept apart as a voice and an end time.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

namespace {
// Summed frame times land a hair short of a clip's end; don't let that add a frame.
constexpr double kEps = 1e-9;
}  // namespace

Audio& AudioSource::audio() const { return engine().service<Audio>(); }

double AudioSource::now() const { return engine().time().time(); }

AudioPlay AudioSource::request(const std::string& clip, float volume, bool loop, bool oneShot) const {
  AudioPlay p;
  p.clip = clip;
  // The clamp comes before the group scale: volume 0.8 with scale 2 gives 1.6, clamps to 1, and a
  // group volume of 0.5 then yields 0.5.
  p.volume = std::clamp(volume, 0.0f, 1.0f) * groupScale(loop);
  p.pitch = pitch_;
  p.loop = loop;
  p.oneShot = oneShot;
  p.muted = mute_;
  p.source = gameObject().name();
  return p;
}

float AudioSource::groupScale(bool looping) const {
  return audio().groupVolume(looping ? Audio::Group::Music : Audio::Group::Effects);
}

void AudioSource::refreshVolume() {
  if (playing_) audio().setVolume(voice_, heard());
}

void AudioSource::setVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  if (playing_) audio().setVolume(voice_, heard());
}

void AudioSource::setMute(bool on) {
  mute_ = on;
  if (playing_) audio().setVolume(voice_, heard());
}

void AudioSource::setPitch(float p) {
  // Banks what ran at the old pitch. Started at time 10 with pitch 1 and set to 2 at time 12, the
  // clip is at 2 + 1 * 2 = 4 s at time 13; without the rebase it would read 6.
  rebase();
  pitch_ = p;
}

void AudioSource::play() {
  if (!isActiveAndEnabled() || clip_.empty()) return;
  // voice_ is about to be overwritten, so the old voice must be stopped while its handle is still
  // known.
  if (playing_) audio().stop(voice_);
  Audio& a = audio();
  voice_ = a.play(request(clip_, volume_, loop_, false));
  length_ = a.clipLength(clip_);
  playing_ = true;
  paused_ = false;
  basePosition_ = 0;
  baseTime_ = now();
}

void AudioSource::playOneShot(const std::string& clip, float volumeScale) {
  if (!isActiveAndEnabled() || clip.empty()) return;
  Audio& a = audio();
  VoiceHandle v = a.play(request(clip, volume_ * volumeScale, false, true));
  double speed = std::fabs(double(pitch_));
  // A 3 s clip at pitch 2 ends 1.5 s from now. Pitch 0 never advances, hence the infinite end.
  double ends = speed > 0 ? now() + a.clipLength(clip) / speed : std::numeric_limits<double>::infinity();
  std::erase_if(oneShots_, [&](const OneShot& s) { return s.endsAt <= now() + kEps; });
  oneShots_.push_back({v, ends});
}

void AudioSource::stop() {
  if (playing_) audio().stop(voice_);
  for (const auto& s : oneShots_) audio().stop(s.voice);
  oneShots_.clear();
  playing_ = false;
  paused_ = false;
  voice_ = {};
}

void AudioSource::pause() {
  if (!playing_ || paused_) return;
  rebase();
  paused_ = true;
  audio().pause(voice_);
}

void AudioSource::unPause() {
  if (!playing_ || !paused_) return;
  // Still paused here, so position() adds nothing and only the base time moves; clearing paused_
  // first would count the pause as playing time.
  rebase();
  paused_ = false;
  audio().resume(voice_);
}

double AudioSource::position() const {
  double run = paused_ ? 0 : (now() - baseTime_) * std::fabs(double(pitch_));
  return basePosition_ + run;
}

void AudioSource::rebase() {
  if (!playing_) return;
  basePosition_ = position();
  baseTime_ = now();
}

bool AudioSource::clipRunning() const {
  return playing_ && !paused_ && (loop_ || position() + kEps < length_);
}

bool AudioSource::isPlaying() const {
  if (clipRunning()) return true;
  double t = now();
  return std::any_of(oneShots_.begin(), oneShots_.end(),
                     [&](const OneShot& s) { return s.endsAt > t + kEps; });
}

double AudioSource::time() const {
  if (!playing_ || (!loop_ && position() + kEps >= length_)) return 0;
  double p = position();
  // Position 7.5 in a 3 s loop reads 1.5. A zero length skips fmod, which would give NaN.
  return loop_ && length_ > 0 ? std::fmod(p, length_) : p;
}

void AudioSource::onEnable() {
  if (playOnAwake_) play();
}

void AudioSource::onDisable() { stop(); }

}  // namespace eng
