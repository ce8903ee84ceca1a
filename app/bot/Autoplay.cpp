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
  if (goal_ == Goal::Lose) {
    // The game-over panel offers Restart; the skip window comes only after a retry.
    if (view_.buttonVisible("Restart") || view_.buttonVisible("SkipNo")) finished_ = true;
    return;
  }
  if (view_.buttonVisible("hideSuccessStartNext"))
    sawSuccess_ = true;
  else if (sawSuccess_ && view_.sceneName() != scenes::kLevel)
    finished_ = true;
}

void Autoplay::beginFrame() {
  hands_.beginFrame();
  watchOutcome();
  if (finished_) return;
  if (holdAtPanels_ && (view_.buttonVisible("hideSuccessStartNext") || view_.buttonVisible("Restart") ||
                        view_.buttonVisible("SkipNo")))
    return;
  if (view_.now() < nextActionAt_) return;
  for (auto& s : strategies_) {
    if (s->act(view_, hands_, goal_)) {
      nextActionAt_ = view_.now() + kReactionTime;
      return;
    }
  }
}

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
