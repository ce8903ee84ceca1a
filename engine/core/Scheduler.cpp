#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
// Float sums of frame times land a hair short of exact targets; never make a
// wait one frame late because of it.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

Scheduler::~Scheduler() {
  for (auto& s : slots_)
    if (s && s->owner) s->owner->forgetSequence(s->id);
}

SequenceState* Scheduler::lookup(SequenceId id) const {
  uint32_t slot = uint32_t(id & 0xffffffffu);
  if (slot >= slots_.size()) return nullptr;
  SequenceState* s = slots_[slot].get();
  return s && s->id == id ? s : nullptr;
}

SequenceId Scheduler::start(Component* owner, Sequence seq, std::string name) {
  if (seq.done()) return 0;
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = uint32_t(slots_.size());
    slots_.emplace_back();
    generations_.push_back(0);
  }
  auto state = std::make_unique<SequenceState>();
  SequenceState& s = *state;
  s.id = (uint64_t(++generations_[slot]) << 32) | slot;
  s.order = nextOrder_++;
  s.owner = owner;
  s.name = std::move(name);
  s.root = std::move(seq);
  s.scheduler = this;
  s.current = s.root.handle();
  s.root.handle().promise().state = &s;
  slots_[slot] = std::move(state);
  ++live_;
  if (owner) owner->rememberSequence(s.id);
  SequenceId id = s.id;
  resume(s);
  return id;
}

void Scheduler::resume(SequenceState& s) {
  SequenceId id = s.id;
  s.running = true;
  s.current.resume();
  s.running = false;
  auto& promise = s.root.handle().promise();
  if (s.root.done() || s.stopRequested) {
    std::exception_ptr error = s.root.done() ? promise.error : nullptr;
    finish(id);
    if (error) std::rethrow_exception(error);
  }
}

void Scheduler::finish(SequenceId id) {
  if (!lookup(id)) return;
  uint32_t slot = uint32_t(id & 0xffffffffu);
  // Move out first: destroying the coroutine may run destructors that start or stop
  // other sequences.
  std::unique_ptr<SequenceState> s = std::move(slots_[slot]);
  freeSlots_.push_back(slot);
  --live_;
  if (s->owner) s->owner->forgetSequence(id);
}

void Scheduler::stop(SequenceId id) {
  SequenceState* s = lookup(id);
  if (!s) return;
  if (s->running) {
    s->stopRequested = true;  // finished once it suspends
    return;
  }
  finish(id);
}

void Scheduler::stopOwned(Component* owner) {
  std::vector<SequenceId> ids = owner->sequenceIds();
  for (SequenceId id : ids) stop(id);
}

void Scheduler::stopNamed(Component* owner, const std::string& name) {
  std::vector<SequenceId> ids = owner->sequenceIds();
  for (SequenceId id : ids) {
    SequenceState* s = lookup(id);
    if (s && s->name == name) stop(id);
  }
}

bool Scheduler::isRunning(SequenceId id) const {
  SequenceState* s = lookup(id);
  return s && !s->stopRequested;
}

bool Scheduler::isRunningNamed(const Component* owner, const std::string& name) const {
  for (SequenceId id : owner->sequenceIds()) {
    SequenceState* s = lookup(id);
    if (s && !s->stopRequested && s->name == name) return true;
  }
  return false;
}

void Scheduler::suspend(SequenceState& s, std::coroutine_handle<> h, WaitAwaiter::Kind kind,
                        double seconds) {
  s.current = h;
  ++s.waitToken;
  switch (kind) {
    case WaitAwaiter::Kind::Scaled:
      scaled_.push_back({time_.time() + seconds, s.order, s.id, s.waitToken, time_.frameCount()});
      std::push_heap(scaled_.begin(), scaled_.end(), Later{});
      break;
    case WaitAwaiter::Kind::Realtime:
      realtime_.push_back({time_.unscaledTime() + seconds, s.order, s.id, s.waitToken, time_.frameCount()});
      std::push_heap(realtime_.begin(), realtime_.end(), Later{});
      break;
    case WaitAwaiter::Kind::Frame:
      frame_.push_back({0, s.order, s.id, s.waitToken, time_.frameCount()});
      break;
  }
}

void Scheduler::popDue(std::vector<Entry>& heap, double now, std::vector<Entry>& out) {
  deferred_.clear();
  while (!heap.empty() && heap.front().wakeAt <= now + kTimeEpsilon) {
    std::pop_heap(heap.begin(), heap.end(), Later{});
    if (heap.back().frame < time_.frameCount()) out.push_back(heap.back());
    else deferred_.push_back(heap.back());
    heap.pop_back();
  }
  for (const Entry& e : deferred_) {
    heap.push_back(e);
    std::push_heap(heap.begin(), heap.end(), Later{});
  }
}

void Scheduler::resumeDue() {
  due_.clear();
  popDue(scaled_, time_.time(), due_);
  popDue(realtime_, time_.unscaledTime(), due_);
  std::vector<Entry> thisFrame;
  for (const Entry& e : frame_) (e.frame < time_.frameCount() ? due_ : thisFrame).push_back(e);
  frame_.swap(thisFrame);
  std::sort(due_.begin(), due_.end(),
            [](const Entry& a, const Entry& b) { return a.order < b.order; });
  // Waits made while resuming go to the heaps, not to due_, so they wait a frame.
  std::vector<Entry> batch;
  batch.swap(due_);
  for (const Entry& e : batch) {
    SequenceState* s = lookup(e.id);
    if (!s || s->waitToken != e.token || s->stopRequested) continue;
    resume(*s);
  }
  batch.clear();
  due_.swap(batch);
}

}  // namespace eng
