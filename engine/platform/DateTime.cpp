/*
 * Converts between calendar fields and a count of wall-clock seconds, using the chrono calendar
 * for the date part and plain arithmetic for the time of day. Adding seconds to a date goes
 * through toSeconds() and back through fromSeconds().
 */
#include "engine/platform/DateTime.h"

#include <algorithm>
#include <chrono>

namespace eng {

namespace chr = std::chrono;

// 2000 is a leap year, 1900 is not.
bool DateTime::isLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DateTime::daysInMonth(int y, int m) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Guards the table index; zero days also means that no day fits such a month.
  if (m < 1 || m > 12) return 0;
  return m == 2 && isLeapYear(y) ? 29 : kDays[m - 1];
}

bool DateTime::valid() const {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= daysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 &&
         second >= 0 && second <= 59;
}

int64_t DateTime::toSeconds() const {
  chr::sys_days date = chr::year{year} / chr::month{unsigned(month)} / chr::day{unsigned(day)};
  return int64_t(date.time_since_epoch().count()) * 86400 + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::fromSeconds(int64_t seconds) {
  // Rounds down for negative counts, so the rest stays within 0..86399: -1 gives day -1 and rest
  // 86399, which is 1969-12-31 23:59:59.
  int64_t days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
  int64_t rest = seconds - days * 86400;
  chr::year_month_day ymd{chr::sys_days{chr::days{days}}};
  return {int(ymd.year()),  int(unsigned(ymd.month())), int(unsigned(ymd.day())),
          int(rest / 3600), int(rest % 3600 / 60),      int(rest % 60)};
}

DateTime DateTime::fromLocalTime(std::time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
          tm.tm_hour,        tm.tm_min,     std::min(tm.tm_sec, 59)};  // a leap second reads as :59
}

}  // namespace eng
