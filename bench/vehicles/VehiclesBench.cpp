// What the bicycle costs: one fixed physics step of the ridden bike on a flat road
// (its physics step, the wheel colliders, the rider and crank updates), beside the
// same step of the road alone; and one frame of the level-20 race while the bike is
// pedalled and the computer rider rides.

#include <benchmark/benchmark.h>

#include "director/QuestManager.h"
#include "director/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UiSystem.h"
#include "scenes/Registry.h"
#include "scenes/level/vehicles/BikeRig.h"
#include "vehicles/BikeKit.h"
#include "vehicles/ScondBike.h"
#include "vehicles/controlHub.h"

namespace {

constexpr double kStep = 0.02;  // one fixed step per frame

void road(eng::Engine& engine) {
  eng::Scene& s = engine.scene();
  s.system<eng::PhysicsWorld>();
  eng::GameObject* ground = s.create("Road");
  ground->transform().setLocalPosition({0, -0.05f, 0});
  ground->addComponent<eng::BoxCollider>()->size = {2000, 0.1f, 2000};
  s.create(game::controlHub::kObjectName)->addComponent<game::controlHub>();
}

void bikeStep(benchmark::State& state) {
  eng::Engine engine;
  road(engine);
  const bool withBike = state.range(0) != 0;
  if (withBike) {
    engine.scene().beginBuild();
    scenes::level::BikeRig::build(engine.scene(), nullptr, {}, 0, {});
    engine.scene().endBuild();
  }
  engine.runSeconds(1, kStep);
  if (auto* hub = engine.scene().findObjectOfType<game::controlHub>()) {
    hub->Vertical = 1;
    hub->Horizontal = 0.2f;  // a wide circle, so it stays on the road
  }
  engine.runSeconds(3, kStep);
  for (auto _ : state) engine.frame(kStep);
  state.SetLabel(withBike ? "road and ridden bike" : "road alone");
}

BENCHMARK(bikeStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void raceFrame(benchmark::State& state) {
  eng::Engine engine;
  engine.service<eng::UiSystem>();
  scenes::registerGameScenes(engine);
  engine.prefs().setInt("Quest", 20);
  engine.scenes().loadNow(scenes::kLevel);
  engine.runSeconds(12);  // the intro
  if (auto* qm = engine.scene().findObjectOfType<game::QuestManager>()) qm->Startok();
  engine.runSeconds(6);  // the countdown to GO
  auto& input = engine.service<eng::Input>();
  input.holdVirtualButton(game::BikeKit::kPedal, 1e6);
  engine.runSeconds(2);
  for (auto _ : state) engine.frame(1.0 / 60);
  state.counters["objects"] = double(engine.scene().objectCount());
  state.counters["timeScale"] = engine.time().timeScale();
  if (auto* bike = engine.scene().findObjectOfType<game::ScondBike>())
    state.counters["kmh"] = bike->bikeSpeed;
}

// Ten seconds of frames from two seconds after GO: the race is still on throughout.
BENCHMARK(raceFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
