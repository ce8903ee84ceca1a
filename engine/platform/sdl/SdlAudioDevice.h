#pragma once
// The sound device of windowed runs, over SDL2_mixer: each voice is a mixer channel
// playing a clip loaded once from <assets root>/sounds/<clip>.wav. Volumes are the
// asked level (0 when the source is muted); master mute sets the mixer's master
// volume to 0, so voices keep their own levels underneath. Pitch is not applied
// (the mixer has no resampling per channel); clips play at their own speed. Channels
// are added as needed, up to kMaxChannels; past that a play is dropped (voice 0).
// A clip that cannot be loaded is reported once and plays nothing (length 1 s).

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace eng {

class SdlAudioDevice : public AudioDevice {
 public:
  using Reporter = std::function<void(const std::string&)>;
  static constexpr int kStartChannels = 16;
  static constexpr int kMaxChannels = 128;
  static constexpr double kMissingClipLength = 1.0;

  // Null (and `error` set) when no audio device can be opened.
  static std::unique_ptr<SdlAudioDevice> open(std::filesystem::path assetsRoot, Reporter report,
                                              std::string* error);
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
  ~SdlAudioDevice() override;

  void setAssetsRoot(const std::filesystem::path& root) override;
  double clipLength(const std::string& clip) override;
  VoiceId play(const AudioPlay& play) override;
  void stop(VoiceId voice) override;
  void setVolume(VoiceId voice, float volume) override;
  void pause(VoiceId voice) override;
  void resume(VoiceId voice) override;
  void pauseAll() override;
  void resumeAll() override;
  void setMasterMute(bool muted) override;
  bool isPlaying(VoiceId voice) const override;

  // True while the voice plays and can be heard: not paused, not muted, volume above 0.
  bool audible(VoiceId voice) const;
  bool allPaused() const { return allPaused_; }

 private:
  struct Voice {
    int channel;
    bool paused = false;
    float volume = 1;
  };
  SdlAudioDevice(std::filesystem::path root, Reporter report);
  Mix_Chunk* chunk(const std::string& clip);
  int startChannel(Mix_Chunk* c, bool loop);
  const Voice* live(VoiceId v) const;
  void freeChunks();

  std::filesystem::path root_;
  Reporter report_;
  std::map<std::string, Mix_Chunk*> chunks_;  // null remembers a failed load
  std::map<VoiceId, Voice> voices_;
  std::vector<VoiceId> owner_;  // per channel: the voice that last started on it
  VoiceId next_ = 1;
  int channels_ = kStartChannels;
  bool allPaused_ = false;
  bool muted_ = false;
};

}  // namespace eng
