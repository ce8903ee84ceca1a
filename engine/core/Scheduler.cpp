/*
 * Runs coroutine sequences, each resumed until its next wait. start() creates a pooled state and
 * runs the first stretch at once; a wait reaches suspend(), which files an entry by kind, and
 * resumeDue() later wakes the entries that are due in starting order. Ids and wait tokens, not
 * pointers, link entries to states, so stopping a sequence needs no search through the waits.
 * Components keep their sequences in a linked list inside the states.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
struct PooledState {
  void operator()(SequenceState* s, BlockPool& pool) const {
    s->~SequenceState();
    pool.deallocate(s, sizeof(SequenceState), alignof(SequenceState));
  }
};
}  // namespace

Scheduler::~Scheduler() {
  // Index loop: a coroutine's destructors may still start or stop sequences.
  for (size_t i = 0; i < slots_.size(); ++i) {
    // The slot is emptied before the state is destroyed, so a destructor that looks this id up
    // finds nothing.
    SequenceState* s = std::exchange(slots_[i], nullptr);
    if (!s) continue;
    if (s->owner) unlink(s->owner, *s);
    PooledState{}(s, pool_);
  }
}

void Scheduler::link(Component* owner, SequenceState& s) {
  if (!owner->sequences_) {
    owner->sequences_ = &s;
    return;
  }
  // Appends at the tail, so an owner's sequences are listed, and stopped, in the order they
  // started.
  SequenceState* last = owner->sequences_;
  while (last->nextOwned) last = last->nextOwned;
  last->nextOwned = &s;
  s.prevOwned = last;
}

void Scheduler::unlink(Component* owner, SequenceState& s) {
  (s.prevOwned ? s.prevOwned->nextOwned : owner->sequences_) = s.nextOwned;
  if (s.nextOwned) s.nextOwned->prevOwned = s.prevOwned;
  s.prevOwned = s.nextOwned = nullptr;
}

// Ids are copied out because stopping one sequence unlinks and frees its state, and its
// destructors may change the list further.
std::vector<SequenceId> Scheduler::ownedIds(const Component* owner) const {
  std::vector<SequenceId> ids;
  for (SequenceState* s = owner->sequences_; s; s = s->nextOwned) ids.push_back(s->id);
  return ids;
}

SequenceState* Scheduler::lookup(SequenceId id) const {
  uint32_t slot = uint32_t(id & 0xffffffffu);
  if (slot >= slots_.size()) return nullptr;
  SequenceState* s = slots_[slot];
  // The low half of an id is the slot and the high half its generation. Generation 3 in slot 5
  // gives 0x300000005; once slot 5 is reused as generation 4, the old id no longer matches.
  return s && s->id == id ? s : nullptr;
}

void Scheduler::prefetchState(SequenceId id) const {
  uint32_t slot = uint32_t(id & 0xffffffffu);
  if (slot < slots_.size()) __builtin_prefetch(slots_[slot]);
}

void Scheduler::prefetchFrame(SequenceId id) const {
  // Any live state will do here: a stale id only costs a useless prefetch.
  uint32_t slot = uint32_t(id & 0xffffffffu);
  if (slot >= slots_.size() || !slots_[slot]) return;
  __builtin_prefetch(slots_[slot]->current.address());
}

SequenceId Scheduler::start(Component* owner, Sequence seq, std::string name) {
  // An already finished sequence gets no slot. 0 serves as "no sequence", since a slot's first
  // generation is 1.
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
  SequenceState& s = *new (pool_.allocate(sizeof(SequenceState), alignof(SequenceState))) SequenceState();
  s.id = (uint64_t(++generations_[slot]) << 32) | slot;
  s.order = nextOrder_++;
  s.owner = owner;
  s.name = std::move(name);
  s.root = std::move(seq);
  s.scheduler = this;
  s.current = s.root.handle();
  s.root.handle().promise().state = &s;
  slots_[slot] = &s;
  ++live_;
  // Linked before the first resume, so the sequence's own opening code can already find or stop it
  // through its owner.
  if (owner) link(owner, s);
  // Copied now because resume() frees the state if the sequence finishes in its first stretch. The
  // returned id may therefore already be stale.
  SequenceId id = s.id;
  resume(s);
  return id;
}

inline void Scheduler::resume(SequenceState& s) {
  SequenceId id = s.id;
  // While this is set, stop() only records the request, since a coroutine's frame can't be
  // destroyed while it is executing.
  s.running = true;
  s.current.resume();
  s.running = false;
  auto& promise = s.root.handle().promise();
  if (s.root.done() || s.stopRequested) {
    // The error is copied out before finish() destroys the promise holding it, and rethrown only
    // after the slot is cleaned up. Nothing may touch the state after finish().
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
  SequenceState* s = slots_[slot];
  slots_[slot] = nullptr;
  // The slot may be reused by a start() from the destructors below; the local pointer still names
  // the old state, so the two don't mix.
  freeSlots_.push_back(slot);
  --live_;
  if (s->owner) unlink(s->owner, *s);
  PooledState{}(s, pool_);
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
  for (SequenceId id : ownedIds(owner)) stop(id);
}

void Scheduler::stopOwnedOne(Component* owner, SequenceId id) {
  SequenceState* s = lookup(id);
  // The owner check keeps a component from stopping another's sequence by id.
  if (s && s->owner == owner) stop(id);
}

void Scheduler::stopNamed(Component* owner, const std::string& name) {
  for (SequenceId id : ownedIds(owner)) {
    SequenceState* s = lookup(id);
    if (s && s->name == name) stop(id);
  }
}

bool Scheduler::isRunning(SequenceId id) const {
  SequenceState* s = lookup(id);
  // A sequence asked to stop counts as ended, even while its current stretch is still running.
  return s && !s->stopRequested;
}

bool Scheduler::isRunningNamed(const Component* owner, const std::string& name) const {
  for (SequenceState* s = owner->sequences_; s; s = s->nextOwned)
    if (!s->stopRequested && s->name == name) return true;
  return false;
}

void Scheduler::suspend(SequenceState& s, std::coroutine_handle<> h, WaitAwaiter::Kind kind, double seconds) {
  // Resuming continues from the handle that waited, which need not be the root's.
  s.current = h;
  // Each wait gets a new token, which makes entries from this sequence's earlier waits stale.
  ++s.waitToken;
  switch (kind) {
    case WaitAwaiter::Kind::Scaled:
      // Scaled waits follow game time and stand still at time scale 0; realtime waits use the
      // unscaled clock and run on.
      scaled_.add({time_.time() + seconds, s.order, s.id, s.waitToken, uint32_t(time_.frameCount())});
      break;
    case WaitAwaiter::Kind::Realtime:
      realtime_.add(
          {time_.unscaledTime() + seconds, s.order, s.id, s.waitToken, uint32_t(time_.frameCount())});
      break;
    case WaitAwaiter::Kind::Frame:
      frame_.push_back({0, s.order, s.id, s.waitToken, uint32_t(time_.frameCount())});
      break;
  }
}

// Here rather than with the awaiter, so the scheduler's side is inlined into it.
void WaitAwaiter::await_suspend(Sequence::Handle h) const {
  SequenceState* s = h.promise().state;
  s->scheduler->suspend(*s, h, kind, seconds);
}

void Scheduler::resumeDue() {
  const uint64_t frame = time_.frameCount();
  due_.clear();
  scaled_.popDue(time_.time(), frame, due_);
  realtime_.popDue(time_.unscaledTime(), frame, due_);
  size_t kept = 0;
  for (const Entry& e : frame_) {
    // Entries made in this frame stay behind, so a one-frame wait can't end in the frame that
    // began it. Kept ones are shifted to the front and the tail is cut off.
    if (e.begunBefore(frame))
      due_.push_back(e);
    else
      frame_[kept++] = e;
  }
  frame_.resize(kept);
  // Waits that fall due together were mostly made together: often already in order.
  auto byOrder = [](const Entry& a, const Entry& b) { return a.order < b.order; };
  if (!std::is_sorted(due_.begin(), due_.end(), byOrder)) std::sort(due_.begin(), due_.end(), byOrder);
  // Waits made while resuming go to the wheels, not to this batch, so they wait a frame.
  batch_.swap(due_);
  const size_t n = batch_.size();
  for (size_t i = 0; i < n; ++i) {
    // A burst's states and frames are scattered over the pool: ask for them a few
    // wakes ahead, so each resume finds its lines on the way.
    if (i + kStateAhead < n) prefetchState(batch_[i + kStateAhead].id);
    if (i + kFrameAhead < n) prefetchFrame(batch_[i + kFrameAhead].id);
    const Entry& e = batch_[i];
    SequenceState* s = lookup(e.id);
    // Looked up only now because an earlier resume in this batch may have stopped this sequence,
    // or its slot may have a new occupant.
    if (!s || s->waitToken != e.token || s->stopRequested) continue;
    resume(*s);
  }
  batch_.clear();
}

}  // namespace eng
