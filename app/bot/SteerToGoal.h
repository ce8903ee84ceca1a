#pragma once
// Walks the pupil to a place it can see: a goal marker (an object whose name ends in
// "Marker") or a pickup of the collection chase ("Meat(Clone)"), whichever visible
// one is nearest on screen. It looks at where the place appears to the main camera,
// as a player looking at the screen, and pushes the on-screen movement joystick:
// turning toward the place (the stick's horizontal axis turns the pupil) and walking
// on when it is roughly ahead. It acts only while the joystick is on screen, and only
// to win; losing is left to the level's own clock.

#include <optional>
#include <string>

#include "app/bot/BotStrategy.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace app::bot {

class SteerToGoal : public BotStrategy {
 public:
  static constexpr const char* kJoystick = "Move_Turn_Joystick1";
  // How long one push of the stick lasts (a little longer than the bot's pause).
  static constexpr double kPush = 0.5;

  explicit SteerToGoal(eng::Engine& engine) : engine_(engine) {}

  bool act(const BotView& view, VirtualPlayer& hands, Goal goal) override;

  // The stick to push for a place seen at `screen` (x, y pixels; z depth, negative
  // behind the camera) on a screen `width` pixels wide.
  static eng::Vec2 stickFor(eng::Vec3 screen, float width);

 private:
  bool joystickOnScreen() const;
  std::optional<eng::Vec3> visibleGoal() const;

  eng::Engine& engine_;
};

}  // namespace app::bot
