#pragma once
// The waits of timed sequences on one clock, kept in a timing wheel: a ring of
// buckets, each holding the waits that end within one slot of time. A frame looks at
// the buckets its clock passed since the last frame, so a burst of waits falling due
// together costs one linear pass, and waits still far off are not touched at all.
// Waits beyond the ring's span wait in a small heap until the ring reaches them.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace eng {

// 32 bytes, two to a cache line. A wait never begins after the frame that pops it, so
// "begun in another frame" is "begun in an earlier one" and the frame's low 32 bits say it.
struct WaitEntry {
  double wakeAt;
  uint64_t order;  // start order of the sequence: due waits resume in this order
  uint64_t id;     // the sequence
  uint32_t token;  // which of its waits (a stale token means the wait was superseded)
  uint32_t frame;  // low bits of the frame the wait began in; it never ends in that frame

  bool begunBefore(uint64_t now) const { return frame != uint32_t(now); }
};
static_assert(sizeof(WaitEntry) == 32);

class WaitWheel {
 public:
  static constexpr double kSlotSeconds = 1.0 / 128;
  static constexpr int64_t kSlots = 1024;  // 8 s of clock time in the ring

  WaitWheel();

  void add(const WaitEntry& e) {
    ++count_;
    int64_t slot = slotOf(e.wakeAt);
    // A wait already due goes to the first slot the next pop looks at.
    if (slot < cursor_) slot = cursor_;
    if (slot < cursor_ + kSlots)
      buckets_[size_t(slot & (kSlots - 1))].push_back(e);
    else
      addFar(e);
  }
  // Appends to `out` every wait due at `now` that began before frame `frame`, in no
  // particular order. `now` never goes back between calls.
  void popDue(double now, uint64_t frame, std::vector<WaitEntry>& out);
  size_t size() const { return count_; }

 private:
  static constexpr int64_t kNever = std::numeric_limits<int64_t>::max() / 2;
  static int64_t slotOf(double t) {
    double slot = t * (1 / kSlotSeconds);         // exact: the slot is a power of two
    if (!(slot < double(kNever))) return kNever;  // infinite or NaN: never due
    return slot > 0 ? int64_t(slot) : 0;          // truncation is floor here
  }
  void addFar(WaitEntry e);
  void takeDue(std::vector<WaitEntry>& bucket, double now, uint64_t frame, std::vector<WaitEntry>& out);

  std::vector<std::vector<WaitEntry>> buckets_;
  std::vector<WaitEntry> far_;   // min-heap on wakeAt: beyond the ring's span
  std::vector<WaitEntry> held_;  // due, but began in the frame that found them due
  int64_t cursor_ = 0;           // first slot the next pop looks at
  size_t count_ = 0;
};

}  // namespace eng
