#pragma once
// The bicycle levels: while the bike controls are on screen, to win it keeps the
// pedal held and steers so the finish arch stays in the middle of the screen (as a
// rider looks down the road), and taps Restart when the crash hint shows; to lose it
// leaves the bike standing, so the clock or the computer rider ends the level.

#include <optional>

#include "app/bot/BotStrategy.h"
#include "app/bot/SportsSight.h"
#include "engine/core/Engine.h"

namespace app::bot {

class BikeRide : public BotStrategy {
 public:
  static constexpr const char* kFinish = "FinishMarker";
  // Points down the middle of the road; the bot steers at the first one this far ahead.
  static constexpr const char* kAim = "RoadAim";
  static constexpr float kLookAhead = 10;
  // How far off the middle (a fraction of half the screen) the finish may drift
  // before the bot steers.
  static constexpr float kDeadZone = 0.04f;
  static constexpr double kHold = 0.4;

  explicit BikeRide(eng::Engine& engine) : engine_(engine), sight_(engine) {}
  bool act(const BotView& view, VirtualPlayer& hands, Goal goal) override;

  // -1 steer left, 1 right, 0 straight, for the finish seen at `x` on a screen
  // `width` pixels wide.
  static int steerFor(float x, float width);

 private:
  bool controlsShown() const;
  // Where to steer: the road's middle a little ahead, else the finish (screen pixels).
  std::optional<eng::Vec2> aimPoint() const;
  eng::Engine& engine_;
  SportsSight sight_;
};

}  // namespace app::bot
