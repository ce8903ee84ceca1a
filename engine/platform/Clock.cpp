/*
 * Reads the local time, either the system's or a pinned one, shifted by the seconds that advance()
 * has gathered, and converts dates to and from fixed-width text. Pinning the clock or returning to
 * system time clears the shift.
 */
#include "engine/platform/Clock.h"

#include <cmath>
#include <cstdio>

namespace eng {

Clock::Clock(Engine& /*engine*/) {}

DateTime Clock::now() const {
  DateTime base = fixed_ ? *fixed_ : DateTime::fromLocalTime(std::time(nullptr));
  // The fraction stays in offset_, so two advances of 0.5 move the clock by one second; floor
  // takes -0.5 to -1.
  return base.plusSeconds(int64_t(std::floor(offset_)));
}

void Clock::setFixed(DateTime t) {
  fixed_ = t;
  offset_ = 0;
}

void Clock::useSystemTime() {
  fixed_.reset();
  offset_ = 0;
}

void Clock::advance(double seconds) { offset_ += seconds; }

std::string Clock::format(const DateTime& t) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", t.month, t.day, t.year, t.hour, t.minute,
                t.second);
  return buf;
}

std::string Clock::formatIso(const DateTime& t) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return buf;
}

namespace {

// Reads `width` digits at `pos`; -1 if any is not a digit.
int digits(std::string_view s, size_t pos, size_t width) {
  int v = 0;
  for (size_t i = pos; i < pos + width; ++i) {
    if (s[i] < '0' || s[i] > '9') return -1;
    v = v * 10 + (s[i] - '0');
  }
  return v;
}

}  // namespace

// The length and separators are checked first, which keeps digits() inside the text. A non-digit
// gives -1, which valid() rejects in every field.
std::optional<DateTime> Clock::parse(std::string_view s) {
  constexpr std::string_view kShape = "00/00/0000 00:00:00";
  if (s.size() != kShape.size()) return std::nullopt;
  for (size_t i = 0; i < kShape.size(); ++i)
    if (kShape[i] != '0' && s[i] != kShape[i]) return std::nullopt;
  DateTime t{digits(s, 6, 4),  digits(s, 0, 2),  digits(s, 3, 2),
             digits(s, 11, 2), digits(s, 14, 2), digits(s, 17, 2)};
  if (!t.valid()) return std::nullopt;
  return t;
}

}  // namespace eng
