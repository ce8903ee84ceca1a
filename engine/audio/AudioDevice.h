#pragma once
// What the game's audio needs from a sound device: start a clip on a voice at a
// volume (looping or not), stop it, change its volume, pause and resume it or every
// voice, mute everything, and ask whether a voice is still playing. The silent
// HeadlessAudioDevice stands in for the real one in tests and headless runs.

#include <cstdint>
#include <filesystem>
#include <string>

namespace eng {

// 0 means "no voice" (nothing was started).
using VoiceId = uint64_t;

// One play as the game asked for it; also what the play record keeps.
struct AudioPlay {
  std::string clip;
  float volume = 1;  // 0..1, the one-shot scale already applied
  float pitch = 1;
  bool loop = false;
  bool oneShot = false;
  bool muted = false;  // the source was muted: the device plays it silently
  std::string source;  // name of the object whose source played it
  double time = 0;     // scaled game time of the play
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Clips live at <root>/sounds/<clip>.wav.
  virtual void setAssetsRoot(const std::filesystem::path& root) = 0;
  // Seconds the clip lasts at pitch 1.
  virtual double clipLength(const std::string& clip) = 0;

  virtual VoiceId play(const AudioPlay& play) = 0;
  virtual void stop(VoiceId voice) = 0;
  // The level the voice is heard at from now on (0 while its source is muted).
  virtual void setVolume(VoiceId voice, float volume) = 0;
  virtual void pause(VoiceId voice) = 0;
  virtual void resume(VoiceId voice) = 0;
  virtual void pauseAll() = 0;
  virtual void resumeAll() = 0;
  virtual void setMasterMute(bool muted) = 0;
  // True until the voice is stopped or has run to its end; a paused voice still plays.
  virtual bool isPlaying(VoiceId voice) const = 0;
};

}  // namespace eng
