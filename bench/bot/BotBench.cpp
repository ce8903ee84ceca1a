// The autoplay bot's cost. playthrough: every level played by the bot from its start
// to its end (won, or lost at the game-over panel) at the default step, as
// `--headless --level N --autoplay win|lose` runs do; game_us is the game time run,
// wall_us the real time it took. botFrame: one level frame driven by the bot against
// one of the same level left idle, alternating, each timed on its own.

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

std::unique_ptr<eng::Engine> levelEngine(int level) {
  auto engine = std::make_unique<eng::Engine>();
  engine->service<eng::UiSystem>();
  game::SaveNotice::install(*engine);
  scenes::registerGameScenes(*engine);
  engine->prefs().setInt("Quest", level);
  engine->scenes().loadNow(scenes::kLevel);
  return engine;
}

// Game seconds the bot played the level for.
double playLevel(int level, Goal goal) {
  auto engine = levelEngine(level);
  auto bot = app::bot::makeAutoplay(*engine, goal);
  while (!bot->finished() && engine->time().unscaledTime() < kGiveUp) engine->frame(kStep);
  return engine->time().unscaledTime();
}

void playthrough(benchmark::State& state) {
  const Goal goal = state.range(0) == 0 ? Goal::Win : Goal::Lose;
  double game = 0, wall = 0;
  for (auto _ : state) {
    const auto begin = Clock::now();
    for (int level = 0; level < kLevels; ++level) game += playLevel(level, goal);
    wall += std::chrono::duration<double>(Clock::now() - begin).count();
  }
  const double n = double(state.iterations());
  state.counters["game_us"] = game / n * 1e6;
  state.counters["wall_us"] = wall / n * 1e6;
}

BENCHMARK(playthrough)->Arg(0)->Arg(1)->ArgName("lose")->Iterations(1)->Unit(benchmark::kSecond);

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

void botFrame(benchmark::State& state) {
  const int level = int(state.range(0));
  auto idle = playingLevel(level);
  auto driven = playingLevel(level);
  // The lose bot: it plays every level through the same screens without ending it
  // early the way a winning one can.
  auto bot = app::bot::makeAutoplay(*driven, Goal::Lose);
  double botUs = 0, idleUs = 0;
  for (auto _ : state) {
    botUs += timedFrame(*driven);
    idleUs += timedFrame(*idle);
  }
  const double n = double(state.iterations());
  state.counters["bot_us"] = botUs / n;
  state.counters["idle_us"] = idleUs / n;
}

BENCHMARK(botFrame)->Arg(0)->Arg(11)->Arg(14)->ArgName("level")->Iterations(3000)->Unit(
    benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
