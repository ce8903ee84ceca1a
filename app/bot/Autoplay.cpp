/*
 * Plays the game from a frame hook by asking a list of strategies in turn until one acts. Each
 * frame releases earlier taps, takes one look at the screen, judges whether the game is over and,
 * if the pause since the last action has passed, gives the strategies their turn. The pinned look
 * is shared by all these steps and dropped at the end of the frame. Strategies that depend on the
 * screen alone are skipped while it stays unchanged.
 */
#include "app/bot/Autoplay.h"

#include "app/bot/BikeRide.h"
#include "app/bot/ChemistryPicks.h"
#include "app/bot/ClassroomTouches.h"
#include "app/bot/FormulaAnswers.h"
#include "app/bot/FrontEndLevelChoice.h"
#include "app/bot/FrontEndMenus.h"
#include "app/bot/GuessAnswers.h"
#include "app/bot/LevelPanels.h"
#include "app/bot/ParentGateAnswers.h"
#include "app/bot/QuizAnswers.h"
#include "app/bot/RhythmPresses.h"
#include "app/bot/SportsKick.h"
#include "app/bot/SportsRace.h"
#include "app/bot/SportsShoot.h"
#include "app/bot/SportsSwim.h"
#include "app/bot/SportsThrow.h"
#include "app/bot/SteerToGoal.h"
#include "director/SceneNames.h"

namespace app::bot {

Autoplay::Autoplay(eng::Engine& engine, Goal goal)
    : engine_(engine), goal_(goal), view_(engine), hands_(engine) {
  engine_.addHook(this, kHookPriority);
}

Autoplay::~Autoplay() { engine_.removeHook(this); }

void Autoplay::watchOutcome() {
  // The game-over panel offers Restart; the skip window comes only after a retry. A
  // winning bot that sees it has lost the level after all, and stops there too.
  if (!sawSuccess_ && (view_.buttonVisible("Restart") || view_.buttonVisible("SkipNo"))) {
    finished_ = true;
    lost_ = true;
    return;
  }
  // Winning takes two steps: the success button is seen first, then the bot is finished when that
  // button is gone and the scene is no longer the level.
  if (goal_ == Goal::Lose) return;
  if (view_.buttonVisible("hideSuccessStartNext"))
    sawSuccess_ = true;
  else if (sawSuccess_ && view_.sceneName() != scenes::kLevel)
    finished_ = true;
}

void Autoplay::beginFrame() {
  // Runs even when the bot is finished, waiting or holding at a panel, so that its last tap is
  // still let go.
  hands_.beginFrame();
  const uint64_t stamp = view_.pin();
  // Judged on every frame, also during the pause between actions, so a panel that shows only
  // briefly is not missed.
  watchOutcome();
  if (!finished_ && !(holdAtPanels_ && (view_.buttonVisible("hideSuccessStartNext") ||
                                        view_.buttonVisible("Restart") || view_.buttonVisible("SkipNo"))))
    if (view_.now() >= nextActionAt_) play(stamp);
  view_.unpin();
}

void Autoplay::play(uint64_t stamp) {
  // Strategies may be added after earlier turns; new entries start at 0.
  passedAt_.resize(strategies_.size(), 0);
  for (size_t i = 0; i < strategies_.size(); ++i) {
    BotStrategy& s = *strategies_[i];
    const bool screenOnly = s.needs() == BotStrategy::Needs::Screen;
    if (screenOnly && passedAt_[i] == stamp) continue;  // nothing it looks at changed
    // A strategy can touch something and still return false. Comparing the count before and after
    // finds that out, and such a strategy is asked again even if the stamp is the same.
    const uint64_t touched = hands_.actions();
    if (s.act(view_, hands_, goal_)) {
      passedAt_[i] = 0;
      // An action at 3.0 seconds blocks the next until 3.4. Strategies further down the list are
      // not asked this turn.
      nextActionAt_ = view_.now() + kReactionTime;
      return;
    }
    passedAt_[i] = screenOnly && hands_.actions() == touched ? stamp : 0;
  }
}

// The order added is the priority: a strategy is reached only when all those above it have passed.
std::unique_ptr<Autoplay> makeAutoplay(eng::Engine& engine, Goal goal) {
  auto bot = std::make_unique<Autoplay>(engine, goal);
  bot->add(std::make_unique<ParentGateAnswers>());  // a gate covers every other screen
  bot->add(std::make_unique<LevelPanels>());
  bot->add(std::make_unique<FormulaAnswers>(engine));
  bot->add(std::make_unique<ClassroomTouches>(engine));
  bot->add(std::make_unique<QuizAnswers>(engine));
  bot->add(std::make_unique<GuessAnswers>(engine));
  bot->add(std::make_unique<RhythmPresses>(engine));
  bot->add(std::make_unique<ChemistryPicks>());
  bot->add(std::make_unique<SportsThrow>(engine));
  bot->add(std::make_unique<SportsKick>(engine));
  bot->add(std::make_unique<SportsRace>(engine));
  bot->add(std::make_unique<SportsSwim>(engine));
  bot->add(std::make_unique<SportsShoot>(engine));
  bot->add(std::make_unique<BikeRide>(engine));
  bot->add(std::make_unique<FrontEndMenus>());
  bot->add(std::make_unique<FrontEndLevelChoice>());
  bot->add(std::make_unique<SteerToGoal>(engine));
  return bot;
}

}  // namespace app::bot
