#pragma once
// The ball-throwing game, on the ball. Setting(throws, goals) shows the counters, the
// power bar and the throw button. The bar sweeps at 0.1 × Speed per second; BallHit
// freezes it, spends a throw and, at the next frame, launches the ball: a base force
// (on band: the plain factors; above it a strong vertical error, below it a strong
// sideways error) plus a pull toward Target. Entering the goal volume ("Goal")
// scores; the last goal reports success at once. 4 s after a throw the ball is put
// away, 2 s later it is back on its spot (or, with no throws left, the result is
// checked: success or game over), and 1 s after that the next throw can be aimed.

#include <string>

#include "cutscenes/ThrowActivity.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "sports/PowerBar.h"

namespace eng {
class AudioSource;
class GameObject;
class Scrollbar;
class Text;
}  // namespace eng

namespace game {

class QuestManager;

class ThrowBall : public eng::Component, public ThrowActivity {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;

  eng::Ref<QuestManager> QuestM;
  eng::Vec3 Direction;
  float ThrowForceinX = 1, ThrowForceinY = 1, ThrowForceinZ = 50;
  bool allow = false;
  ObjectRef BallPosition;
  std::string ApplauseSound, BallHitSound;  // clips
  int Goal = 4;
  int Throw = 6;
  ObjectRef GoalImage, ThrowImage;
  eng::Ref<eng::Text> GoalText, ThrowText;
  ObjectRef GoalImageEffect, MissedImageEffect;
  bool GoalDone = false;
  eng::Ref<eng::Scrollbar> Scroll;
  bool allowScroll = true;
  int Speed = 2;
  bool dir = false;
  ObjectRef HitButton;
  float ScrollValue = 0;
  float MinValue = 0.4f, MaxValue = 0.6f;
  ObjectRef Target;
  float WrongThrowForceinX = 10, WrongThrowForceinY = 150;
  // Where the sounds play (this object's first audio source when empty), and the
  // object that shows the bar (the scroll bar's own object when empty).
  eng::Ref<eng::AudioSource> soundSource;
  ObjectRef ScrollObject;

  void start() override;
  void update() override;
  void onTriggerEnter(eng::GameObject& other) override;

  void Setting(int Throw1, int Goal1) override;
  void BallHit();
  void Ball();
  void Check();

  float barValue() const { return bar_.value(Scroll); }
  void setBarValue(float v) { bar_.set(Scroll, v); }

 private:
  eng::Sequence NextHit();
  void launch();
  void setBallShown(bool on);
  void writeCounters();

  PowerBar bar_;
};

}  // namespace game
