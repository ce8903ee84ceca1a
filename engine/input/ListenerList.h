#pragma once
// Subscribers to one input event. A listener may name an owning component: it is
// called only while that component is active and enabled, and dropped once the
// component is destroyed, so a component never has to unsubscribe by hand.
// Listeners may add or remove listeners while being called; additions are first
// called on the next firing.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {

using ListenerId = uint64_t;

template <class... Args>
class ListenerList {
 public:
  using Fn = std::function<void(Args...)>;

  void add(ListenerId id, Fn fn, Component* owner) {
    auto e = std::make_shared<Entry>();
    e->id = id;
    e->fn = std::move(fn);
    e->owned = owner != nullptr;
    if (owner) e->owner = owner->ref<Component>();
    entries_.push_back(std::move(e));
  }

  bool remove(ListenerId id) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const std::shared_ptr<Entry>& e) { return e->id == id; });
    if (it == entries_.end()) return false;
    (*it)->removed = true;
    entries_.erase(it);
    return true;
  }

  void fire(Args... args) {
    auto snapshot = entries_;
    for (const auto& e : snapshot) {
      if (e->removed) continue;
      if (e->owned) {
        Component* owner = e->owner.get();
        if (!owner || owner->isDestroyed()) {
          remove(e->id);
          continue;
        }
        if (!owner->isActiveAndEnabled()) continue;
      }
      if (e->fn) e->fn(args...);
    }
  }

  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    ListenerId id = 0;
    Fn fn;
    Ref<Component> owner;
    bool owned = false;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace eng
