/*
 * Simulates voices with a clock instead of sound. Each voice banks the seconds it ran before its
 * last hold and adds the clock time since it last started running, which hold() and release() keep
 * up. Whether a voice has ended is worked out on each query by find(); ended voices stay in the
 * map until the next play() sweeps them out.
 */
#include "engine/audio/HeadlessAudioDevice.h"

#include <cmath>

#include "engine/audio/WavInfo.h"
#include "engine/core/Assets.h"

namespace eng {

HeadlessAudioDevice::HeadlessAudioDevice(std::filesystem::path assetsRoot, Clock clock, Reporter report)
    : root_(std::move(assetsRoot)), clock_(std::move(clock)), report_(std::move(report)) {}

void HeadlessAudioDevice::setAssetsRoot(const std::filesystem::path& root) {
  root_ = root;
  // Lengths are cached by clip name alone, so those measured under the old root must go.
  lengths_.clear();
}

double HeadlessAudioDevice::clipLength(const std::string& clip) {
  auto it = lengths_.find(clip);
  if (it != lengths_.end()) return it->second;
  double length = kDefaultClipLength;
  std::string why;
  auto inside = assetFile(root_, "sounds", clip, ".wav", &why);
  if (!inside) {
    if (report_) report_("Sound not loaded: " + why);
    lengths_.emplace(clip, length);
    return length;
  }
  const auto path = *inside;
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) {
    std::string why;
    if (auto info = WavInfo::read(path, &why)) {
      length = info->seconds();
    } else if (report_) {
      report_("Sound file " + path.string() + " " + why + "; it counts as 1 s");
    }
  }
  // The fallback length is cached too, so a bad file is read and reported once per root.
  lengths_.emplace(clip, length);
  return length;
}

VoiceId HeadlessAudioDevice::play(const AudioPlay& play) {
  forgetEnded();
  requests_.push_back(play);
  Voice v;
  v.play = play;
  v.length = clipLength(play.clip);
  v.heard = play.muted ? 0 : play.volume;
  v.runningSince = clock_();
  VoiceId id = nextId_++;
  voices_.emplace(id, std::move(v));
  return id;
}

void HeadlessAudioDevice::stop(VoiceId voice) { voices_.erase(voice); }

void HeadlessAudioDevice::setVolume(VoiceId voice, float volume) {
  auto it = voices_.find(voice);
  if (it != voices_.end()) it->second.heard = volume;
}

double HeadlessAudioDevice::played(const Voice& v) const {
  // Started at 10, paused at 13 and resumed at 20, a voice has 3 s banked and at 21 has played 3 +
  // 1 = 4 s.
  return v.banked + (running(v) ? clock_() - v.runningSince : 0);
}

void HeadlessAudioDevice::hold(Voice& v) {
  // A voice that is already held adds nothing, so pausing it singly and then with all the others
  // does not bank its time twice.
  if (running(v)) v.banked += clock_() - v.runningSince;
}

void HeadlessAudioDevice::release(Voice& v) { v.runningSince = clock_(); }

void HeadlessAudioDevice::pause(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.paused) return;
  hold(it->second);
  it->second.paused = true;
}

void HeadlessAudioDevice::resume(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || !it->second.paused) return;
  it->second.paused = false;
  release(it->second);
}

void HeadlessAudioDevice::pauseAll() {
  if (allPaused_) return;
  // Must come before allPaused_ is set: running() would then be false and hold() would bank
  // nothing.
  for (auto& [id, v] : voices_) hold(v);
  allPaused_ = true;
}

void HeadlessAudioDevice::resumeAll() {
  if (!allPaused_) return;
  allPaused_ = false;
  // Restamps singly paused voices as well, which does no harm: they do not count clock time until
  // resume() stamps them again.
  for (auto& [id, v] : voices_) release(v);
}

const HeadlessAudioDevice::Voice* HeadlessAudioDevice::find(VoiceId id) const {
  auto it = voices_.find(id);
  if (it == voices_.end()) return nullptr;
  const Voice& v = it->second;
  // Played seconds times absolute pitch is the distance into the clip: a 2 s clip at pitch 2 ends
  // after 1 s. The small margin absorbs rounding in summed times.
  if (!v.play.loop && played(v) * std::fabs(v.play.pitch) >= v.length - 1e-9) return nullptr;
  return &v;
}

bool HeadlessAudioDevice::isPlaying(VoiceId voice) const { return find(voice) != nullptr; }

bool HeadlessAudioDevice::isPaused(VoiceId voice) const {
  const Voice* v = find(voice);
  return v && (v->paused || allPaused_);
}

std::optional<float> HeadlessAudioDevice::audibleVolume(VoiceId voice) const {
  const Voice* v = find(voice);
  if (!v) return std::nullopt;
  return masterMute_ ? 0.0f : v->heard;
}

void HeadlessAudioDevice::forgetEnded() {
  std::erase_if(voices_, [&](const auto& entry) { return find(entry.first) == nullptr; });
}

}  // namespace eng
