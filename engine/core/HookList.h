#pragma once
// One per-frame hook (update, fixed update or late update) of a scene: the components
// that run it, in creation order. Only running components are held (on, enabled and
// started), so a frame never touches switched-off ones. A run of consecutive components
// of one concrete type is called by one function of that type, without a virtual call.
//
// A component that stops leaves a hole at its place (found by its creation rank), so
// stopping costs no shifting and a walk under way skips it at once; holes are swept out
// before the next walk. One that starts again takes its old place back, or is put in
// its place: during a walk it is called in that walk if its place is still ahead, as if
// it had been there all along. Components added during a walk wait for the next frame,
// as they have not started.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Component;
struct HookRuns;

struct HookWalk;
using HookRun = void (*)(HookWalk& walk);

// Ordered by the component's creation rank. A component that stops leaves a hole: its
// entry stays, without a run function, until swept out (its component lives at least
// that long: the lists drop a component's entries before it is freed).
struct HookEntry {
  Component* component;
  HookRun run;  // its type's run function (null in a hole): equal ones form a run
};

// Where a walk is: the next entry to call and the end of what it will call. A run
// keeps its place in registers while it calls; entries put in meanwhile (which shift
// places and may move the list) are noted here, in order, for it to catch up on.
struct HookWalk {
  std::vector<HookEntry>* entries;
  size_t i;
  size_t end;
  HookWalk* outer;  // a walk of the same list begun inside a hook (unusual)
  size_t insertions = 0;
  std::vector<size_t> insertedAt;

  // The run that just called entry `at` catches up on the insertions; the walk goes on
  // after that entry, wherever it now is.
  void catchUp(size_t at);
};

// The run functions of one concrete type; null for a hook the type does not override.
struct HookRuns {
  HookRun update = nullptr;
  HookRun fixedUpdate = nullptr;
  HookRun lateUpdate = nullptr;
};

class HookList {
 public:
  explicit HookList(HookRun HookRuns::*kind) : kind_(kind) {}

  // Whether components of this type are held here at all.
  bool wants(const HookRuns& runs) const { return runs.*kind_ != nullptr; }
  // `c` (of rank `rank`) runs its frame hooks from now on.
  void started(Component& c, uint32_t rank);
  // `c` no longer does.
  void stopped(Component& c, uint32_t rank);
  // Calls the hook on every running component, in creation order.
  void walk() {
    if (holes_ > 0 || !pending_.empty()) settle();
    if (!entries_.empty()) walkEntries();
  }
  // Drops the entries of components `gone` says are going (freed at the end of a frame,
  // or leaving with a scene load).
  template <class Gone>
  void removeIf(Gone gone);
  size_t size() const { return entries_.size() + pending_.size(); }

 private:
  void settle();
  void walkEntries();
  size_t find(uint32_t rank) const;
  bool holds(size_t pos, const Component* c) const {
    return pos < entries_.size() && entries_[pos].component == c && entries_[pos].run;
  }

  HookRun HookRuns::*kind_;
  std::vector<HookEntry> entries_;
  std::vector<HookEntry> pending_;  // started outside a walk, merged in before the next
  size_t holes_ = 0;
  HookWalk* walk_ = nullptr;
};

template <class Gone>
void HookList::removeIf(Gone gone) {
  // Between walks only (the end of a frame), so no walk's places move.
  auto drop = [&](const HookEntry& e) { return gone(e.component); };
  std::erase_if(entries_, [&](const HookEntry& e) { return !e.run || drop(e); });
  holes_ = 0;
  std::erase_if(pending_, drop);
}

}  // namespace eng
