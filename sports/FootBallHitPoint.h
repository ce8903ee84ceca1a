#pragma once
// The football shoot-out's controller, on the director's object. Disabled until the
// level table enables it; on start it sets the kicking camera, writes the goal and
// kick counters, switches the pet models off and starts aiming (the aim marker
// appears after 7 s). Every frame the power bar sweeps (0.05 × ScrollSpeed per
// second, frozen at the kick value while the ball is out) and the held aim buttons
// move the marker by Speed × time scale per frame in world depth (z) and height (y),
// each only while the marker is on the near side of its limit. Shoot (the kick
// button) freezes the bar, hides the HUD's info and pause buttons, sends the ball
// off and spends a kick. Goals and misses are judged by the ball (BallKick).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "sports/PowerBar.h"

namespace eng {
class GameObject;
class Scrollbar;
class Text;
}  // namespace eng

namespace game {

class BallKick;
class QuestManager;

class FootBallHitPoint : public eng::Component {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;

  static constexpr double kAimDelay = 7;

  eng::Ref<QuestManager> questM;
  eng::Ref<eng::Scrollbar> Scroll;
  bool Left = false, Right = false, Up = false, Down = false;
  ObjectRef HitPoint;
  ObjectRef FootBall;
  float Speed = 2;
  float ScrollSpeed = 8;
  bool dir = false;
  ObjectRef MainCam;
  ObjectRef Hero;
  float ScrollValue = 0;
  bool allowScroll = true;
  int Kick = 0;
  int Goal = 0;
  eng::Ref<eng::Text> KickText, GoalText;
  float Z_limit_right = 139;
  float Z_limit_Left = 154;
  float Y_limit_right = 218.5f;
  float Y_limit_Left = 57;
  ObjectRef GoalKeeperModels;

  void start() override;
  void update() override;

  void Setting();
  void MainCameKickBallPosition();
  void MainCamVehiclePosition();
  void VehicleShootBall();
  void Shoot();
  void RightEnable() { Right = true; }
  void RightDisable() { Right = false; }
  void LeftEnable() { Left = true; }
  void LeftDisable() { Left = false; }
  void UpEnable() { Up = true; }
  void UpDisable() { Up = false; }
  void DownEnable() { Down = true; }
  void DownDisable() { Down = false; }

  // The power bar's current value.
  float barValue() const { return bar_.value(Scroll); }
  void setBarValue(float v) { bar_.set(Scroll, v); }
  // Rewrites GoalText and KickText from Goal and Kick.
  void writeCounters();
  BallKick* ball() const;

 private:
  eng::Sequence OnAim();
  void moveBar();
  void moveMarker();

  PowerBar bar_;
};

}  // namespace game
