#include "engine/core/WaitWheel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {
// Float sums of frame times land a hair short of exact targets; never make a
// wait one frame late because of it.
constexpr double kTimeEpsilon = 1e-7;

struct LaterWake {
  bool operator()(const WaitEntry& a, const WaitEntry& b) const { return a.wakeAt > b.wakeAt; }
};
}  // namespace

WaitWheel::WaitWheel() : buckets_(size_t(kSlots)) {}

void WaitWheel::addFar(WaitEntry e) {
  if (std::isnan(e.wakeAt)) e.wakeAt = std::numeric_limits<double>::infinity();
  far_.push_back(e);
  std::push_heap(far_.begin(), far_.end(), LaterWake{});
}

void WaitWheel::takeDue(std::vector<WaitEntry>& bucket, double now, uint64_t frame,
                        std::vector<WaitEntry>& out) {
  // A burst made together is usually due together: hand the bucket over whole.
  if (out.empty() && std::all_of(bucket.begin(), bucket.end(), [&](const WaitEntry& e) {
        return e.wakeAt <= now + kTimeEpsilon && e.begunBefore(frame);
      })) {
    count_ -= bucket.size();
    out.swap(bucket);
    bucket.clear();
    return;
  }
  size_t keep = 0;
  for (size_t i = 0; i < bucket.size(); ++i) {
    const WaitEntry& e = bucket[i];
    if (e.wakeAt > now + kTimeEpsilon) {
      bucket[keep++] = e;
    } else if (e.begunBefore(frame)) {
      out.push_back(e);
      --count_;
    } else {
      held_.push_back(e);
    }
  }
  bucket.resize(keep);
}

void WaitWheel::popDue(double now, uint64_t frame, std::vector<WaitEntry>& out) {
  if (count_ == 0) {
    cursor_ = std::max(cursor_, slotOf(now + kTimeEpsilon));
    return;
  }
  // Waits found due last time but begun in that frame are due now.
  if (!held_.empty()) {
    std::vector<WaitEntry> held;
    held.swap(held_);
    for (const WaitEntry& e : held) {
      if (e.begunBefore(frame)) {
        out.push_back(e);
        --count_;
      } else {
        held_.push_back(e);
      }
    }
  }
  const int64_t last = std::max(cursor_, slotOf(now + kTimeEpsilon));
  // Far waits the ring now spans come in first, so a long jump finds them due.
  while (!far_.empty() && slotOf(far_.front().wakeAt) < last + kSlots) {
    std::pop_heap(far_.begin(), far_.end(), LaterWake{});
    WaitEntry e = far_.back();
    far_.pop_back();
    int64_t slot = std::max(slotOf(e.wakeAt), cursor_);
    buckets_[size_t(slot & (kSlots - 1))].push_back(e);
  }
  if (last - cursor_ >= kSlots) {
    for (auto& bucket : buckets_)
      if (!bucket.empty()) takeDue(bucket, now, frame, out);
  } else {
    for (int64_t s = cursor_; s <= last; ++s) {
      auto& bucket = buckets_[size_t(s & (kSlots - 1))];
      if (!bucket.empty()) takeDue(bucket, now, frame, out);
    }
  }
  // The last slot may still hold waits that end later within it: look again next time.
  cursor_ = last;
}

}  // namespace eng
