#pragma once
// A computer swimmer: JumpStart dives it in (0.3 s, then 0.5 s toward StartPoint at 6
// units per second, then its body drops into the water) and sets it swimming along
// its waypoints at Speed units per second. "NextPoint" volumes hand it the next leg
// and run their EnableDisableObjects; the "FinalNextPoint" volume puts it in the
// pupil's finishing order and has the pupil's race checked.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

namespace game {

class AiSwimming : public eng::Component {
 public:
  static constexpr float kDiveSpeed = 6;
  static constexpr float kDiveDrop = 3;

  eng::Ref<eng::Animator> Anim;
  eng::Ref<eng::GameObject> StartPoint;
  bool jumping = false;
  eng::Ref<eng::GameObject> Player;
  bool moving = false;
  eng::Ref<eng::GameObject> Target;
  float Speed = 10;
  eng::Ref<eng::GameObject> LookAtObject;
  eng::Ref<eng::GameObject> Hero;
  eng::Ref<eng::GameObject> WaterParticles;

  void update() override;
  void onTriggerEnter(eng::GameObject& other) override;
  void JumpStart();

 private:
  eng::Sequence JumpingRoutine();
  void setAnim(const char* param, bool on);
};

}  // namespace game
