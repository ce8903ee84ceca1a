#pragma once
// A skittish creature: while it watches (`followState` 2) it looks for anything tagged
// "Player" within `detectRange` (and `lostSight` + 3 further once it is hurt), and
// for each one found it flees for `turnDelay` seconds along `runDirection` (its own
// frame) at `speed`, its model turned by `angle` (back, or with `allowTurn` back,
// left or right at random). A hit (Flinch) knocks it backwards for 0.2 s unless it is
// `stability`; every hit the status kit lands is such a hit. With `useMecanim` the moves are Animator states
// and the "hurt" bool, else clips of the model's clip player.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Animation;
class Animator;
class CharacterStatus;
}  // namespace eng

namespace game {

class WeakAI : public eng::Component {
 public:
  static constexpr float kKnockSpeed = 6;
  static constexpr double kFlinchSeconds = 0.2;
  static constexpr float kFade = 0.2f;

  eng::Ref<eng::GameObject> mainModel;  // default: own object
  eng::Ref<eng::GameObject> attackPoint;
  float detectRange = 15;
  float lostSight = 100;
  float speed = 4;
  int turnDelay = 4;
  bool allowTurn = false;
  int angle = 180;
  eng::Vec3 runDirection{0, 0, -1};
  bool useMecanim = false;
  eng::Ref<eng::Animator> animator;
  std::string movingAnimation = "walk", idleAnimation = "idle", hurtAnimation = "hurt";
  std::string hurtVoice;
  bool stability = false;
  bool freeze = false;
  bool flinch = false;
  eng::Vec3 knock;
  bool RunningInRange = false;
  int followState = 2;
  eng::Ref<eng::GameObject> followTarget;
  int atk = 0, matk = 0;
  bool cancelAttack = false;

  void awake() override;
  void start() override;
  void update() override;
  // A hit; the direction is not used (the creature always recoils backwards).
  void Flinch(eng::Vec3 dir = {});

  // The radius it notices the pupil within now: larger once it is hurt.
  float noticeRadius() const;

 private:
  eng::Sequence flight();
  eng::Sequence recoil();
  void move(eng::Vec3 motion);
  void fadeTo(const std::string& clip);
  eng::Animation* clips() const;
  eng::CharacterStatus* status() const;
};

}  // namespace game
