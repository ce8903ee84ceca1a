#pragma once
// Stand-in for the device's analytics event service (engine.service<Analytics>()).
// Every event is kept in memory (events()) and appended as one JSON line to a file:
//   {"event":"Level Play","params":{"Level :":3},"time":"2024-05-01T09:30:00"}
// ("time" is the local clock, from Clock). The file is analytics.jsonl in the user
// data directory for a windowed run unless a path is set (the game sets it beside
// the preference store); a headless run writes no file unless a path is set. The
// file rotates at a size cap. A write failure is logged once and never stops the game; events stay in
// memory either way.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/RingBuffer.h"
#include "engine/platform/DateTime.h"

namespace eng {

class Engine;

using AnalyticsValue = std::variant<std::string, int, double>;
using AnalyticsParams = std::map<std::string, AnalyticsValue>;

struct AnalyticsEvent {
  std::string name;
  AnalyticsParams params;
  DateTime time;
};

class Analytics {
 public:
  static constexpr size_t kEventRecords = 4096;
  static constexpr std::uintmax_t kMaxFileBytes = 4u << 20;

  explicit Analytics(Engine& engine);

  void logEvent(const std::string& name) { logEvent(name, {}); }
  void logEvent(const std::string& name, AnalyticsParams params);

  // The most recent events (at most kEventRecords).
  const RingBuffer<AnalyticsEvent>& events() const { return events_; }
  size_t count(std::string_view name) const;
  const AnalyticsEvent* last() const { return events_.empty() ? nullptr : &events_.back(); }

  // An empty path writes no file.
  void setFilePath(std::filesystem::path path);
  // A file that reaches this size is renamed to FILE.1 (replacing an older one) and
  // a new file is begun.
  void setMaxFileBytes(std::uintmax_t bytes) { maxFileBytes_ = bytes; }
  // Where events go now (empty: memory only).
  std::filesystem::path filePath() const;

  // The JSON line written for an event, without the newline.
  static std::string toJsonLine(const AnalyticsEvent& e);

 private:
  void append(const AnalyticsEvent& e);

  Engine& engine_;
  std::optional<std::filesystem::path> path_;  // unset: the default for this run
  RingBuffer<AnalyticsEvent> events_{kEventRecords};
  std::uintmax_t maxFileBytes_ = kMaxFileBytes;
  bool failureLogged_ = false;
};

}  // namespace eng
