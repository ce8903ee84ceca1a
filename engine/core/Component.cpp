/*
 * Gives components access to the engine through their owner, and builds timed calls on top of
 * sequences. An invoke is a sequence running delayedCall() under a prefixed name, so starting,
 * cancelling and querying all go through the scheduler. Most of these calls need an owner to be
 * set.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace eng {

Scene& Component::scene() const { return owner_->scene(); }
Engine& Component::engine() const { return owner_->engine(); }
BlockPool* poolOf(const Component& owner) { return owner.owner_ ? &owner.engine().pool() : nullptr; }
Log& Component::log() const { return engine().log(); }
Prefs& Component::prefs() const { return engine().prefs(); }
Random& Component::random() const { return engine().random(); }
Scheduler& Component::scheduler() const { return engine().scheduler(); }

// Finds the owner's shared pointer to this component by comparing addresses; null when there is no
// owner or its list no longer holds it.
std::shared_ptr<Component> Component::held() const {
  if (owner_)
    for (const auto& c : owner_->components())
      if (c.get() == this) return c;
  return nullptr;
}

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (owner_) owner_->scene().refreshComponent(*this);
}

SequenceId Component::startSequence(Sequence seq, std::string name) {
  // A switched-off object cannot run sequences, as the owner's hooks do not run.
  if (!owner_ || !owner_->activeInHierarchy() || destroyed_) return 0;
  return scheduler().start(this, std::move(seq), std::move(name));
}

void Component::stopSequence(SequenceId id) { scheduler().stopOwnedOne(this, id); }

void Component::stopSequences(const std::string& name) { scheduler().stopNamed(this, name); }

void Component::stopAllSequences() {
  if (sequences_) scheduler().stopOwned(this);
}

bool Component::isSequenceRunning(SequenceId id) const { return scheduler().isRunning(id); }

// The function is taken by value so that it lives in the coroutine and survives the waits. With
// delay 2 and rate 3 it runs after 2, 5 and 8 seconds; a rate of 0 or less runs it once.
Sequence Component::delayedCall(double delay, double rate, std::function<void()> fn) {
  co_await wait(delay);
  fn();
  while (rate > 0) {
    co_await wait(rate);
    fn();
  }
}

void Component::invoke(const std::string& name, double delay, std::function<void()> fn) {
  // The prefix keeps invokes apart from sequences started under the same plain name, so
  // cancelInvoke("x") leaves a sequence called "x" running.
  startSequence(delayedCall(delay, 0, std::move(fn)), "invoke:" + name);
}

void Component::invokeRepeating(const std::string& name, double delay, double rate,
                                std::function<void()> fn) {
  startSequence(delayedCall(delay, rate, std::move(fn)), "invoke:" + name);
}

void Component::cancelInvoke(const std::string& name) { stopSequences("invoke:" + name); }

bool Component::isInvoking(const std::string& name) const {
  return scheduler().isRunningNamed(this, "invoke:" + name);
}

}  // namespace eng
