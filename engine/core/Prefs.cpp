#include "engine/core/Prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace eng {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::string toText(const std::map<std::string, Prefs::Value>& values) {
  json j = json::object();
  for (const auto& [k, v] : values) {
    std::visit([&](const auto& x) { j[k] = x; }, v);
  }
  return j.dump(2) + "\n";
}

// Writes `text` to `target` so that either the old or the new content is there after
// a crash, and the new one is on disk when this returns.
bool writeDurably(const fs::path& target, const std::string& text) {
  fs::path tmp = target;
  tmp += ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n <= 0) { ::close(fd); return false; }
    p += n;
    left -= size_t(n);
  }
  bool ok = ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (!ok || ::rename(tmp.c_str(), target.c_str()) != 0) return false;
  fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

}  // namespace

Prefs::Prefs(fs::path path, Reporter report) : path_(std::move(path)), report_(std::move(report)) {
  load();
}

fs::path Prefs::defaultPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  fs::path base;
  if (xdg && *xdg) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = fs::path(home && *home ? home : ".") / ".local" / "share";
  }
  return base / "quillora" / "prefs.json";
}

void Prefs::report(const std::string& line) const {
  if (report_) report_(line);
}

bool Prefs::readFile(const fs::path& p, std::map<std::string, Value>& out, std::string& why) const {
  std::ifstream in(p, std::ios::binary);
  if (!in) { why = "cannot be read"; return false; }
  std::stringstream ss;
  ss << in.rdbuf();
  json j = json::parse(ss.str(), nullptr, false);
  if (j.is_discarded()) { why = "is not valid JSON"; return false; }
  if (!j.is_object()) { why = "does not hold a JSON object"; return false; }
  for (auto it = j.begin(); it != j.end(); ++it) {
    const json& v = it.value();
    if (v.is_number_integer()) {
      out[it.key()] = v.get<int>();
    } else if (v.is_number_float()) {
      out[it.key()] = v.get<float>();
    } else if (v.is_string()) {
      out[it.key()] = v.get<std::string>();
    } else {
      why = "has a value of the wrong type under key \"" + it.key() + "\"";
      return false;
    }
  }
  return true;
}

void Prefs::moveAside(const fs::path& p) {
  // Never overwrite an earlier corrupt copy: pick the first free name.
  for (int n = 1;; ++n) {
    fs::path aside = p;
    aside += ".corrupt-" + std::to_string(n);
    std::error_code ec;
    if (fs::exists(aside, ec)) continue;
    fs::rename(p, aside, ec);
    if (ec) {
      report("prefs: could not move " + p.string() + " aside: " + ec.message());
    } else {
      report("prefs: kept the unreadable file as " + aside.string());
    }
    return;
  }
}

void Prefs::load() {
  std::error_code ec;
  fs::path bak = path_;
  bak += ".bak";
  std::string why;
  if (fs::exists(path_, ec)) {
    if (readFile(path_, values_, why)) {
      onDisk_ = toText(values_);
      return;
    }
    values_.clear();
    report("prefs: " + path_.string() + " " + why + "; using the backup if it is good");
    moveAside(path_);
  }
  if (fs::exists(bak, ec)) {
    std::string bakWhy;
    if (readFile(bak, values_, bakWhy)) {
      if (!why.empty()) report("prefs: restored from " + bak.string());
      // Put the good state back in place; the backup stays as it is.
      save();
      return;
    }
    values_.clear();
    report("prefs: backup " + bak.string() + " " + bakWhy + "; starting with an empty store");
  } else if (!why.empty()) {
    report("prefs: no backup; starting with an empty store");
  }
}

void Prefs::save() {
  if (path_.empty()) return;
  std::error_code ec;
  if (!path_.parent_path().empty()) fs::create_directories(path_.parent_path(), ec);
  if (!onDisk_.empty()) {
    fs::path bak = path_;
    bak += ".bak";
    if (!writeDurably(bak, onDisk_)) report("prefs: could not write backup " + bak.string());
  }
  std::string text = toText(values_);
  if (!writeDurably(path_, text)) {
    report("prefs: could not write " + path_.string());
    return;
  }
  onDisk_ = std::move(text);
}

int Prefs::getInt(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return 0;
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  return 0;
}

float Prefs::getFloat(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return 0;
  if (auto* f = std::get_if<float>(&it->second)) return *f;
  return 0;
}

std::string Prefs::getString(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return "";
  if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  return "";
}

void Prefs::setInt(const std::string& key, int v) { values_[key] = v; save(); }
void Prefs::setFloat(const std::string& key, float v) { values_[key] = v; save(); }
void Prefs::setString(const std::string& key, const std::string& v) { values_[key] = v; save(); }
bool Prefs::hasKey(const std::string& key) const { return values_.count(key) > 0; }

void Prefs::deleteKey(const std::string& key) {
  if (values_.erase(key) > 0) save();
}

void Prefs::deleteAll() {
  values_.clear();
  save();
}

json Prefs::toJson() const { return json::parse(toText(values_)); }

}  // namespace eng
