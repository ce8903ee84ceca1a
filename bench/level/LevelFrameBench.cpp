// One headless frame of the level scene, per level, once play has begun (the intro
// has run and OK was pressed), so the figure covers the director, the HUD and every
// area as a player finds them.

#include <benchmark/benchmark.h>

#include "director/QuestManager.h"
#include "director/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiSystem.h"
#include "scenes/Registry.h"

namespace {

void levelFrame(benchmark::State& state) {
  eng::Engine engine;
  engine.service<eng::UiSystem>();
  scenes::registerGameScenes(engine);
  engine.prefs().setInt("Quest", int(state.range(0)));
  engine.scenes().loadNow(scenes::kLevel);
  engine.runSeconds(12);  // the longest intro
  if (auto* qm = engine.scene().findObjectOfType<game::QuestManager>()) qm->Startok();
  engine.runSeconds(1);
  for (auto _ : state) engine.frame(1.0 / 60);
  state.counters["objects"] = double(engine.scene().objectCount());
}

BENCHMARK(levelFrame)->DenseRange(0, 26)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
