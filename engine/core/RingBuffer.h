#pragma once
// A record of the most recent entries: once `capacity` is reached, each new entry
// drops the oldest, so a long session's records stay bounded while tests and
// diagnostics still read the recent ones in order.

#include <cstddef>
#include <deque>
#include <utility>

namespace eng {

template <class T>
class RingBuffer {
 public:
  using const_iterator = typename std::deque<T>::const_iterator;

  explicit RingBuffer(size_t capacity) : capacity_(capacity < 1 ? 1 : capacity) {}

  void push_back(T value) {
    if (items_.size() == capacity_) {
      items_.pop_front();
      ++dropped_;
    }
    items_.push_back(std::move(value));
  }
  void clear() { items_.clear(); }
  void setCapacity(size_t capacity) {
    capacity_ = capacity < 1 ? 1 : capacity;
    while (items_.size() > capacity_) {
      items_.pop_front();
      ++dropped_;
    }
  }

  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  size_t capacity() const { return capacity_; }
  // Entries dropped so far to make room.
  size_t dropped() const { return dropped_; }
  const T& operator[](size_t i) const { return items_[i]; }
  const T& front() const { return items_.front(); }
  const T& back() const { return items_.back(); }
  T& back() { return items_.back(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }

 private:
  std::deque<T> items_;
  size_t capacity_;
  size_t dropped_ = 0;
};

}  // namespace eng
