// The autoplay bot's cost. BM_Playthrough: the 27 levels played by the bot one after
// another in one engine, as a player's session plays them: the quest set, the level
// scene loaded, a fresh bot for the level, run at the default step until it is won and
// left or lost at the game-over panel. game_us is the game time played (each level
// counted from its load), wall_us the real time it took, loads included.
// BM_BotFrame/N: one frame of level N driven by the bot against one of the same level
// left idle, alternating, each timed on its own (bot_us, idle_us, per frame).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/bot/Autoplay.h"
#include "director/QuestManager.h"
#include "director/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiSystem.h"
#include "scenes/Registry.h"
#include "services/SaveNotice.h"

namespace {

using Clock = std::chrono::steady_clock;
using app::bot::Goal;

constexpr int kLevels = 27;
constexpr double kStep = 1.0 / 60.0;
constexpr double kGiveUp = 900;  // game seconds, as the command line's runs

std::unique_ptr<eng::Engine> gameEngine() {
  auto engine = std::make_unique<eng::Engine>();
  engine->service<eng::UiSystem>();
  game::SaveNotice::install(*engine);
  scenes::registerGameScenes(*engine);
  return engine;
}

void loadLevel(eng::Engine& engine, int level) {
  engine.prefs().setInt("Quest", level);
  engine.scenes().loadNow(scenes::kLevel);
}

std::unique_ptr<eng::Engine> levelEngine(int level) {
  auto engine = gameEngine();
  loadLevel(*engine, level);
  return engine;
}

// Game seconds the bot played the level for, from its load.
double playLevel(eng::Engine& engine, int level, Goal goal) {
  const double start = engine.time().unscaledTime();
  loadLevel(engine, level);
  auto bot = app::bot::makeAutoplay(engine, goal);
  auto played = [&] { return engine.time().unscaledTime() - start; };
  while (!bot->finished() && played() < kGiveUp) engine.frame(kStep);
  return played();
}

void BM_Playthrough(benchmark::State& state, Goal goal) {
  double game = 0, wall = 0;
  for (auto _ : state) {
    const auto begin = Clock::now();
    auto engine = gameEngine();
    for (int level = 0; level < kLevels; ++level) game += playLevel(*engine, level, goal);
    wall += std::chrono::duration<double>(Clock::now() - begin).count();
  }
  const double n = double(state.iterations());
  state.counters["game_us"] = game / n * 1e6;
  state.counters["wall_us"] = wall / n * 1e6;
}

BENCHMARK_CAPTURE(BM_Playthrough, win, Goal::Win)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Playthrough, lose, Goal::Lose)->Iterations(1)->Unit(benchmark::kSecond);

// A level after its intro, play begun.
std::unique_ptr<eng::Engine> playingLevel(int level) {
  auto engine = levelEngine(level);
  engine->runSeconds(12);  // the longest intro
  if (auto* qm = engine->scene().findObjectOfType<game::QuestManager>()) qm->Startok();
  engine->runSeconds(1);
  return engine;
}

double timedFrame(eng::Engine& engine) {
  const auto begin = Clock::now();
  engine.frame(kStep);
  return std::chrono::duration<double, std::micro>(Clock::now() - begin).count();
}

void BM_BotFrame(benchmark::State& state) {
  const int level = int(state.range(0));
  auto idle = playingLevel(level);
  auto driven = playingLevel(level);
  // The lose bot: it plays every level through the same screens, and ten seconds of
  // play end no level, so every frame timed is one of play.
  auto bot = app::bot::makeAutoplay(*driven, Goal::Lose);
  double botUs = 0, idleUs = 0;
  for (auto _ : state) {
    botUs += timedFrame(*driven);
    idleUs += timedFrame(*idle);
  }
  const double n = double(state.iterations());
  state.counters["bot_us"] = botUs / n;
  state.counters["idle_us"] = idleUs / n;
  state.counters["finished"] = bot->finished() ? 1 : 0;
}

// A lesson, the football pitch (aim, power bar, keeper) and the pool.
BENCHMARK(BM_BotFrame)->Arg(0)->Arg(11)->Arg(14)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
