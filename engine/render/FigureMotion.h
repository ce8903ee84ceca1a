#pragma once
// Shows a figure's animation parameters simply, by moving its "Model" child (the
// visible parts) above the root, so gameplay placement is never touched:
//   walking / running  bob up and down while a float in moveFloats ("Speed") is
//                      above moveThreshold, a bool in moveFlags ("Walk", "Run",
//                      "walk", "run") is set, or layer 0 plays a state of those names;
//   celebrating        jump: once each time a trigger in celebrateFlags
//                      ("Celebrate", "Dance", "Jump" and lowercase forms) is set,
//                      and again and again while such a bool is set or a state of
//                      that name plays.
// The Animator is the first one on the root or below it. Motion runs on scaled game
// time, so a paused game holds the figure still.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class Animator;
class GameObject;

class FigureMotion : public Component {
 public:
  static constexpr float kBobHeight = 0.08f;
  static constexpr float kBobsPerSecond = 3.0f;
  static constexpr float kJumpHeight = 0.5f;
  static constexpr float kJumpSeconds = 0.6f;

  std::vector<std::string> moveFloats{"Speed", "speed"};
  float moveThreshold = 0.05f;
  std::vector<std::string> moveFlags{"Walk", "Run", "walk", "run"};
  std::vector<std::string> celebrateFlags{"Celebrate", "Dance", "Jump", "celebrate", "dance", "jump"};
  std::string modelName = "Model";

  bool moving() const;
  bool celebrating() const { return jumpTime_ >= 0; }
  // The model's current height above its rest place.
  float lift() const { return lift_; }

  void lateUpdate() override;

 private:
  Animator* animator();
  bool celebrateHeld(const Animator& a) const;
  bool celebrateTriggered(const Animator& a);
  float jumpLift(float dt);

  Ref<Animator> animator_;
  Ref<GameObject> model_;
  Vec3 rest_{};
  bool haveRest_ = false;
  float bobPhase_ = 0;
  float jumpTime_ = -1;  // seconds into the current jump; -1 when not jumping
  float lift_ = 0;
  std::vector<std::string> triggersSeen_;
};

}  // namespace eng
