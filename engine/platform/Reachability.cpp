#include "engine/platform/Reachability.h"

#include <algorithm>

namespace eng {

Reachability::Reachability(Engine& /*engine*/) {}

void Reachability::setReachable(bool reachable) {
  if (reachable == reachable_) return;
  reachable_ = reachable;
  // Walk a snapshot of ids: listeners may change the list while they are told.
  std::vector<ListenerId> ids;
  for (const auto& e : listeners_) ids.push_back(e.id);
  for (ListenerId id : ids) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(), [&](const Entry& e) { return e.id == id; });
    if (it == listeners_.end()) continue;
    Listener fn = it->fn;  // the entry may go while it runs
    fn(reachable);
  }
}

Reachability::ListenerId Reachability::addListener(Listener fn) {
  listeners_.push_back({nextId_, std::move(fn)});
  return nextId_++;
}

void Reachability::removeListener(ListenerId id) {
  std::erase_if(listeners_, [&](const Entry& e) { return e.id == id; });
}

}  // namespace eng
