#pragma once
// Legacy clip player on a scene object (panels sliding open, a door swinging): clips
// registered by name with a length and a wrap mode, played in scaled game time during
// the late-update phase while the component is enabled on a switched-on object.
//
// play(name) stops every other clip and plays this one at full weight; playing a
// clip that already plays keeps its time. crossFade(name, t) fades it in over t
// seconds while the others fade out and stop. A Once clip stops and rewinds when it
// reaches its length; ClampForever holds its last frame and keeps playing; Loop and
// PingPong play until stopped (their time keeps growing). Unknown clips are refused
// with one log line (once per name).

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

enum class WrapMode { Once, Loop, PingPong, ClampForever };

struct AnimationClipState {
  std::string name;
  float length = 1;
  WrapMode wrap = WrapMode::Once;
  float speed = 1;
  float time = 0;    // seconds since the clip started
  float weight = 0;  // 0..1 blend weight
  bool playing = false;

  float normalizedTime() const { return time / length; }
  // Where the pose is taken from, 0..length, after the wrap mode is applied.
  float sampleTime() const;
};

class Animation : public Component {
 public:
  // Registers (or replaces) a clip. The first one registered is the default clip.
  void addClip(const std::string& name, float length, WrapMode wrap = WrapMode::Once);
  bool hasClip(std::string_view name) const { return find(name) != nullptr; }
  bool setDefaultClip(const std::string& name);
  const std::string& defaultClip() const { return defaultClip_; }
  // Plays the default clip when the component first starts.
  void setPlayAutomatically(bool on) { playAutomatically_ = on; }
  void setClipSpeed(const std::string& name, float speed);

  bool play();
  bool play(const std::string& name);
  bool crossFade(const std::string& name, float fadeLength = 0.3f);
  void stop();
  void stop(const std::string& name);
  bool isPlaying() const;
  bool isPlaying(std::string_view name) const;
  const AnimationClipState* state(std::string_view name) const { return find(name); }
  const std::vector<AnimationClipState>& clips() const { return clips_; }

  // Engine side.
  void start() override;
  void lateUpdate() override;

 private:
  struct Fade {
    std::string clip;
    float from, to, duration, elapsed;
  };
  AnimationClipState* find(std::string_view name);
  const AnimationClipState* find(std::string_view name) const;
  AnimationClipState* known(const std::string& name);
  static void begin(AnimationClipState& c);
  static void end(AnimationClipState& c);
  void advance(AnimationClipState& c, float dt);
  void stepFades(float dt);

  std::vector<AnimationClipState> clips_;
  std::vector<Fade> fades_;
  std::string defaultClip_;
  bool playAutomatically_ = false;
  std::set<std::string> reported_;
};

}  // namespace eng
