// Per-frame cost of the engine loop against a plain loop doing the same work.
// Each object: one component that compares a counter, moves toward a target by
// speed x frame time and toggles a flag, plus one sequence repeating every 0.5 s.
//
// BM_EngineFrame/N and BM_PlainLoop/N time each on its own; BM_FrameRatio/N runs both
// in alternating batches within one benchmark, so machine noise hits both alike, and
// reports the counters engine_us, plain_us (per frame) and ratio (engine / plain).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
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

struct EngineWorld {
  eng::Engine engine;
  EngineWorld(int n, bool withSequence) {
    for (int i = 0; i < n; ++i) {
      auto* o = engine.scene().create("o");
      o->transform().setPosition({float(i % 100), 0, float(i / 100)});
      o->addComponent<Walker>()->withSequence = withSequence;
    }
    engine.frame(kDt);  // starts
  }
  void step() { engine.frame(kDt); }
};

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

struct PlainWorld {
  std::vector<PlainWalker> walkers;
  double now = 0;
  explicit PlainWorld(int n) : walkers(size_t(n)) {
    for (int i = 0; i < n; ++i) walkers[size_t(i)].position = {float(i % 100), 0, float(i / 100)};
  }
  void step() {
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
};

void runEngineFrames(benchmark::State& state, bool withSequence) {
  const int n = int(state.range(0));
  auto world = std::make_unique<EngineWorld>(n, withSequence);
  for (auto _ : state) world->step();
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_EngineFrame(benchmark::State& state) { runEngineFrames(state, true); }
// The same without the sequences, to show what the scheduler costs.
void BM_EngineFrameUpdatesOnly(benchmark::State& state) { runEngineFrames(state, false); }

void BM_PlainLoop(benchmark::State& state) {
  const int n = int(state.range(0));
  PlainWorld world(n);
  for (auto _ : state) world.step();
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_FrameRatio(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const int n = int(state.range(0));
  auto engineWorld = std::make_unique<EngineWorld>(n, true);
  PlainWorld plainWorld(n);
  // A batch is 60 frames (a whole number of sequence periods) of each.
  constexpr int kBatch = 60;
  double engineSeconds = 0, plainSeconds = 0;
  long frames = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    for (int i = 0; i < kBatch; ++i) engineWorld->step();
    auto t1 = Clock::now();
    for (int i = 0; i < kBatch; ++i) plainWorld.step();
    auto t2 = Clock::now();
    engineSeconds += std::chrono::duration<double>(t1 - t0).count();
    plainSeconds += std::chrono::duration<double>(t2 - t1).count();
    frames += kBatch;
  }
  state.counters["engine_us"] = engineSeconds / double(frames) * 1e6;
  state.counters["plain_us"] = plainSeconds / double(frames) * 1e6;
  state.counters["ratio"] = plainSeconds > 0 ? engineSeconds / plainSeconds : 0;
}

}  // namespace

BENCHMARK(BM_EngineFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineFrameUpdatesOnly)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainLoop)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameRatio)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
