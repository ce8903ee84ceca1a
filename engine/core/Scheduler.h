#pragma once
// Runs timed sequences. Due sequences resume once per frame, after the updates, in
// the order they were started. Owned by the engine so sequences follow their owners
// across scene loads.

#include <coroutine>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/core/Sequence.h"
#include "engine/core/WaitWheel.h"

namespace eng {

class Component;
class Scheduler;
class Time;

using SequenceId = uint64_t;

// Two cache lines: the first holds what every wake reads and writes.
struct alignas(64) SequenceState {
  SequenceId id = 0;
  uint64_t order = 0;
  std::coroutine_handle<> current;
  Sequence root;
  Scheduler* scheduler = nullptr;
  uint32_t waitToken = 0;
  bool running = false;
  bool stopRequested = false;
  Component* owner = nullptr;
  std::string name;
  // The owner's other sequences, in start order.
  SequenceState* prevOwned = nullptr;
  SequenceState* nextOwned = nullptr;
};

class Scheduler {
 public:
  Scheduler(const Time& time, BlockPool& pool) : time_(time), pool_(pool) {}
  ~Scheduler();

  SequenceId start(Component* owner, Sequence seq, std::string name);
  void stop(SequenceId id);
  void stopOwned(Component* owner);
  // Stops `id` if `owner` owns it.
  void stopOwnedOne(Component* owner, SequenceId id);
  void stopNamed(Component* owner, const std::string& name);
  bool isRunning(SequenceId id) const;
  bool isRunningNamed(const Component* owner, const std::string& name) const;
  size_t count() const { return live_; }

  // Called by wait awaiters.
  void suspend(SequenceState& s, std::coroutine_handle<> h, WaitAwaiter::Kind kind, double seconds);
  // Frame phase 4.
  void resumeDue();

 private:
  using Entry = WaitEntry;

  void resume(SequenceState& s);
  void finish(SequenceId id);
  SequenceState* lookup(SequenceId id) const;
  void prefetchState(SequenceId id) const;
  void prefetchFrame(SequenceId id) const;
  static constexpr size_t kStateAhead = 8, kFrameAhead = 4;
  static void link(Component* owner, SequenceState& s);
  static void unlink(Component* owner, SequenceState& s);
  std::vector<SequenceId> ownedIds(const Component* owner) const;

  const Time& time_;
  BlockPool& pool_;
  uint64_t nextOrder_ = 1;
  // Slot table: an id is (generation << 32) | slot, so lookups need no hashing and a
  // stale id never matches a reused slot.
  std::vector<SequenceState*> slots_;  // from the pool
  std::vector<uint32_t> generations_;
  std::vector<uint32_t> freeSlots_;
  size_t live_ = 0;
  WaitWheel scaled_, realtime_;
  std::vector<Entry> frame_;
  std::vector<Entry> due_, batch_;
};

}  // namespace eng
