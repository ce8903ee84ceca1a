// [core] The timing wheel behind sequence waits: every wait ends at the first frame it
// is due, however far off it was or however the clock jumps.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/WaitWheel.h"

using namespace eng;

namespace {

// Drives a wheel frame by frame and checks each wait comes out exactly at the first
// pop that finds it due and begun in an earlier frame.
struct WheelDriver {
  WaitWheel wheel;
  double now = 0;
  uint64_t frame = 1;
  uint64_t nextId = 1;
  std::map<uint64_t, WaitEntry> waiting;
  std::vector<uint64_t> popped;

  uint64_t add(double seconds) {
    WaitEntry e{now + seconds, nextId, nextId, 0, uint32_t(frame)};
    waiting[nextId] = e;
    wheel.add(e);
    return nextId++;
  }
  static bool eligible(const WaitEntry& e, double t, uint64_t f) {
    return e.wakeAt <= t + 1e-7 && e.frame < f;
  }
  // One frame of `dt`; fails the test when a wait is early, late or lost.
  void step(double dt) {
    now += dt;
    ++frame;
    std::vector<WaitEntry> out;
    wheel.popDue(now, frame, out);
    for (const WaitEntry& e : out) {
      ASSERT_TRUE(waiting.count(e.id)) << "wait " << e.id << " came out twice";
      EXPECT_TRUE(eligible(e, now, frame)) << "wait " << e.id << " early at " << now;
      waiting.erase(e.id);
      popped.push_back(e.id);
    }
    for (const auto& [id, e] : waiting)
      ASSERT_FALSE(eligible(e, now, frame)) << "wait " << id << " (due " << e.wakeAt << ") late at " << now;
    EXPECT_EQ(wheel.size(), waiting.size());
  }
};

}  // namespace

TEST(WaitWheel, EdgeWaitsEndAtTheirFirstDueFrame) {
  struct Case {
    const char* what;
    double seconds;
    int framesToWait;  // at 1/60 s a frame; -1: never
  };
  const double inf = std::numeric_limits<double>::infinity();
  for (Case c :
       {Case{"zero wait ends next frame", 0, 1}, Case{"negative wait ends next frame", -3, 1},
        Case{"one frame", 1.0 / 60, 1}, Case{"half a second", 0.5, 30},
        Case{"just inside the ring", 7.99, 480}, Case{"just beyond the ring", 8.01, 481},
        Case{"far future", 100, 6000}, Case{"infinite", inf, -1}, Case{"not a number", std::nan(""), -1}}) {
    WheelDriver d;
    uint64_t id = d.add(c.seconds);
    int frames = 0;
    while (d.waiting.count(id) && frames < 7000) {
      d.step(1.0 / 60);
      if (::testing::Test::HasFatalFailure()) return;
      ++frames;
    }
    EXPECT_EQ(d.waiting.count(id) ? -1 : frames, c.framesToWait) << c.what;
  }
}

TEST(WaitWheel, RandomWaitsAcrossManyWrapsAndClockJumps) {
  WheelDriver d;
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> seconds(0, 30), dt(0, 0.1), unit(0, 1);
  for (int frame = 0; frame < 20000; ++frame) {
    int adds = int(unit(rng) * 4);
    for (int i = 0; i < adds; ++i) d.add(unit(rng) < 0.1 ? 0 : seconds(rng));
    // Mostly normal frames; now and then the clock stands still or leaps past the ring.
    double r = unit(rng);
    d.step(r < 0.05 ? 0 : r < 0.06 ? 20 : dt(rng));
    if (::testing::Test::HasFatalFailure()) return;
  }
  d.step(40);
  EXPECT_TRUE(d.waiting.empty());
  EXPECT_GT(d.popped.size(), 20000u);
}

TEST(WaitWheel, ABurstDueInOneFrameResumesInStartOrder) {
  // Later starts wait less, so the burst reaches the wheel's buckets out of start order.
  struct Logger : Component {
    std::vector<int>* out;
    int id;
    double delay;
    Logger(std::vector<int>* o, int i, double d) : out(o), id(i), delay(d) {}
    Sequence run() {
      co_await wait(delay);
      out->push_back(id);
      co_await wait(20);  // well beyond the ring's span
      out->push_back(id);
    }
  };
  Engine engine;
  std::vector<int> order;
  const int n = 2000;
  for (int i = 0; i < n; ++i) {
    auto* l = engine.scene().create("l")->addComponent<Logger>(&order, i, 0.04 + (n - i) * 1e-5);
    l->startSequence(l->run());
  }
  engine.runFrames(2);
  EXPECT_TRUE(order.empty());
  engine.frame(0.1);
  ASSERT_EQ(order.size(), size_t(n)) << "all due in the same frame";
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
  order.clear();
  engine.runSeconds(19.8);
  EXPECT_TRUE(order.empty());
  engine.runSeconds(0.5);
  ASSERT_EQ(order.size(), size_t(n));
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
  EXPECT_EQ(engine.scheduler().count(), 0u);
}
