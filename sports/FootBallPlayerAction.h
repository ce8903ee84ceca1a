#pragma once
// The footballer figure: when the ball is kicked it plays its kick (animation flag
// "Up") for 5 s, then is ready for the next kick.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

namespace game {

class FootBallPlayerAction : public eng::Component {
 public:
  static constexpr double kKickTime = 5;

  eng::Ref<eng::GameObject> Football;
  bool Allow = true;
  // The figure's animation controller (this object's when empty).
  eng::Ref<eng::Animator> anim;

  void update() override;
  void FootballerAction();

 private:
  eng::Sequence Action();
  eng::Animator* animator() const;
};

}  // namespace game
