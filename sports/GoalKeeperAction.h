#pragma once
// The goalkeeper (tagged "Enemy"): while the ball waits on the spot it paces along
// the world depth axis by Speed × 0.1 × time scale per frame, forward while `right`
// (the limit volumes flip it). When the ball is kicked it stops and dives: the
// animation flag "Left" for a bar value of 0.5 or more, "Right" for 0.5 or less
// (both at exactly 0.5); 5 s later it clears its flags and goes back home.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

namespace game {

class QuestManager;

class GoalKeeperAction : public eng::Component {
 public:
  static constexpr double kDiveTime = 5;

  eng::Ref<QuestManager> questM;
  eng::Ref<eng::Animator> GoalKeeper;
  eng::Ref<eng::GameObject> Football;
  eng::Ref<eng::GameObject> GoalKeeperStartPosition;
  bool Allow = true;
  bool right = true;
  float Speed = 1;

  void start() override;
  void update() override;
  void FootballerAction();

 private:
  eng::Sequence Action();
};

}  // namespace game
