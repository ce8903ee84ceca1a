#pragma once
// The running race, on the pupil's own object. Setting starts a 5 s countdown (four
// words, one a second), then the eight opponents run and the tap buttons appear.
// The pupil runs only while the player taps left and right in strict alternation,
// the first accepted tap being a right one: each accepted tap buys one second of
// running toward Target at Speed units per second. A repeated tap of the same button
// only clicks and rescales the buttons. Every runner reaching the finish volume
// ("FinalNextPoint") is appended to Positions; the pupil's own arrival decides the
// race: first place succeeds, any other place is game over a second later.

#include <string>
#include <vector>

#include "director/RunningActivity.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
class AudioSource;
class GameObject;
}  // namespace eng

namespace game {

class QuestManager;

class Running : public eng::Component, public RunningActivity {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;
  using AnimRef = eng::Ref<eng::Animator>;

  static constexpr float kLargeButton = 0.3684607f;
  static constexpr float kSmallButton = 0.253387f;
  static constexpr int kFollowView = 4;

  eng::Ref<QuestManager> QuestM;
  ObjectRef LeftButton, RightButton;
  ObjectRef Hero;
  AnimRef Anim;
  bool Run = false;
  float Speed = 2;
  ObjectRef Target;
  bool AllowRun = false;
  float value = 1;
  ObjectRef Kid1, Kid2, Kid3, Kid4, Kid1b, Kid2b, Kid3b, Kid4b;
  AnimRef Audience1, Audience2, Audience3, Audience1b, Audience2b, Audience3b;
  std::vector<ObjectRef> CountText;
  std::vector<ObjectRef> Positions;
  std::string ApplauseSound, LevelFailSound, ButtonSound;  // clips
  ObjectRef RunningSoundObj;
  eng::Ref<eng::AudioSource> soundSource;

  void start() override;
  void update() override;
  void onTriggerEnter(eng::GameObject& other) override;

  void Setting() override;
  void Left();
  void Right();
  void Move();
  void Check();

 private:
  eng::Sequence StartRunning();
  eng::Sequence Success();
  eng::Sequence Fail();
  void press(bool right);
  void setAnim(const char* param, bool on);
  std::vector<ObjectRef> kids() const;
};

}  // namespace game
