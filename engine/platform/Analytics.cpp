/*
 * Keeps events in a bounded memory ring and appends each one to a file as a JSON line. logEvent()
 * stamps the event with the Clock's time and stores it before append() touches the disk, so a
 * failed write loses only the file copy. The path is resolved and the file reopened for every
 * event, which lets setFilePath() take effect at the next one.
 */
#include "engine/platform/Analytics.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"

namespace eng {

namespace fs = std::filesystem;

Analytics::Analytics(Engine& engine) : engine_(engine) {}

void Analytics::logEvent(const std::string& name, AnalyticsParams params) {
  events_.push_back({name, std::move(params), engine_.service<Clock>().now()});
  append(events_.back());
}

// Scans the ring, so events it has already dropped are not counted.
size_t Analytics::count(std::string_view name) const {
  size_t n = 0;
  for (const auto& e : events_)
    if (e.name == name) ++n;
  return n;
}

void Analytics::setFilePath(fs::path path) {
  path_ = std::move(path);
  // A new path gets its own failure report.
  failureLogged_ = false;
}

fs::path Analytics::filePath() const {
  if (path_) return *path_;
  if (engine_.headless()) return {};
  return engine_.service<Application>().userDataDir() / "analytics.jsonl";
}

std::string Analytics::toJsonLine(const AnalyticsEvent& e) {
  // Starting from an explicit object makes an event without parameters print {} instead of null.
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const auto& [key, value] : e.params)
    std::visit([&, &k = key](const auto& v) { params[k] = v; }, value);
  nlohmann::ordered_json line;
  line["event"] = e.name;
  line["params"] = std::move(params);
  line["time"] = Clock::formatIso(e.time);
  // Names come from game code; a stray byte must not cost the event.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void Analytics::append(const AnalyticsEvent& e) {
  fs::path path = filePath();
  if (path.empty()) return;
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  // Bounded on disk: a full file becomes FILE.1 and a new one begins.
  const std::uintmax_t size = fs::file_size(path, ec);
  // A missing file sets ec and skips the rotation. The size is tested before writing, so with a
  // cap of 100 a file of 99 bytes still takes a whole line and rotates at the next event.
  if (!ec && size >= maxFileBytes_) {
    fs::path old = path;
    old += ".1";
    fs::rename(path, old, ec);
  }
  // Cleared so that a stale error from earlier code is not reported as the cause of this failure.
  errno = 0;
  std::ofstream out(path, std::ios::app | std::ios::binary);
  if (out) out << toJsonLine(e) << '\n' << std::flush;
  if (out) return;
  int err = errno;
  if (failureLogged_) return;
  failureLogged_ = true;
  engine_.log().write("Analytics: cannot write " + path.string() + ": " +
                      (err ? std::strerror(err) : "write failed") + "; events are kept in memory only");
}

}  // namespace eng
