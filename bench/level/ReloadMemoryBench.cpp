// Memory across many level attempts: the level scene is loaded again and again (as
// Restart does), and the counters show what the session keeps afterwards: the
// in-memory log, sound and analytics records stay at their caps however long the
// session runs, and the resident size levels off.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>

#include "director/SceneNames.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/platform/Analytics.h"
#include "engine/ui/UiSystem.h"
#include "scenes/Registry.h"

namespace {

double residentMegabytes() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void levelReloads(benchmark::State& state) {
  eng::Engine engine;
  engine.service<eng::UiSystem>();
  scenes::registerGameScenes(engine);
  engine.prefs().setInt("Quest", 5);
  engine.scenes().loadNow(scenes::kLevel);
  engine.runSeconds(1);
  const double startMb = residentMegabytes();
  for (auto _ : state) {
    engine.scenes().loadNow(scenes::kLevel);
    engine.runFrames(30);
  }
  state.counters["log_lines"] = double(engine.log().lines().size());
  state.counters["sound_records"] = double(engine.service<eng::Audio>().plays().size());
  state.counters["analytics_records"] = double(engine.service<eng::Analytics>().events().size());
  state.counters["rss_growth_MB"] = residentMegabytes() - startMb;
}

BENCHMARK(levelReloads)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(levelReloads)->Iterations(10000)->Unit(benchmark::kMillisecond);

}  // namespace
