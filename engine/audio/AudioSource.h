#pragma once
// A sound emitter on a scene object. play() starts (or restarts) its clip;
// playOneShot() layers a clip on top at volume × scale without touching the source's
// own clip; stop() ends both. isPlaying() is true while the clip or a one-shot has not
// run its length in scaled game time (a looping clip plays until stopped; time scale 0
// holds it; a paused clip does not count). A disabled source, or one on a switched-off
// object, plays nothing, and switching it off stops what it plays. With playOnAwake
// the clip starts whenever the source is switched on.

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"

namespace eng {

class AudioSource : public Component {
 public:
  const std::string& clip() const { return clip_; }
  // A new clip takes effect at the next play().
  void setClip(std::string clip) { clip_ = std::move(clip); }
  float volume() const { return volume_; }
  void setVolume(float v);  // clamped to 0..1; a playing clip follows
  float pitch() const { return pitch_; }
  void setPitch(float p);  // playback speed; a playing clip follows
  bool loop() const { return loop_; }
  void setLoop(bool on) { loop_ = on; }
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool on) { playOnAwake_ = on; }
  bool mute() const { return mute_; }
  void setMute(bool on);
  // A playing clip takes up the player's group volumes again (Audio::setGroupVolume).
  void refreshVolume();

  void play();
  void playOneShot(const std::string& clip, float volumeScale = 1);
  void stop();
  void pause();
  void unPause();
  bool isPlaying() const;
  bool isPaused() const { return playing_ && paused_; }
  // Seconds into the clip (wrapped for a loop); 0 when it is not playing.
  double time() const;

  // Engine side.
  void onEnable() override;
  void onDisable() override;

 private:
  struct OneShot {
    VoiceHandle voice;
    double endsAt;  // scaled game time
  };
  Audio& audio() const;
  double now() const;
  double position() const;  // unwrapped seconds into the clip
  bool clipRunning() const;
  void rebase();
  AudioPlay request(const std::string& clip, float volume, bool loop, bool oneShot) const;
  float groupScale(bool looping) const;
  float heard() const { return mute_ ? 0 : volume_ * groupScale(loop_); }

  std::string clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool playOnAwake_ = false;
  bool mute_ = false;

  VoiceHandle voice_;
  bool playing_ = false;
  bool paused_ = false;
  double length_ = 0;
  double basePosition_ = 0;  // clip seconds at baseTime_
  double baseTime_ = 0;      // scaled game time of the last rebase
  std::vector<OneShot> oneShots_;
};

}  // namespace eng
