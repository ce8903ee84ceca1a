// [core] Timed sequences and delayed calls under the time scale.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

using namespace eng;

namespace {

constexpr double kDt = 1.0 / 60.0;

// Notes the frame in which its wait ended; -1 means that it is still waiting. run() reads realtime
// and seconds as soon as it is started, so both must be set before startSequence().
struct Waiter : Component {
  bool realtime = false;
  double seconds = 0.1;
  int doneAtFrame = -1;
  bool stepTwo = false;
  Sequence run() {
    if (realtime)
      co_await waitRealtime(seconds);
    else
      co_await wait(seconds);
    doneAtFrame = int(time().frameCount());
    co_await nextFrame();
    stepTwo = true;
  }
};

struct Sequences : ::testing::Test {
  Engine engine;
  Waiter* make(double seconds, bool realtime = false) {
    auto* w = engine.scene().create("w")->addComponent<Waiter>();
    w->seconds = seconds;
    w->realtime = realtime;
    // Comes last, because starting runs the sequence up to its first wait, which takes its length
    // from the fields set above.
    w->startSequence(w->run());
    return w;
  }
  int framesUntilDone(Waiter* w, int limit) {
    int frames = 0;
    while (w->doneAtFrame < 0 && frames < limit) {
      engine.frame(kDt);
      ++frames;
    }
    return frames;
  }
};

}  // namespace

TEST_F(Sequences, WaitsFollowTheTimeScale) {
  struct Case {
    double scale;
    bool realtime;
    int frames;
  };
  // 0.1 s is 6 frames of 1/60 s; 0.001 stretches it a thousandfold; 0 holds it.
  for (Case c : {Case{1, false, 6}, Case{0.5, false, 12}, Case{0.001, false, 6000}, Case{0, true, 6},
                 Case{0.001, true, 6}}) {
    // A new engine for each case, so no clock or time scale carries over from the one before.
    Engine fresh;
    fresh.time().setTimeScale(c.scale);
    auto* w = fresh.scene().create("w")->addComponent<Waiter>();
    w->seconds = 0.1;
    w->realtime = c.realtime;
    w->startSequence(w->run());
    int frames = 0;
    // The cap lies above the longest expected count, 6000, so a wait that never ends fails the
    // comparison instead of hanging the test.
    while (w->doneAtFrame < 0 && frames < 10000) {
      fresh.frame(kDt);
      ++frames;
    }
    EXPECT_EQ(frames, c.frames) << "scale " << c.scale << " realtime " << c.realtime;
  }
}

TEST_F(Sequences, TimeScaleZeroHoldsScaledWaitsAndFixedSteps) {
  struct Counter : Component {
    int fixed = 0;
    void fixedUpdate() override { ++fixed; }
  };
  auto* counter = engine.scene().create("c")->addComponent<Counter>();
  Waiter* w = make(0.05);
  engine.time().setTimeScale(0);
  engine.runFrames(600);
  EXPECT_EQ(w->doneAtFrame, -1);
  EXPECT_EQ(counter->fixed, 0);
  engine.time().setTimeScale(1);
  // A few frames at normal speed must finish the wait, which shows that it was held rather than
  // dropped while time stood still.
  engine.runFrames(3);
  EXPECT_GE(w->doneAtFrame, 0);
  EXPECT_GE(counter->fixed, 2);
}

TEST_F(Sequences, StopWhenTheObjectIsSwitchedOffOrDestroyedButNotWhenOnlyTheComponentIs) {
  Waiter* off = make(0.05);
  Waiter* destroyed = make(0.05);
  Waiter* disabled = make(0.05);
  off->gameObject().setActive(false);
  engine.scene().destroy(&destroyed->gameObject());
  disabled->setEnabled(false);
  // Still valid after destroy(), because the object lives on until the end of the frame. From then
  // on only this reference may be asked, not the raw pointer.
  Ref<Component> destroyedRef = destroyed->ref();
  engine.runFrames(10);
  EXPECT_EQ(off->doneAtFrame, -1);
  EXPECT_TRUE(destroyedRef.empty());
  EXPECT_GE(disabled->doneAtFrame, 0);
  // Switching the object back on must not revive the sequence: it was stopped for good, not
  // paused.
  off->gameObject().setActive(true);
  engine.runFrames(10);
  EXPECT_EQ(off->doneAtFrame, -1) << "a stopped sequence does not come back";
}

TEST_F(Sequences, NestedSequencesRunInsideTheirParentAndStopWithIt) {
  struct Nested : Component {
    std::vector<int> steps;
    Sequence inner() {
      steps.push_back(2);
      co_await wait(0.05);
      steps.push_back(3);
    }
    Sequence outer() {
      steps.push_back(1);
      // Enters inner() within the same call, so 2 follows 1 without a frame between them. The
      // outer sequence goes on to 4 only when inner() has ended.
      co_await inner();
      steps.push_back(4);
      co_await wait(1);
      steps.push_back(5);
    }
  };
  auto* n = engine.scene().create("n")->addComponent<Nested>();
  n->startSequence(n->outer());
  EXPECT_EQ(n->steps, (std::vector<int>{1, 2})) << "runs synchronously to the first wait";
  engine.runFrames(5);
  EXPECT_EQ(n->steps, (std::vector<int>{1, 2, 3, 4}));
  // Stops the outer sequence during its 1 s wait. The frames that follow would be long enough to
  // end that wait, so a 5 would appear if it were still running.
  n->gameObject().setActive(false);
  engine.runFrames(120);
  EXPECT_EQ(n->steps, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(Sequences, DueSequencesResumeInStartOrder) {
  struct Logger : Component {
    std::vector<int>* out;
    int id;
    double delay;
    Logger(std::vector<int>* o, int i, double d) : out(o), id(i), delay(d) {}
    Sequence run() {
      co_await wait(delay);
      out->push_back(id);
    }
  };
  std::vector<int> order;
  // Started first but due at the same frame as the others: runs first.
  for (auto [id, delay] : {std::pair{1, 0.04}, {2, 0.03}, {3, 0.035}}) {
    auto* l = engine.scene().create("l")->addComponent<Logger>(&order, id, delay);
    l->startSequence(l->run());
  }
  // One frame passes all three delays. By due time the order would be 2, 3, 1; by start order it
  // is 1, 2, 3.
  engine.frame(0.05);
  engine.frame(0.01);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

// A long burst: wakes read ahead of the one resuming, so a sequence stopped by an
// earlier wake of the same burst, and its slot taken by a sequence started there,
// must still be told apart from the waits that are due.
TEST_F(Sequences, ABurstSkipsWhatItsEarlierWakesStoppedAndWhatTheyStarted) {
  struct Logger : Component {
    std::vector<int>* out = nullptr;
    int id = 0;
    Logger* victim = nullptr;
    SequenceId victimId = 0;
    Sequence late(int tag) {
      out->push_back(tag);  // runs up to its first wait when started
      // Even a wait of zero gives up control until the next frame, so the second entry can't land
      // in the burst that started the sequence.
      co_await wait(0.0);
      out->push_back(tag + 1);
    }
    Sequence run() {
      co_await wait(0.1);
      out->push_back(id);
      if (victim) {
        // Stopping comes before starting, so the slot is already free when the new sequence asks
        // for one.
        victim->stopSequence(victimId);
        startSequence(late(100));  // takes the freed slot
      }
    }
  };
  constexpr int kBurst = 24;
  std::vector<int> order;
  std::vector<Logger*> loggers;
  std::vector<SequenceId> ids;
  for (int i = 0; i < kBurst; ++i) {
    auto* l = engine.scene().create("l")->addComponent<Logger>();
    l->out = &order;
    l->id = i;
    loggers.push_back(l);
    ids.push_back(l->startSequence(l->run()));
  }
  // The third stops the twentieth, a few wakes ahead of it.
  loggers[2]->victim = loggers[19];
  // Filled in after the loop, since the id exists only once the twentieth has started. Index 2
  // started before index 19, so it also wakes before it.
  loggers[2]->victimId = ids[19];
  // A single frame longer than the 0.1 s wait makes all the sequences due together, which is what
  // forms the burst.
  engine.frame(0.11);
  // Gives 0, 1, 2, 100, 3 and so on to 18, then 20 to 23. The 100 follows the 2 directly because
  // late() runs to its first wait inside the wake that starts it.
  std::vector<int> expected;
  for (int i = 0; i < kBurst; ++i) {
    if (i != 19) expected.push_back(i);
    if (i == 2) expected.push_back(100);
  }
  EXPECT_EQ(order, expected) << "the stopped one skipped, the new one not woken in the burst";
  // The old id must read as stopped even though another sequence has been started since.
  EXPECT_FALSE(loggers[19]->isSequenceRunning(ids[19]));
  engine.frame(kDt);
  EXPECT_EQ(order.back(), 101) << "the new one wakes in the next frame";
}

TEST_F(Sequences, DelayedCallsByNameCanBeCancelledAndRepeat) {
  struct Caller : Component {};
  auto* c = engine.scene().create("c")->addComponent<Caller>();
  int once = 0, repeated = 0, cancelled = 0;
  c->invoke("Once", 0.1, [&] { ++once; });
  c->invoke("Cancelled", 0.1, [&] { ++cancelled; });
  c->invokeRepeating("Tick", 0.0, 0.5, [&] { ++repeated; });
  EXPECT_TRUE(c->isInvoking("Cancelled"));
  c->cancelInvoke("Cancelled");
  EXPECT_FALSE(c->isInvoking("Cancelled"));
  // Ends between the third tick at 1.0 and the fourth at 1.5, so the count does not hang on
  // rounding at a tick.
  engine.runSeconds(1.26);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(repeated, 3);  // at 0, 0.5, 1.0
  EXPECT_FALSE(c->isInvoking("Once"));
}

TEST_F(Sequences, ASequenceMaySwitchOffItsOwnObject) {
  struct SelfOff : Component {
    int after = 0;
    Sequence run() {
      co_await wait(0.02);
      // The sequence is running while it stops itself, so it still carries on to its next co_await
      // and is not resumed from there.
      gameObject().setActive(false);
      co_await nextFrame();
      ++after;
    }
  };
  auto* s = engine.scene().create("s")->addComponent<SelfOff>();
  s->startSequence(s->run());
  engine.runFrames(10);
  EXPECT_EQ(s->after, 0);
  // The stopped sequence must also leave the scheduler, not merely stay asleep in it.
  EXPECT_EQ(engine.scheduler().count(), 0u);
}
