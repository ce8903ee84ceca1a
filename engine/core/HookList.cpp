#include "engine/core/HookList.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace eng {

namespace {
uint32_t rankOf(const HookEntry& e) { return e.component->creationRank(); }
bool byRank(const HookEntry& a, const HookEntry& b) { return rankOf(a) < rankOf(b); }
}  // namespace

size_t HookList::find(uint32_t rank) const {
  auto it = std::lower_bound(entries_.begin(), entries_.end(), rank,
                             [](const HookEntry& e, uint32_t r) { return rankOf(e) < r; });
  return size_t(it - entries_.begin());
}

void HookList::started(Component& c, uint32_t rank) {
  const size_t pos = find(rank);
  if (pos < entries_.size() && rankOf(entries_[pos]) == rank) {
    // Its own place: a hole it left, or still held.
    if (!entries_[pos].run) {
      entries_[pos].run = c.hookRuns()->*kind_;
      --holes_;
    }
    return;
  }
  const HookEntry entry{&c, c.hookRuns()->*kind_};
  if (!walk_) {
    pending_.push_back(entry);
    return;
  }
  entries_.insert(entries_.begin() + ptrdiff_t(pos), entry);
  // Only components that existed before the walk can start running during it (a new
  // one starts in the next frame's start phase), so every insertion is within the walk.
  for (HookWalk* w = walk_; w; w = w->outer) {
    w->insertedAt.push_back(pos);
    ++w->insertions;
  }
}

void HookList::stopped(Component& c, uint32_t rank) {
  const size_t pos = find(rank);
  if (holds(pos, &c)) {
    entries_[pos].run = nullptr;
    ++holes_;
  }
  // A pending entry is checked when it is merged in.
}

void HookList::settle() {
  if (holes_ > 0 && !walk_) {
    std::erase_if(entries_, [](const HookEntry& e) { return !e.run; });
    holes_ = 0;
  }
  if (pending_.empty()) return;
  std::erase_if(pending_, [](const HookEntry& e) { return !e.component->runsFrameHooks(); });
  std::sort(pending_.begin(), pending_.end(), byRank);
  const size_t mid = entries_.size();
  entries_.insert(entries_.end(), pending_.begin(), pending_.end());
  pending_.clear();
  std::inplace_merge(entries_.begin(), entries_.begin() + ptrdiff_t(mid), entries_.end(), byRank);
  // Started again before its earlier start was merged in: side by side, keep one (the
  // live one, should the other be a hole).
  size_t kept = 0;
  for (size_t i = 0; i < entries_.size(); ++i) {
    const HookEntry& e = entries_[i];
    if (kept > 0 && rankOf(entries_[kept - 1]) == rankOf(e)) {
      if (!entries_[kept - 1].run) entries_[kept - 1] = e;
      continue;
    }
    entries_[kept++] = e;
  }
  entries_.resize(kept);
}

void HookWalk::catchUp(size_t at) {
  for (size_t pos : insertedAt) {
    if (pos <= at) ++at;  // behind the walk: its turn has passed this time
    ++end;
  }
  insertedAt.clear();
  insertions = 0;
  i = at + 1;
}

void HookList::walkEntries() {
  HookWalk w{&entries_, 0, entries_.size(), walk_, 0, {}};
  walk_ = &w;
  struct Restore {
    HookList& list;
    HookWalk& w;
    ~Restore() { list.walk_ = w.outer; }
  } restore{*this, w};
  while (w.i < w.end) {
    if (HookRun run = entries_[w.i].run)
      run(w);
    else
      ++w.i;
  }
}

}  // namespace eng
