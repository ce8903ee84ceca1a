#pragma once
// The device's local clock (engine.service<Clock>()). Tests pin it with setFixed and
// move it with advance; advance also shifts the system clock's reading, so a run can
// skip ahead a day. Dates are stored as text in one form, "MM/DD/YYYY HH:MM:SS"
// (24-hour, zero-padded), which format and parse round-trip exactly; parse accepts
// nothing else and answers null for any other text or an impossible date.

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/DateTime.h"

namespace eng {

class Engine;

class Clock {
 public:
  explicit Clock(Engine& engine);

  DateTime now() const;
  void setFixed(DateTime t);
  void useSystemTime();
  bool isFixed() const { return fixed_.has_value(); }
  // Moves now() forward (or back, for a negative amount).
  void advance(double seconds);

  static std::string format(const DateTime& t);
  static std::optional<DateTime> parse(std::string_view text);
  // "YYYY-MM-DDTHH:MM:SS", for logs and files read by people and tools.
  static std::string formatIso(const DateTime& t);

 private:
  std::optional<DateTime> fixed_;
  double offset_ = 0;  // seconds added by advance
};

}  // namespace eng
