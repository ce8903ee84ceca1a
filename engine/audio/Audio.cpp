/*
 * Stands between the engine and the current sound device. Calls on a voice pass through mine(),
 * which drops handles whose generation is not the current one. Assets root, mute and pause are
 * kept here as well as sent to the device, so that setDevice() can hand them to a replacement.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include <cstdlib>

#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"

namespace eng {

namespace fs = std::filesystem;

Audio::Audio(Engine& engine) : engine_(engine), assetsRoot_(defaultAssetsRoot()) {
  // The silent device gets the unscaled clock, so time scaling does not change how long its voices
  // last.
  device_ = std::make_unique<HeadlessAudioDevice>(
      assetsRoot_, [&time = engine.time()] { return time.unscaledTime(); },
      [&log = engine.log()](const std::string& line) { log.write(line); });
}

Audio::~Audio() = default;

fs::path Audio::defaultAssetsRoot() { return eng::assetsRoot(); }

void Audio::setDevice(std::unique_ptr<AudioDevice> device) {
  if (!device) return;
  device_ = std::move(device);
  // Every handle given out before now fails mine(), even if the new device reuses the same voice
  // number.
  ++generation_;
  device_->setAssetsRoot(assetsRoot_);
  device_->setMasterMute(masterMute_);
  if (paused_) device_->pauseAll();
}

VoiceHandle Audio::play(AudioPlay play) {
  // Overwrites whatever time the caller filled in.
  play.time = engine_.time().time();
  if (logPlays_)
    engine_.log().write("Play sound: " + play.clip + " at " + std::to_string(play.volume) +
                        (play.oneShot ? " once" : "") + (play.loop ? " looping" : "") + " from " +
                        play.source);
  // Recorded before the device is asked, so the play counts whatever voice comes back.
  plays_.push_back(play);
  return {generation_, device_->play(play)};
}

void Audio::stop(VoiceHandle v) {
  if (mine(v)) device_->stop(v.voice);
}

void Audio::setVolume(VoiceHandle v, float volume) {
  if (mine(v)) device_->setVolume(v.voice, volume);
}

void Audio::pause(VoiceHandle v) {
  if (mine(v)) device_->pause(v.voice);
}

void Audio::resume(VoiceHandle v) {
  if (mine(v)) device_->resume(v.voice);
}

bool Audio::isPlaying(VoiceHandle v) const { return mine(v) && device_->isPlaying(v.voice); }

size_t Audio::playedCount(std::string_view clip) const {
  // Counts only the records still held; plays pushed out of the ring or cleared are missed.
  size_t n = 0;
  for (const auto& p : plays_)
    if (p.clip == clip) ++n;
  return n;
}

void Audio::setGroupVolume(Group g, float volume) {
  // 1.5 becomes 1 and -0.2 becomes 0; NaN or infinity gives full volume, since clamp would let NaN
  // through.
  const float v = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
  (g == Group::Music ? musicVolume_ : effectsVolume_) = v;
}

void Audio::setMasterMute(bool muted) {
  masterMute_ = muted;
  device_->setMasterMute(muted);
}

void Audio::setPaused(bool paused) {
  // A repeated call sends nothing, so the device sees one pauseAll or resumeAll per real change.
  if (paused == paused_) return;
  paused_ = paused;
  if (paused)
    device_->pauseAll();
  else
    device_->resumeAll();
}

void Audio::setAssetsRoot(fs::path root) {
  assetsRoot_ = std::move(root);
  device_->setAssetsRoot(assetsRoot_);
}

}  // namespace eng
