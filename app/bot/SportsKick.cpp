#include "app/bot/SportsKick.h"

#include <cmath>

namespace app::bot {

namespace {

constexpr double kNudge = 0.08;   // seconds an aim button is held per step
constexpr float kClose = 10;      // pixels: near enough to the aiming point

}  // namespace

bool SportsKick::act(const BotView& view, VirtualPlayer& hands, Goal goal) {
  if (!view.buttonInteractable("Shoot")) return false;
  auto marker = sight_.onScreen("HitPoint");
  auto keeper = sight_.onScreen("GoalKeeper");
  auto leftPost = sight_.onScreen("GoalLeftPost");
  auto rightPost = sight_.onScreen("GoalRightPost");
  auto bar = sight_.bar("PowerBar");
  if (!marker || !keeper || !leftPost || !rightPost || !bar) return false;
  float aimX = keeper->x;
  if (goal == Goal::Win) {
    // Just inside the post farther from the keeper.
    const bool leftSide = std::abs(keeper->x - leftPost->x) > std::abs(keeper->x - rightPost->x);
    const eng::Vec2 post = leftSide ? *leftPost : *rightPost;
    const eng::Vec2 other = leftSide ? *rightPost : *leftPost;
    aimX = post.x + (other.x - post.x) * 0.12f;
  }
  if (std::abs(marker->x - aimX) > kClose) {
    hands.holdButton(marker->x > aimX ? "AimLeft" : "AimRight", kNudge);
    return true;
  }
  const float width = bar->bandMax - bar->bandMin;
  return bar->onBand(width / 4) && hands.clickButton("Shoot");
}

}  // namespace app::bot
