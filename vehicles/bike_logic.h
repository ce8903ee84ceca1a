#pragma once
// The rider on the bicycle ("char_anim"): keeps hands and feet on the grips and
// pedals by inverse kinematics, turns the head toward a look point, blends its lean
// and fore-aft posture from the input record, swaps itself for a ragdoll
// ("char_ragDoll") when the bike crashes and comes back on restart, and fires the
// stunt animations.

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

namespace game {

class ScondBike;
class controlHub;

class bike_logic : public eng::Component {
 public:
  static constexpr const char* kRagdollTemplate = "char_ragDoll";
  static constexpr const char* kRagdollClone = "char_ragDoll(Clone)";
  static constexpr float kPostureSpeed = 5;  // km/h above which the reverse posture resets
  static const std::array<const char*, 11> kBones;

  int IK_rightWeight = 1, IK_leftWeight = 1;
  float IK_rightLegWeight = 1;
  int IK_leftLegWeight = 1;
  float bikerLeanAngle = 0;
  float bikerMoveAlong = 0;
  float reverseSpeed = 0;
  eng::Ref<eng::GameObject> lookPoint, camPoint, poi01;
  float distanceToPoi = 0;
  eng::Ref<eng::GameObject> IK_rightHandTarget, IK_leftHandTarget, IK_rightLegTarget, IK_leftLegTarget;
  std::string ragDoll = kRagdollTemplate;  // the scene template spawned on a crash
  bool ragdollLaunched = false;
  eng::Ref<eng::GameObject> fakeCharPhysJoint;
  eng::Ref<eng::GameObject> bikeRideOn;
  eng::Ref<ScondBike> bikeStatusCrashed;
  eng::Ref<eng::GameObject> ctrlHub;
  eng::Ref<controlHub> outsideControls;

  // One posture blend moved toward `input` by `rate` x dt, never past the input.
  static float blendToward(float blend, float input, float rate, float dt);
  // The drift back toward 0 when the inputs are released.
  static float comeBack(float blend, float rate, float dt);

  void start() override;
  void update() override;
  void onAnimatorIK(int layer) override;
  void bikerComeback();
  void createRagDoll();
  void PlayA(const std::string& stunt);

 private:
  eng::Animator* anim() const;
  void postureBlends(const controlHub& in, float dt);
  void restartCheck(const controlHub& in);
  void lookPointCheck();
  void speedCheck();
};

}  // namespace game
