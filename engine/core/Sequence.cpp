/*
 * Allocates coroutine frames behind a small header and passes control between nested sequences:
 * awaiting one jumps into it, and its end jumps back to the waiter.
 */
#include "engine/core/Sequence.h"

#include <new>

#include "engine/core/BlockPool.h"
#include "engine/core/Scheduler.h"

namespace eng {

namespace {
constexpr size_t kFrameHeader = 16;  // keeps the frame 16-byte aligned
}  // namespace

void* allocateFrame(size_t bytes, BlockPool* pool) {
  const size_t total = bytes + kFrameHeader;
  void* block = pool ? pool->allocate(total, kFrameHeader) : ::operator new(total);
  *static_cast<BlockPool**>(block) = pool;
  return static_cast<char*>(block) + kFrameHeader;
}

// `bytes` must be the size given to allocateFrame, since the header is added again to hand the
// pool the same total.
void freeFrame(void* frame, size_t bytes) {
  void* block = static_cast<char*>(frame) - kFrameHeader;
  BlockPool* pool = *static_cast<BlockPool**>(block);
  if (pool)
    pool->deallocate(block, bytes + kFrameHeader, kFrameHeader);
  else
    ::operator delete(block);
}

Sequence& Sequence::operator=(Sequence&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(o.handle_, {});
  }
  return *this;
}

Sequence::~Sequence() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto next = h.promise().continuation;
  // A sequence that nobody awaits has no continuation; the no-op handle returns control to whoever
  // resumed it.
  return next ? next : std::noop_coroutine();
}

std::coroutine_handle<> Sequence::await_suspend(Handle parent) noexcept {
  handle_.promise().state = parent.promise().state;
  handle_.promise().continuation = parent;
  return handle_;
}

void Sequence::await_resume() const {
  if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

}  // namespace eng
