#pragma once
// A sound device that plays nothing and remembers everything: every play request in
// order, and each voice's life in real time (from the clock it is given), so a voice
// ends when its clip's length has passed unless it loops, and pausing holds it.
// Clip lengths come from the WAV headers under <assets root>/sounds/<clip>.wav; a
// missing file counts as 1 s, and a file that is not a usable WAV file is reported
// once (through the reporter) and also counts as 1 s.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/RingBuffer.h"

namespace eng {

class HeadlessAudioDevice : public AudioDevice {
 public:
  using Clock = std::function<double()>;
  using Reporter = std::function<void(const std::string&)>;
  static constexpr double kDefaultClipLength = 1.0;

  HeadlessAudioDevice(std::filesystem::path assetsRoot, Clock clock, Reporter report = {});

  void setAssetsRoot(const std::filesystem::path& root) override;
  double clipLength(const std::string& clip) override;

  VoiceId play(const AudioPlay& play) override;
  void stop(VoiceId voice) override;
  void setVolume(VoiceId voice, float volume) override;
  void pause(VoiceId voice) override;
  void resume(VoiceId voice) override;
  void pauseAll() override;
  void resumeAll() override;
  void setMasterMute(bool muted) override { masterMute_ = muted; }
  bool isPlaying(VoiceId voice) const override;

  // For tests and diagnostics.
  const RingBuffer<AudioPlay>& requests() const { return requests_; }
  bool masterMute() const { return masterMute_; }
  bool allPaused() const { return allPaused_; }
  // The volume a live voice is heard at now (0 when muted); null for no such voice.
  std::optional<float> audibleVolume(VoiceId voice) const;
  bool isPaused(VoiceId voice) const;

 private:
  struct Voice {
    AudioPlay play;
    double length = kDefaultClipLength;
    float heard = 1;          // the voice's own level: 0 while its source is muted
    double banked = 0;        // seconds played before the last pause
    double runningSince = 0;  // clock time the voice last started running
    bool paused = false;
  };
  bool running(const Voice& v) const { return !v.paused && !allPaused_; }
  double played(const Voice& v) const;
  void hold(Voice& v);
  void release(Voice& v);
  const Voice* find(VoiceId id) const;
  void forgetEnded();

  std::filesystem::path root_;
  Clock clock_;
  Reporter report_;
  std::map<std::string, double> lengths_;
  std::map<VoiceId, Voice> voices_;
  RingBuffer<AudioPlay> requests_{4096};
  VoiceId nextId_ = 1;
  bool masterMute_ = false;
  bool allPaused_ = false;
};

}  // namespace eng
