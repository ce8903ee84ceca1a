#pragma once
// The engine log: every line is kept in memory (tests read it) and, when echo is
// on, printed to standard output as written.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Log {
 public:
  void write(std::string line);
  void setEcho(bool on) { echo_ = on; }
  bool echo() const { return echo_; }

  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(std::string_view fragment) const;
  size_t count(std::string_view fragment) const;
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
  bool echo_ = false;
};

}  // namespace eng
