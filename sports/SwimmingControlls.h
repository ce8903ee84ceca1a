#pragma once
// The swimming race, on the pupil's own object (moved by its character controller).
// Setting puts on the swimming animations, shows the controls and counts down; then
// the opponents dive and the dive button appears. The pupil dives (1.3 s), then
// swims by alternating the right and left stroke buttons: every tap with stamina left
// adds 0.5 to the speed up to 7, an alternating tap buys a second of swimming. Each
// physics step of swimming moves the pupil forward and drains 0.001 stamina; a second
// without an accepted stroke stops it, zeroes the speed and refills 0.005 a step.
// At the far wall ("NextPoint") the pupil waits for the turn swipe (SwipeManager).
// The first arrival at the finish decides: the pupil first wins, anyone else first
// is game over a second later. The result is decided once; later arrivals only
// check again.

#include <string>
#include <vector>

#include "director/SwimmingActivity.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
class AudioSource;
class CharacterController;
class GameObject;
class Image;
}  // namespace eng

namespace game {

class QuestManager;

class SwimmingControlls : public eng::Component, public SwimmingActivity {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;

  static constexpr float kMaxSpeed = 7;
  static constexpr float kSpeedStep = 0.5f;
  static constexpr float kDrain = 0.001f;
  static constexpr float kRefill = 0.005f;
  static constexpr float kDiveSpeed = 6;
  static constexpr int kFollowView = 5;

  eng::Ref<QuestManager> QuestM;
  ObjectRef Hero;
  bool MobileControls = false;
  ObjectRef LeftButton, RightButton, JumpButton;
  eng::Ref<eng::Animator> Anim;
  bool Run = false;
  float Speed = 2;
  bool AllowRun = false;
  float value = 1;
  eng::Ref<eng::CharacterController> Controller;
  std::vector<ObjectRef> CountText;
  std::vector<ObjectRef> Positions;
  std::string ApplauseSound, LevelFailSound;  // clips
  float Rot_Y = 0;
  float UpDownSpeed = 1;
  float MaxStamina = 1;
  float Stamina = 1;
  ObjectRef StaminaImage;
  eng::Ref<eng::Image> StaminaFillerImage;
  bool UpMove = false, DownMove = false, LeftMove = false, RightMove = false;
  std::string SwimmingAnim;  // the swimming state the pupil's controller plays
  ObjectRef StartPoint;
  bool jumping = false;
  ObjectRef MainCam;
  std::vector<ObjectRef> Opponents, Opponents2;
  ObjectRef Turnimage;
  ObjectRef WaterParticles;
  ObjectRef SwimmingControl;
  ObjectRef waterSoundObj;
  std::string ButtonSound;  // clip
  eng::Ref<eng::AudioSource> soundSource;

  void start() override;
  void update() override;
  void fixedUpdate() override;
  void onTriggerEnter(eng::GameObject& other) override;

  void Setting() override;
  void JumpStart();
  void Right();
  void Left();
  void SwapButton();
  void Move();
  void TurnPlayer();
  void Check();

  // The stamina bar's fill (kept here when there is no bar image).
  float fill() const;

 private:
  eng::Sequence StartRunning();
  eng::Sequence JumpingRoutine();
  eng::Sequence turning();
  eng::Sequence Success();
  eng::Sequence Fail();
  bool stroke(bool logLevel);
  void setFill(float f);
  void setAnim(const char* param, bool on);
  void setStrokeButtons(bool on);
  void tutorialHint(int shownChild);
  eng::GameObject* hero();

  float fill_ = 1;
  bool decided_ = false;
};

}  // namespace game
