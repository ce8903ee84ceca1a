#pragma once
// The pupil's two mounts, the horse ("Fire3") and the cowboy ("Fire4"), and the touch
// zones that go with them. Each mount starts with a one-second walk-in (a model
// walking forward at 4 units per second, every control zone hidden), then swaps the
// pupil's model and animation controller. Every frame the zones follow the form:
// walking layout 0, 1, 6; mount layout 6, 7, 8 (the mount buttons stay, so the
// pupil can get off); flying hides 0, 6 and 7. A mount button answers only while it
// is on screen, so a held one starts a single walk-in (the walk-in hides it).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Animator;
}

namespace game {

class FlightState;

class playerTransform : public eng::Component {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;

  static constexpr double kWalkIn = 1;
  static constexpr float kWalkInSpeed = 4;

  ObjectRef Hero;
  ObjectRef playercfpp;
  ObjectRef joystick;
  ObjectRef flyingbutton;
  ObjectRef Horse;
  ObjectRef Cowboy;
  std::vector<ObjectRef> CowBoy;
  eng::Ref<eng::Animator> horseanim, cowboyanim;
  ObjectRef horseinmodel;
  std::vector<ObjectRef> horseinselectmodel;
  ObjectRef horseoutmodel;
  std::vector<ObjectRef> horseoutselectmodel;
  ObjectRef Horsein, Horseout;
  ObjectRef horseButton, cowboyButton;  // the on-screen buttons of "Fire3" and "Fire4"
  bool PlayerOnTank = false;
  bool allcontrols = true;
  bool Animate = false;
  bool horseinout = false;

  void start() override;
  void update() override;

 private:
  void zones(std::initializer_list<int> indices, bool visible);
  void walkingLayout();
  void mountLayout();
  bool heroFlying();
  bool pressed(const ObjectRef& button, const char* input) const;
  int pupil() const;
  void walkIn(const ObjectRef& model, const std::vector<ObjectRef>& select);
  eng::Sequence horse();
  eng::Sequence cowboy();
  void swapModel(const ObjectRef& model, const eng::Ref<eng::Animator>& anim);

  // The hero's flying power, found once and kept while it is still on the hero.
  eng::Ref<eng::Component> flightPart_;
  const FlightState* flight_ = nullptr;
};

}  // namespace game
