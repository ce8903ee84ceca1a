#pragma once
// The engine's audio service (engine.service<Audio>()): holds the sound device
// (silent HeadlessAudioDevice until a real one is installed), keeps the record of
// every play for tests, and the switches the window uses when it loses focus:
// master mute and pause-all. Clips are found under the assets root
// (eng::assetsRoot(), engine/core/Assets.h).
// Voices are handed out as handles tied to the device that made them, so a handle
// kept across a device swap does nothing instead of reaching someone else's voice.
// Nothing is logged unless play logging is switched on.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/RingBuffer.h"

namespace eng {

class Engine;

struct VoiceHandle {
  uint64_t device = 0;  // which installed device made it
  VoiceId voice = 0;
  explicit operator bool() const { return voice != 0; }
};

class Audio {
 public:
  static constexpr size_t kPlayRecords = 4096;
  explicit Audio(Engine& engine);
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;
  ~Audio();

  // Installs a device; it gets the assets root, master mute and pause state. Voices
  // of the old device end with it.
  void setDevice(std::unique_ptr<AudioDevice> device);
  AudioDevice& device() { return *device_; }

  // Records the play, then starts it on the device.
  VoiceHandle play(AudioPlay play);
  void stop(VoiceHandle v);
  void setVolume(VoiceHandle v, float volume);
  void pause(VoiceHandle v);
  void resume(VoiceHandle v);
  bool isPlaying(VoiceHandle v) const;
  double clipLength(const std::string& clip) { return device_->clipLength(clip); }

  // The most recent plays (at most kPlayRecords).
  const RingBuffer<AudioPlay>& plays() const { return plays_; }
  size_t playedCount(std::string_view clip) const;
  // Null before the first play.
  const AudioPlay* lastPlay() const { return plays_.empty() ? nullptr : &plays_.back(); }
  void clearPlays() { plays_.clear(); }

  // The player's volumes, 0..1: music (looping clips) and effects (everything else).
  // A source's clip plays at its own volume times its group's; sources already
  // playing follow when AudioSource::refreshVolume() is called.
  enum class Group { Music, Effects };
  void setGroupVolume(Group g, float volume);
  float groupVolume(Group g) const { return g == Group::Music ? musicVolume_ : effectsVolume_; }

  void setMasterMute(bool muted);
  bool masterMute() const { return masterMute_; }
  void setPaused(bool paused);
  bool paused() const { return paused_; }

  const std::filesystem::path& assetsRoot() const { return assetsRoot_; }
  void setAssetsRoot(std::filesystem::path root);
  static std::filesystem::path defaultAssetsRoot();

  // One log line per play ("Play sound: <clip> ..."), for diagnosing a run.
  void setLogPlays(bool on) { logPlays_ = on; }

 private:
  bool mine(VoiceHandle v) const { return v.voice != 0 && v.device == generation_; }

  Engine& engine_;
  std::filesystem::path assetsRoot_;
  std::unique_ptr<AudioDevice> device_;
  uint64_t generation_ = 1;
  RingBuffer<AudioPlay> plays_{kPlayRecords};
  bool masterMute_ = false;
  float musicVolume_ = 1;
  float effectsVolume_ = 1;
  bool paused_ = false;
  bool logPlays_ = false;
};

}  // namespace eng
