#pragma once
// The classroom's touchable places: when the marker over the white board or over the
// lab table is showing, it touches the board or the table where they appear on screen,
// as the teacher asked. The same for either goal: losing happens in the lesson itself.

#include "app/bot/BotStrategy.h"
#include "engine/core/Engine.h"

namespace app::bot {

class ClassroomTouches : public BotStrategy {
 public:
  explicit ClassroomTouches(eng::Engine& engine) : engine_(engine) {}
  bool act(const BotView& view, VirtualPlayer& hands, Goal goal) override;

 private:
  eng::Engine& engine_;
  double nextBoardTouch_ = 0;
};

}  // namespace app::bot
