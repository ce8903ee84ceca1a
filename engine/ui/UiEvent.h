#pragma once
// A list of handlers a UI element calls (a click, a new value). Handlers may add or
// clear handlers while being called; the change counts from the next call.

#include <functional>
#include <utility>
#include <vector>

namespace eng {

template <class... Args>
class UiEvent {
 public:
  using Handler = std::function<void(Args...)>;

  void addListener(Handler h) { handlers_.push_back(std::move(h)); }
  void removeAllListeners() { handlers_.clear(); }
  size_t listenerCount() const { return handlers_.size(); }

  void invoke(Args... args) const {
    const auto handlers = handlers_;
    for (const auto& h : handlers)
      if (h) h(args...);
  }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace eng
