#pragma once
// The pupil's input controller, on each pupil object beside the status kit's
// components. Every frame (unless the status is frozen, which only stops the motor's
// move direction, or the game is paused) the "Jump" button becomes the character
// motor's jump input; a press while the action-ready flag is up plays the jump
// animation and locks jumps and attacks out for one second. It routes the pupil's
// trigger contacts with level objects (home, arrow triggers, water, pickups,
// destinations, the fly trigger, food) to the director and the goal components, in a
// fixed order, and runs the sleep sequence of the home pop-up. The pond drowns the
// pupil in a level; in the free walk after the last one, with no level to fail, it
// puts the pupil back on its bank instead.

#include "director/PlayerController.h"
#include "engine/core/Component.h"

namespace eng {
class AttackTrigger;
class CharacterMotor;
class CharacterStatus;
}  // namespace eng

namespace game {

class CollectionQuest;
class DayNight;
class PointsAndDestinations;
class QuestManager;

class PlayerInputControllerC : public eng::Component, public PlayerController {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;

  static constexpr const char* kJumpState = "Jump_walk_ru_ALL";
  static constexpr double kJumpLockOut = 1;
  static constexpr double kChildSleep = 5;
  static constexpr double kSleep = 3;
  static constexpr int kCollectionLevel = 8;
  static constexpr int kChildLevel = 15;
  // How far past the pond's edge the bank is.
  static constexpr float kBankMargin = 0.6f;

  PlayerInputControllerC() { tutorial = true; }

  ObjectRef player;
  ObjectRef HomePopUp;
  bool showHomePopUp = false;
  bool alwJump = false;
  float maxStamina = 1;
  float stamina = 1;
  eng::Ref<QuestManager> questM;
  eng::Ref<DayNight> daynight;
  eng::Ref<CollectionQuest> colQuest;
  eng::Ref<PointsAndDestinations> pointAndDest;
  eng::Ref<eng::CharacterMotor> motor;

  void start() override;
  void update() override;
  void onTriggerEnter(eng::GameObject& other) override;
  void onTriggerExit(eng::GameObject& other) override;
  void Sleep() override;

 private:
  template <class T>
  void find(eng::Ref<T>& into);
  void setAtHome(bool on);
  void contact(eng::GameObject& other);
  void pickUp(eng::GameObject& meat);
  void drown();
  void backToBank(const eng::GameObject& pond);
  eng::AttackTrigger* trigger() const;
  eng::CharacterStatus* pupilStatus() const;
  void switchIK(bool on);
  eng::Sequence jumpLockOut();
  eng::Sequence sleepSequence(int level);
};

}  // namespace game
