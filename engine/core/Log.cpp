/*
 * Appends lines to a bounded buffer and searches by scanning what it still holds, so a line that
 * has dropped out is no longer found or counted.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace eng {

void Log::write(std::string line) {
  if (echo_) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }
  lines_.push_back(std::move(line));
}

bool Log::contains(std::string_view fragment) const {
  for (const auto& l : lines_)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

size_t Log::count(std::string_view fragment) const {
  size_t n = 0;
  // A line counts once, however often the fragment occurs in it.
  for (const auto& l : lines_)
    if (l.find(fragment) != std::string::npos) ++n;
  return n;
}

}  // namespace eng
