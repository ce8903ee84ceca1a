#pragma once
// The engine log: the most recent lines are kept in memory (tests read them; a long
// session keeps the last kCapacity) and, when echo is on, every line is printed to
// standard output as written.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/RingBuffer.h"

namespace eng {

class Log {
 public:
  static constexpr size_t kCapacity = 20000;

  void write(std::string line);
  void setEcho(bool on) { echo_ = on; }
  bool echo() const { return echo_; }

  const RingBuffer<std::string>& lines() const { return lines_; }
  bool contains(std::string_view fragment) const;
  size_t count(std::string_view fragment) const;
  void clear() { lines_.clear(); }

 private:
  RingBuffer<std::string> lines_{kCapacity};
  bool echo_ = false;
};

}  // namespace eng
