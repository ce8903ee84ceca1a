#pragma once
// A local wall-clock date and time to the second, without a time zone: what the
// device's clock shows. Arithmetic counts wall-clock seconds (a day is 86 400 s), so
// "now plus one day" is the same clock time tomorrow.
// Arithmetic expects a valid date (as now() and Clock::parse give).

#include <compare>
#include <cstdint>
#include <ctime>

namespace eng {

struct DateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;   // 0..23
  int minute = 0;
  int second = 0;

  // Field order makes this chronological.
  auto operator<=>(const DateTime&) const = default;

  // A real calendar date (year 1..9999) and a time of day.
  bool valid() const;

  // Wall-clock seconds since 1970-01-01 00:00:00.
  int64_t toSeconds() const;
  static DateTime fromSeconds(int64_t seconds);
  DateTime plusSeconds(int64_t s) const { return fromSeconds(toSeconds() + s); }
  DateTime plusDays(int days) const { return plusSeconds(int64_t(days) * 86400); }
  // `to` minus `from`, in seconds (negative when `to` is earlier).
  static int64_t secondsBetween(const DateTime& from, const DateTime& to) {
    return to.toSeconds() - from.toSeconds();
  }

  static bool isLeapYear(int year);
  static int daysInMonth(int year, int month);
  // The local wall-clock reading of a system time.
  static DateTime fromLocalTime(std::time_t t);
};

}  // namespace eng
