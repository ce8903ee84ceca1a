#pragma once
// The autoplay bot (--autoplay win|lose): each frame it looks at what a player sees
// and lets the first strategy that recognises the situation act, then pauses a
// moment as a person would between two touches. Strategies are tried in order.

#include <memory>
#include <vector>

#include "app/VirtualPlayer.h"
#include "app/bot/BotStrategy.h"
#include "app/bot/BotView.h"
#include "engine/core/Engine.h"

namespace app::bot {

class Autoplay : public eng::FrameHook {
 public:
  static constexpr int kHookPriority = -9;
  // Real seconds between two actions.
  static constexpr double kReactionTime = 0.4;

  Autoplay(eng::Engine& engine, Goal goal);
  ~Autoplay() override;
  Autoplay(const Autoplay&) = delete;
  Autoplay& operator=(const Autoplay&) = delete;

  void add(std::unique_ptr<BotStrategy> s) { strategies_.push_back(std::move(s)); }
  void beginFrame() override;

  // The bot's game is over: for Win, a level was won and left by its next button, or
  // lost after all (its game-over panel is up); for Lose, a level's game-over panel is
  // up. A run without a time limit ends here.
  bool finished() const { return finished_; }
  // The game ended on the game-over panel (always so for Lose).
  bool lost() const { return lost_; }
  // Leave a level's success box or game-over panel up instead of pressing on (for a
  // run that ends on the panel, such as a screenshot of it).
  void holdAtPanels(bool on) { holdAtPanels_ = on; }

 private:
  eng::Engine& engine_;
  Goal goal_;
  BotView view_;
  VirtualPlayer hands_;
  std::vector<std::unique_ptr<BotStrategy>> strategies_;
  // Per strategy: the screen stamp at which it last passed without touching anything
  // (0: asked again next time).
  std::vector<uint64_t> passedAt_;
  double nextActionAt_ = kReactionTime;
  bool sawSuccess_ = false;
  bool finished_ = false;
  bool lost_ = false;
  bool holdAtPanels_ = false;

  void watchOutcome();
  void play(uint64_t stamp);
};

// The bot with every strategy it knows.
std::unique_ptr<Autoplay> makeAutoplay(eng::Engine& engine, Goal goal);

}  // namespace app::bot
