#pragma once
// Timed sequences: C++20 coroutines started by a component and owned by it.
//
//   Sequence Door::open() {
//     co_await wait(1.0);          // scaled game time; time scale 0 holds it
//     co_await waitRealtime(0.5);  // ignores the time scale
//     co_await nextFrame();
//     co_await slide();            // another sequence, run inside this one
//   }
//
// Start with Component::startSequence. A sequence runs synchronously up to its first
// wait; it stops when its owner's object is destroyed or switched off.
//
// GCC 12 destroys a temporary argument twice in `co_await step({...})`: build the
// sequence first (`Sequence s = step(args); co_await std::move(s);`), or pass named
// values.

#include <coroutine>
#include <cstddef>
#include <exception>
#include <type_traits>
#include <utility>

namespace eng {

class BlockPool;
class Component;
struct SequenceState;

// Coroutine frames of sequences written as a component's member functions come from
// the engine's pool (sequences of free functions from the system's allocator). A
// small header in front of the frame says which, for freeing it.
void* allocateFrame(size_t bytes, BlockPool* pool);
void freeFrame(void* frame, size_t bytes);
// Null while the component is not yet on an object.
BlockPool* poolOf(const Component& owner);

class Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    SequenceState* state = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    template <class Owner, class... Args>
    requires std::is_base_of_v<Component, Owner>
    static void* operator new(size_t bytes, Owner& owner, Args&...) {
      return allocateFrame(bytes, poolOf(owner));
    }
    static void* operator new(size_t bytes) { return allocateFrame(bytes, nullptr); }
    static void operator delete(void* frame, size_t bytes) { freeFrame(frame, bytes); }
  };

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept;
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence();

  Handle handle() const { return handle_; }
  bool done() const { return !handle_ || handle_.done(); }

  // Awaiting a sequence runs it as part of the awaiting one.
  bool await_ready() const noexcept { return done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const;

 private:
  Handle handle_;
};

struct WaitAwaiter {
  enum class Kind { Scaled, Realtime, Frame };
  Kind kind;
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits `seconds` of scaled game time.
inline WaitAwaiter wait(double seconds) { return {WaitAwaiter::Kind::Scaled, seconds}; }
// Waits `seconds` of real time, whatever the time scale.
inline WaitAwaiter waitRealtime(double seconds) { return {WaitAwaiter::Kind::Realtime, seconds}; }
// Resumes in the next frame's sequence phase.
inline WaitAwaiter nextFrame() { return {WaitAwaiter::Kind::Frame, 0}; }

}  // namespace eng
