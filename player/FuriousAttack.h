#pragma once
// The finishing move. showTargets() marks every creature (tag "Enemy") with its
// "target" child; a tap on a marked creature then slows the game to half speed,
// hides the HUD and swaps the main view for the pupil's orbiting action camera, and
// the pupil lunges at the prey at 14 units a second. Within 3 units the lunge ends in
// a double bite (0.2 s and 0.4 s apart): the prey dies if it is still there, normal
// speed, view and HUD come back and the bite picture shows for a second.
//
// `run` is set only by a lunge step: a later move that starts within reach of its
// prey would never bite, so such a move bites at once when it starts, as the first
// one does.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class QuestManager;

class FuriousAttack : public eng::Component {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;

  static constexpr float kReach = 3;
  static constexpr float kLungeSpeed = 14;  // units per second
  static constexpr float kOrbitSpeed = 70;  // degrees per second
  static constexpr double kSlowMotion = 0.5;
  static constexpr float kBiteView = 22;  // field of view, degrees
  static constexpr float kNormalView = 31;
  static constexpr double kBiteGap = 0.2, kBiteEnd = 0.4;
  static constexpr double kBiteShown = 1;

  ObjectRef mainModel;
  std::string running, attack;  // animation states
  std::vector<ObjectRef> players;
  std::vector<ObjectRef> Cams;
  ObjectRef player;
  ObjectRef MainCam;
  ObjectRef ActionCamera;
  std::vector<ObjectRef> Enemies;
  ObjectRef PreyObject;
  ObjectRef biteImage;
  bool enableAttack = false;
  bool run = true;
  bool rotate = false;
  bool startFollow = true;
  eng::Ref<QuestManager> questM;  // found on start when unset

  void showTargets();

  void start() override;
  void update() override;

 private:
  void pickPupil();
  bool tapped(eng::Vec2& at) const;
  void tryTarget(eng::Vec2 at);
  void lungeStep();
  void orbit();
  void setView(float fov) const;
  void play(const std::string& state) const;
  void markTargets(bool shown) const;
  eng::Sequence bite();
  eng::Sequence showBite();
  bool biting_ = false;
};

}  // namespace game
