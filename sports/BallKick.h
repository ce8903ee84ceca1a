#pragma once
// The football: waits on the penalty spot until kicked, then, every frame of flight,
// is pulled by a continuous force toward a point chosen by the frozen bar value —
// the target when the value is inside [MinValue, MaxValue], a point right or left of
// the goal when above or below it. The pull weakens as the ball nears the point and
// is scaled per axis by ThrowForceinX/Y/Z. Entering the goal-mouth volume (tag
// "Goal") scores, touching the goalkeeper (tag "Enemy") is a save; either can end
// the level (all goals scored, or kicks used up with goals still needed). 5 s after
// the kick the ball goes back to the spot and the next kick can be aimed.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
class GameObject;
class Rigidbody;
}  // namespace eng

namespace game {

class FootBallHitPoint;
class QuestManager;

class BallKick : public eng::Component {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;

  static constexpr float kBallMass = 0.5f;
  static constexpr float kStoppedMass = 100;
  static constexpr double kResultDelay = 1;
  static constexpr double kResetDelay = 5;

  eng::Ref<QuestManager> questM;
  eng::Ref<eng::Rigidbody> rb;
  bool bKicked = false;
  ObjectRef Target;
  ObjectRef SpawnPosition;
  std::vector<ObjectRef> KickButton;
  ObjectRef Arrow;
  bool Allow = true;
  ObjectRef FalsePointRight, FalsePointLeft;
  ObjectRef Aim;  // carries the aiming overlay's canvas
  ObjectRef GoalText, MissText;
  bool GoalDone = false;
  std::string GoalSound, OppsSound;  // clips
  float MinValue = 0, MaxValue = 0;
  ObjectRef BallHitButton;
  std::vector<ObjectRef> BallHitButtons;
  eng::Vec3 Direction;
  float ThrowForceinX = 1, ThrowForceinY = 2, ThrowForceinZ = 50;
  bool AllowSound = false;
  // The ball's trail effect, and where the result sounds play (this object's first
  // audio source when empty).
  ObjectRef Trail;
  eng::Ref<eng::AudioSource> soundSource;

  void start() override;
  void update() override;
  void onTriggerEnter(eng::GameObject& other) override;

  void spawn();
  void OffObjects();
  void OffHitButtons();
  void OnHitButtons();

  // The shoot-out controller on the director's object (null when absent).
  FootBallHitPoint* hitPoint() const;

 private:
  eng::Sequence ShowText();
  eng::Sequence DestroyFootball();
  void pull();
  void stopBall();
  void playResult(const std::string& clip);
  void endIfOutOfKicks();
  void setAim(bool on);
  void setTrail(bool on) const;
};

}  // namespace game
