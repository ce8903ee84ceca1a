#include "app/bot/SportsKick.h"

#include <cmath>

namespace app::bot {

namespace {

constexpr double kNudge = 0.08;   // seconds an aim button is held per step
constexpr float kClose = 10;      // pixels: near enough to the aiming point
constexpr float kInside = 0.12f;  // the winning corner, as a share of the mouth from its post
// The keeper must be this share of the mouth away from the winning corner's post:
// well over half, so it cannot reach across while the ball flies.
constexpr float kKeeperAway = 0.6f;

}  // namespace

bool SportsKick::act(const BotView& view, VirtualPlayer& hands, Goal goal) {
  if (!view.buttonInteractable("Shoot")) return false;
  auto marker = sight_.onScreen("HitPoint");
  auto keeper = sight_.onScreen("GoalKeeper");
  auto leftPost = sight_.onScreen("GoalLeftPost");
  auto rightPost = sight_.onScreen("GoalRightPost");
  auto bar = sight_.bar("PowerBar");
  if (!marker || !keeper || !leftPost || !rightPost || !bar) return false;
  // To win, one corner is kept for good: chasing the side away from a pacing keeper
  // swaps corners faster than the marker crosses the goal, so it never arrives.
  const eng::Vec2 post = leftPost->x < rightPost->x ? *leftPost : *rightPost;
  const eng::Vec2 other = leftPost->x < rightPost->x ? *rightPost : *leftPost;
  const float mouth = other.x - post.x;
  const float aimX = goal == Goal::Win ? post.x + mouth * kInside : keeper->x;
  if (std::abs(marker->x - aimX) > kClose) {
    hands.holdButton(marker->x > aimX ? "AimLeft" : "AimRight", kNudge);
    return true;
  }
  if (goal == Goal::Win && keeper->x - post.x < mouth * kKeeperAway) return false;
  const float width = bar->bandMax - bar->bandMin;
  return bar->onBand(width / 4) && hands.clickButton("Shoot");
}

}  // namespace app::bot
