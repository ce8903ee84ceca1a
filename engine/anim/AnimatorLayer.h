#pragma once
// One layer of an animation controller: its registered states, the transitions the
// scene builder declared between them, and what plays now. The current state's
// normalized time grows by (animator time × state speed / length); it keeps growing
// past 1 (the whole part counts completed cycles), looping or not. During a
// cross-fade the current state is the one faded from and the next state the one
// faded to; when the fade is over the next state becomes current with the time it
// gathered meanwhile. Transitions are tested after the layer advanced, at most one a
// step, and never while a fade runs.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorParameters.h"

namespace eng {

struct AnimatorState {
  std::string name;
  float length = 1;  // seconds at speed 1
  float speed = 1;
  bool loop = true;
};

struct AnimatorStateInfo {
  std::string name;  // empty before any state is registered
  float normalizedTime = 0;
  float length = 1;
  float speed = 1;
  bool loop = true;

  bool isName(std::string_view n) const { return name == n; }
};

struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string to;
  std::vector<AnimatorCondition> conditions;  // all must hold
  std::optional<float> exitTime;              // normalized time from which it may fire
  float duration = 0;                         // cross-fade seconds; 0 switches at once
};

class AnimatorLayer {
 public:
  AnimatorLayer(std::string name, float weight) : name_(std::move(name)), weight_(weight) {}

  const std::string& name() const { return name_; }
  float weight() const { return weight_; }
  void setWeight(float w);
  bool ikPass() const { return ikPass_; }
  void setIKPass(bool on) { ikPass_ = on; }

  // Registers (or replaces) a state. The first state registered is the default one
  // and starts playing at once.
  void addState(const AnimatorState& state);
  bool hasState(std::string_view name) const { return findState(name) != nullptr; }
  const std::vector<AnimatorState>& states() const { return states_; }
  bool setDefaultState(std::string_view name);
  // Refuses (answering why) a transition to an unknown state or from an unknown one,
  // or one that has neither conditions nor an exit time.
  bool addTransition(AnimatorTransition t, std::string* why);

  // Jumps to a state. Playing the state that already plays (no fade running) keeps
  // its time unless a start time is given.
  bool play(std::string_view name, std::optional<float> normalizedTime);
  // Fades to a state over `seconds`. Fading to the state already playing or already
  // faded to changes nothing; a fade started during a fade continues from its target.
  bool crossFade(std::string_view name, float seconds, std::optional<float> normalizedTime);
  // Back to the default state at time 0, no fade.
  void restart();

  void step(float dt, AnimatorParameters& params);

  const AnimatorStateInfo& current() const { return current_; }
  // The state faded to, or null when no fade runs.
  const AnimatorStateInfo* next() const { return inTransition_ ? &next_ : nullptr; }
  bool inTransition() const { return inTransition_; }
  // 0..1 through the running fade.
  float transitionProgress() const { return inTransition_ ? fadeProgress_ : 0; }

 private:
  const AnimatorState* findState(std::string_view name) const;
  static AnimatorStateInfo infoOf(const AnimatorState& s, float normalizedTime);
  static void advance(AnimatorStateInfo& info, float dt);
  void startFade(const AnimatorState& to, float seconds, float normalizedTime);
  void fireTransitions(AnimatorParameters& params);
  bool ready(const AnimatorTransition& t, const AnimatorParameters& params) const;
  void take(const AnimatorTransition& t, AnimatorParameters& params);

  std::string name_;
  float weight_;
  bool ikPass_ = false;
  std::vector<AnimatorState> states_;
  std::string defaultState_;
  std::vector<AnimatorTransition> transitions_;
  AnimatorStateInfo current_;
  AnimatorStateInfo next_;
  bool inTransition_ = false;
  float fadeDuration_ = 0;
  float fadeProgress_ = 0;
};

}  // namespace eng
