// Per-frame cost of the engine loop against a plain loop doing the same work.
// Each object: one component that compares a counter, moves toward a target by
// speed x frame time and toggles a flag, plus one sequence repeating every 0.5 s.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace {

constexpr double kDt = 1.0 / 60.0;

class Walker : public eng::Component {
 public:
  int counter = 0;
  int limit = 100;
  bool flag = false;
  int ticks = 0;
  eng::Vec3 target{10, 0, 10};
  float speed = 2;

  bool withSequence = true;
  void start() override {
    if (withSequence) startSequence(tick());
  }
  void update() override {
    if (++counter > limit) counter = 0;
    transform().moveTowards(target, speed * time().deltaTime());
    if (transform().position() == target) target = -target;
    flag = !flag;
  }

 private:
  eng::Sequence tick() {
    for (;;) {
      co_await eng::wait(0.5);
      ++ticks;
    }
  }
};

void runEngineFrames(benchmark::State& state, bool withSequence) {
  eng::Engine engine;
  const int n = int(state.range(0));
  for (int i = 0; i < n; ++i) {
    auto* o = engine.scene().create("o");
    o->transform().setPosition({float(i % 100), 0, float(i / 100)});
    o->addComponent<Walker>()->withSequence = withSequence;
  }
  engine.frame(kDt);  // starts
  for (auto _ : state) engine.frame(kDt);
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_EngineFrame(benchmark::State& state) { runEngineFrames(state, true); }
// The same without the sequences, to show what the scheduler costs.
void BM_EngineFrameUpdatesOnly(benchmark::State& state) { runEngineFrames(state, false); }

struct PlainWalker {
  int counter = 0;
  int limit = 100;
  bool flag = false;
  int ticks = 0;
  double nextTick = 0.5;
  eng::Vec3 position;
  eng::Vec3 target{10, 0, 10};
  float speed = 2;
};

void BM_PlainLoop(benchmark::State& state) {
  const int n = int(state.range(0));
  std::vector<PlainWalker> walkers(n);
  for (int i = 0; i < n; ++i) walkers[i].position = {float(i % 100), 0, float(i / 100)};
  double now = 0;
  for (auto _ : state) {
    now += kDt;
    for (auto& w : walkers) {
      if (++w.counter > w.limit) w.counter = 0;
      w.position = eng::moveTowards(w.position, w.target, w.speed * float(kDt));
      if (w.position == w.target) w.target = -w.target;
      w.flag = !w.flag;
      if (now >= w.nextTick) {
        ++w.ticks;
        w.nextTick += 0.5;
      }
    }
    benchmark::DoNotOptimize(walkers.data());
  }
  state.SetItemsProcessed(state.iterations() * n);
}

}  // namespace

BENCHMARK(BM_EngineFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineFrameUpdatesOnly)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainLoop)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
