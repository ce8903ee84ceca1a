#pragma once
// The walking animation, on the object with the pupil's animation controller. On the
// movement joystick's move events ("Move_Turn_Joystick1" only) it sets "run" unless
// the pupil is in its jump lock-out: with the stick's horizontal value x strictly
// between -1 and -0.1, or above -0.1, at speed 1 walking (x above -0.1 keeps the
// speed) or 1.5 sprinting; exactly -1 or -0.1 leave it as it was. Releasing the
// stick clears "run". During the first tutorial step the first move confirms the
// tutorial slide two seconds later.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/ListenerList.h"

namespace game {

class QuestManager;

class JoystickEvent : public eng::Component {
 public:
  static constexpr const char* kJoystick = "Move_Turn_Joystick1";
  static constexpr double kTutorialDelay = 2;

  eng::Ref<eng::GameObject> Hero;
  eng::Ref<eng::GameObject> player;
  eng::Ref<QuestManager> questM;
  bool isJumping = false;
  bool tutorial = true;

  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  void OnMove(const std::string& joystick, eng::Vec2 axis);
  void OnMoveEnd(const std::string& joystick);

 private:
  void subscribe();
  void unsubscribe();
  bool sprinting() const;
  void confirmTutorial();

  eng::ListenerId moveId_ = 0, endId_ = 0;
};

}  // namespace game
