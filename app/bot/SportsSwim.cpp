/*
 * Chooses one swimming action per call: the dive first, then the turn swipe, then a stroke.
 */
#include "app/bot/SportsSwim.h"

#include "engine/input/Input.h"

namespace app::bot {

bool SportsSwim::act(const BotView& view, VirtualPlayer& hands, Goal goal) {
  if (goal != Goal::Win) return false;
  if (view.buttonInteractable("JumpStart")) return hands.clickButton("JumpStart");
  // A swipe once begun is finished even if the prompt has gone, so the pointer doesn't stay down.
  if (sight_.shown("Turnimage") || swiping_) {
    // A leftward swipe across the upper half of the screen: down now, up next time.
    auto& input = engine_.service<eng::Input>();
    const float w = float(engine_.screenWidth()), h = float(engine_.screenHeight());
    if (!swiping_) {
      input.pointerDown(touchId_, {w * 0.7f, h * 0.3f});
    } else {
      input.pointerMove(touchId_, {w * 0.3f, h * 0.3f});
      input.pointerUp(touchId_, {w * 0.3f, h * 0.3f});
      // Each swipe gets its own touch id.
      ++touchId_;
    }
    swiping_ = !swiping_;
    return true;
  }
  if (!view.buttonInteractable("LeftSwimming") || !view.buttonInteractable("RightSwimming")) return false;
  // Starts false, so the first stroke is the right one.
  lastRight_ = !lastRight_;
  return hands.clickButton(lastRight_ ? "RightSwimming" : "LeftSwimming");
}

}  // namespace app::bot
