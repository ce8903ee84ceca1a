#pragma once
// Whether the network can be reached (engine.service<Reachability>()): a setting,
// reachable unless switched off. Listeners hear every change, in the order they
// were added, at the moment it is made; a listener may add or remove listeners.

#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

class Engine;

class Reachability {
 public:
  using Listener = std::function<void(bool reachable)>;
  using ListenerId = uint64_t;

  explicit Reachability(Engine& engine);

  bool isReachable() const { return reachable_; }
  // Setting the value it already has tells no one.
  void setReachable(bool reachable);

  ListenerId addListener(Listener fn);
  void removeListener(ListenerId id);

 private:
  struct Entry {
    ListenerId id;
    Listener fn;
  };
  bool reachable_ = true;
  ListenerId nextId_ = 1;
  std::vector<Entry> listeners_;
};

}  // namespace eng
