#pragma once
// Runs timed sequences. Due sequences resume once per frame, after the updates, in
// the order they were started. Owned by the engine so sequences follow their owners
// across scene loads.

#include <coroutine>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Sequence.h"

namespace eng {

class Component;
class Scheduler;
class Time;

using SequenceId = uint64_t;

struct SequenceState {
  SequenceId id = 0;
  uint64_t order = 0;
  Component* owner = nullptr;
  std::string name;
  Sequence root;
  std::coroutine_handle<> current;
  Scheduler* scheduler = nullptr;
  uint64_t waitToken = 0;
  bool running = false;
  bool stopRequested = false;
};

class Scheduler {
 public:
  explicit Scheduler(const Time& time) : time_(time) {}
  ~Scheduler();

  SequenceId start(Component* owner, Sequence seq, std::string name);
  void stop(SequenceId id);
  void stopOwned(Component* owner);
  void stopNamed(Component* owner, const std::string& name);
  bool isRunning(SequenceId id) const;
  bool isRunningNamed(const Component* owner, const std::string& name) const;
  size_t count() const { return live_; }

  // Called by wait awaiters.
  void suspend(SequenceState& s, std::coroutine_handle<> h, WaitAwaiter::Kind kind, double seconds);
  // Frame phase 4.
  void resumeDue();

 private:
  struct Entry {
    double wakeAt;
    uint64_t order;
    SequenceId id;
    uint64_t token;
    uint64_t frame;  // a wait never ends in the frame it began
  };
  struct Later {
    bool operator()(const Entry& a, const Entry& b) const {
      return a.wakeAt != b.wakeAt ? a.wakeAt > b.wakeAt : a.order > b.order;
    }
  };

  void resume(SequenceState& s);
  void finish(SequenceId id);
  SequenceState* lookup(SequenceId id) const;
  void popDue(std::vector<Entry>& heap, double now, std::vector<Entry>& out);
  std::vector<Entry> deferred_;

  const Time& time_;
  uint64_t nextOrder_ = 1;
  // Slot table: an id is (generation << 32) | slot, so lookups need no hashing and a
  // stale id never matches a reused slot.
  std::vector<std::unique_ptr<SequenceState>> slots_;
  std::vector<uint32_t> generations_;
  std::vector<uint32_t> freeSlots_;
  size_t live_ = 0;
  std::vector<Entry> scaled_, realtime_, frame_;
  std::vector<Entry> due_;
};

}  // namespace eng
