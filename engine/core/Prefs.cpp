/*
 * Keeps typed values in a map and mirrors them to a JSON file. Construction runs open(), which
 * decides whether the path may be used, takes the lock and then loads the main file or its backup.
 * A setter that alters the map goes through changed(), which marks it dirty and, unless batched,
 * leads through flush() to save(), where the backup is written before the main file. onDisk_
 * remembers the text of the last good load or save, so that save() knows what the backup should
 * become. A lock, once taken, is held until the destructor has done its last flush.
 */
#include "engine/core/Prefs.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Equal maps give equal text, since the keys come out sorted; save() relies on this when it
// compares with onDisk_. The number type survives the round trip: an int 2 is written as 2 and a
// float 2 as 2.0, which parses as a float again.
std::string toText(const std::map<std::string, Prefs::Value>& values) {
  json j = json::object();
  for (const auto& [k, v] : values) {
    std::visit([&](const auto& x) { j[k] = x; }, v);
  }
  // Text that is not valid UTF-8 gets replacement characters here; the default handler would throw
  // in the middle of a save.
  return j.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

fs::path withSuffix(const fs::path& p, const std::string& suffix) {
  fs::path out = p;
  out += suffix;
  return out;
}

bool writeAll(int fd, const std::string& text) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    // One call may take only part of the text: if 4096 of 5000 bytes go out, the loop comes round
    // again for the other 904.
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of zero bytes sets no errno, so one is supplied for the caller's message.
      if (n == 0) errno = EIO;
      return false;
    }
    p += n;
    left -= size_t(n);
  }
  return true;
}

// Writes `text` to `target` so that either the old or the new content is there after
// a crash, and the new one is on disk when this returns. The temporary file is this
// writer's own, so two writers never rename each other's half-written file.
bool writeDurably(const fs::path& target, const std::string& text, std::string& why) {
  // The temporary file sits in the target's own folder because rename replaces a file atomically
  // only within one file system.
  std::string name = target.string() + ".tmp-XXXXXX";
  // mkostemp writes the chosen name over the X characters, so it needs a mutable, zero-terminated
  // buffer.
  std::vector<char> tmp(name.begin(), name.end());
  tmp.push_back('\0');
  int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  // The data must reach the disk before the rename; otherwise a crash could leave the final name
  // pointing at an incomplete file.
  bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
  // Saved at once, because the close below may overwrite errno and hide the first cause.
  int err = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && ::rename(tmp.data(), target.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    ::unlink(tmp.data());
    why = std::strerror(err);
    return false;
  }
  // The rename is a change to the folder, so the folder is synced too; syncing the file alone does
  // not cover its new name.
  fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

// Reads a regular file of at most `cap` bytes; a FIFO or device is never opened for
// a blocking read.
bool readRegular(const fs::path& p, size_t cap, std::string& text, std::string& why) {
  // Without O_NONBLOCK, opening a FIFO that has no writer would hang here, before its type could
  // be checked.
  int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    why = std::string("cannot be read: ") + std::strerror(errno);
    return false;
  }
  struct stat st {};
  // The open descriptor is checked rather than the path, so the file that was tested is the one
  // that is read, even if the name is replaced meanwhile.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    why = "is not a regular file";
    return false;
  }
  if (st.st_size > off_t(cap)) {
    ::close(fd);
    why = "is larger than " + std::to_string(cap / 1024) + " KiB";
    return false;
  }
  text.clear();
  char buf[8192];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = std::string("cannot be read: ") + std::strerror(errno);
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    text.append(buf, size_t(n));
    // The size is checked again while reading, since the file may have grown after fstat.
    if (text.size() > cap) {
      ::close(fd);
      why = "is larger than " + std::to_string(cap / 1024) + " KiB";
      return false;
    }
  }
  ::close(fd);
  return true;
}

// Something that was never a store: not JSON at all, and not even the start of an
// object (a damaged store still starts with one).
bool looksForeign(const std::string& text) {
  size_t b = text.find_first_not_of(" \t\r\n");
  // Blank or empty text counts as a damaged store, not as somebody else's file.
  if (b == std::string::npos) return false;
  if (text.compare(b, 3, "\xEF\xBB\xBF") == 0) b += 3;
  return b < text.size() && text[b] != '{';
}

std::string describe(const json& v) { return v.dump(-1, ' ', false, json::error_handler_t::replace); }

}  // namespace

// Has no alert channel, so alerts reach report only. It does not wait for a busy store and writes
// every change at once.
Prefs::Prefs(fs::path path, Reporter report) : path_(std::move(path)), report_(std::move(report)) { open(0); }

Prefs::Prefs(fs::path path, Options options)
    : path_(std::move(path)),
      report_(std::move(options.log)),
      alert_(std::move(options.alert)),
      batched_(options.batched) {
  open(options.lockWaitSeconds);
}

Prefs::Prefs(Prefs&& o) noexcept
    : path_(std::move(o.path_)),
      report_(std::move(o.report_)),
      alert_(std::move(o.alert_)),
      values_(std::move(o.values_)),
      onDisk_(std::move(o.onDisk_)),
      unusable_(std::move(o.unusable_)),
      saveWhy_(std::move(o.saveWhy_)),
      lockFd_(o.lockFd_),
      readOnly_(o.readOnly_),
      batched_(o.batched_),
      dirty_(o.dirty_),
      changedSinceAttempt_(o.changedSinceAttempt_),
      saveFailed_(o.saveFailed_),
      typeReported_(std::move(o.typeReported_)) {
  // The descriptor now belongs to the new object; if both kept it, the old one's destructor would
  // close it and drop the lock. With its path cleared and nothing dirty, the old object writes no
  // file.
  o.lockFd_ = -1;
  o.dirty_ = false;
  o.path_.clear();
}

Prefs::~Prefs() {
  // The last flush must come before the close, which lets another copy take the store.
  if (dirty_) flush();
  if (lockFd_ >= 0) ::close(lockFd_);
}

fs::path Prefs::defaultPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  fs::path base;
  // A variable that is set but empty is treated like one that is not set.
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

// Alerts go to the detail log as well, so callers need not report the same line twice.
void Prefs::alert(const std::string& line) const {
  report(line);
  if (alert_) alert_(line);
}

void Prefs::open(double lockWaitSeconds) {
  // This check comes before lock(), which already creates folders and the .lock file; a refused
  // path must get neither.
  unusable_ = classify();
  if (!unusable_.empty()) {
    report("prefs: " + unusable_);
    return;
  }
  if (lock(lockWaitSeconds)) removeStaleTemporaries();
  // Loading follows the lock so that a former holder's last save is seen. It also runs when lock()
  // failed, which is how a read-only copy gets its values.
  load();
}

// Why `path_` cannot be a store, or "" when it can (absent, or a file of ours).
std::string Prefs::classify() const {
  std::error_code ec;
  fs::file_status st = fs::status(path_, ec);
  if (ec || !fs::exists(st)) {
    // Absent is fine, unless a file stands where its folder should be.
    for (fs::path up = path_.parent_path(); !up.empty(); up = up.parent_path()) {
      std::error_code e2;
      fs::file_status ps = fs::status(up, e2);
      if (fs::exists(ps)) {
        if (!fs::is_directory(ps))
          return path_.string() + " cannot be a preference file: " + up.string() + " is not a folder";
        break;
      }
      // The root is its own parent, so the climb has to stop there.
      if (up == up.parent_path()) break;
    }
    return "";
  }
  if (fs::is_directory(st)) return path_.string() + " is a folder, not a preference file";
  if (!fs::is_regular_file(st))
    return path_.string() + " is not a regular file (a device, FIFO or socket); it cannot hold preferences";
  std::string text, why;
  if (!readRegular(path_, kMaxFileBytes, text, why)) return "";
  if (!json::accept(text) && looksForeign(text)) {
    // A damaged store of ours has a good backup beside it; anything else is the
    // user's own file and is left alone.
    std::map<std::string, Value> scratch;
    bool adjusted = false;
    if (readFile(withSuffix(path_, ".bak"), scratch, why, adjusted) == Read::Ok) return "";
    return path_.string() + " is not a preference store (it holds no JSON); nothing was changed";
  }
  return "";
}

// Returns true only with the lock held. A busy store also sets readOnly_, but when the lock file
// cannot be created or locked the store goes on and still saves.
bool Prefs::lock(double waitSeconds) {
  std::error_code ec;
  if (path_.has_parent_path()) fs::create_directories(path_.parent_path(), ec);
  // The lock is on a separate file because each save replaces the main file by rename, and a lock
  // on the replaced file would no longer keep others out.
  fs::path lockPath = withSuffix(path_, ".lock");
  int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) {
    report("prefs: cannot create " + lockPath.string() + ": " + std::strerror(errno) +
           "; going on without the lock");
    return false;
  }
  using Clock = std::chrono::steady_clock;
  // A wait of 0 puts the deadline at now, so a busy store is given up after the first try.
  const auto deadline = Clock::now() + std::chrono::duration<double>(std::max(0.0, waitSeconds));
  bool said = false;
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) break;
    if (errno != EWOULDBLOCK && errno != EINTR) {
      report("prefs: cannot lock " + lockPath.string() + ": " + std::strerror(errno) +
             "; going on without the lock");
      ::close(fd);
      return false;
    }
    if (!said) {
      report("prefs: " + path_.string() + " is in use by another copy of the game; waiting for it");
      said = true;
    }
    // A negative wait blocks inside flock instead of polling.
    if (waitSeconds < 0) {
      int rc;
      while ((rc = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
      }
      if (rc == 0) break;
      continue;
    }
    if (waitSeconds >= 0 && Clock::now() >= deadline) {
      ::close(fd);
      readOnly_ = true;
      alert("prefs: " + path_.string() +
            " is in use by another copy of the game; this copy reads it but saves nothing");
      return false;
    }
    // flock has no timeout, so a limited wait is made of short sleeps between attempts.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  lockFd_ = fd;
  return true;
}

// Temporary files left by a writer that was killed; only the lock holder may clear them.
void Prefs::removeStaleTemporaries() const {
  const fs::path dir = path_.has_parent_path() ? path_.parent_path() : fs::path(".");
  const std::string mine = path_.filename().string() + ".tmp-";
  const std::string backup = path_.filename().string() + ".bak.tmp-";
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Names must begin with one of the two prefixes, so prefs.json.tmp-a1B2c3 is removed while
    // prefs.json.corrupt-1 and the .lock file stay.
    if (name.rfind(mine, 0) != 0 && name.rfind(backup, 0) != 0) continue;
    std::error_code e2;
    // The type is taken without following links, so a symbolic link with such a name is left
    // alone.
    if (fs::is_regular_file(it->symlink_status(e2))) fs::remove(it->path(), e2);
  }
}

// Fills out entry by entry and returns Ok even when single values were clamped or dropped;
// adjusted tells the caller that the map no longer matches the file. On any other result why holds
// the reason, except for Missing.
Prefs::Read Prefs::readFile(const fs::path& p, std::map<std::string, Value>& out, std::string& why,
                            bool& adjusted) const {
  std::error_code ec;
  // A link whose target is gone still counts as present, so it ends up as Corrupt rather than
  // Missing.
  if (!fs::exists(fs::symlink_status(p, ec))) return Read::Missing;
  std::string text;
  if (!readRegular(p, kMaxFileBytes, text, why)) return Read::Corrupt;
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    why = "is not valid JSON";
    return looksForeign(text) ? Read::Foreign : Read::Corrupt;
  }
  if (!j.is_object()) {
    why = "does not hold a JSON object";
    return Read::Corrupt;
  }
  const std::string where = "prefs: " + p.string() + ": \"";
  for (auto it = j.begin(); it != j.end(); ++it) {
    const json& v = it.value();
    const std::string& key = it.key();
    if (v.is_number_integer()) {
      // Large positives come as unsigned; anything past INT_MAX is all the same here.
      const long long n = v.is_number_unsigned() ? static_cast<long long>(std::min<unsigned long long>(
                                                       v.get<unsigned long long>(), 1ull + INT_MAX))
                                                 : v.get<long long>();
      if (n > INT_MAX || n < INT_MIN) {
        const int kept = n < 0 ? INT_MIN : INT_MAX;
        report(where + key + "\" = " + describe(v) + " is beyond the whole-number range; kept as " +
               std::to_string(kept));
        out[key] = kept;
        adjusted = true;
      } else {
        out[key] = int(n);
      }
    } else if (v.is_number_float()) {
      const double d = v.get<double>();
      // 1e39 fits a double but not a float, and converting a value outside the float range is
      // undefined.
      if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max())) {
        report(where + key + "\" = " + describe(v) + " is not a finite number a float can hold; dropped");
        adjusted = true;
      } else {
        out[key] = float(d);
      }
    } else if (v.is_string()) {
      out[key] = v.get<std::string>();
    } else {
      report(where + key + "\" holds " + describe(v).substr(0, 40) +
             ", of no type the store keeps (whole number, number, text); dropped");
      adjusted = true;
    }
  }
  return Read::Ok;
}

void Prefs::moveAside(const fs::path& p) {
  // Never overwrite an earlier corrupt copy: pick the first free name.
  for (int n = 1;; ++n) {
    fs::path aside = withSuffix(p, ".corrupt-" + std::to_string(n));
    std::error_code ec;
    if (fs::exists(fs::symlink_status(aside, ec))) continue;
    fs::rename(p, aside, ec);
    if (ec) {
      report("prefs: could not move " + p.string() + " aside: " + ec.message());
    } else {
      report("prefs: kept the unreadable file as " + aside.string());
    }
    return;
  }
}

void Prefs::keepCopy(const fs::path& p) {
  for (int n = 1;; ++n) {
    fs::path aside = withSuffix(p, ".corrupt-" + std::to_string(n));
    std::error_code ec;
    if (fs::exists(fs::symlink_status(aside, ec))) continue;
    // copy_file refuses an existing target by default, so a name taken since the check is not
    // overwritten.
    fs::copy_file(p, aside, ec);
    if (ec) {
      alert("prefs: " + p.string() +
            " held values that could not be kept as they were, and no copy of it could be made: " +
            ec.message());
    } else {
      alert("prefs: " + p.string() +
            " held values that could not be kept as they were; the original is kept as " + aside.string());
    }
    return;
  }
}

void Prefs::load() {
  const fs::path bak = withSuffix(path_, ".bak");
  std::string why;
  bool adjusted = false;
  Read main = readFile(path_, values_, why, adjusted);
  if (main == Read::Ok) {
    // This is the text as the store would write it, not the raw bytes, so a file that was only
    // formatted differently does not look changed to save().
    onDisk_ = toText(values_);
    if (adjusted && !readOnly_) {
      // The original stays as a copy; the store in place becomes the cleaned one, so
      // the next start loads without complaint.
      keepCopy(path_);
      dirty_ = true;
      flush();
    }
    return;
  }
  values_.clear();
  const bool damaged = main != Read::Missing;
  std::string story;
  if (damaged) {
    report("prefs: " + path_.string() + " " + why + "; using the backup if it is good");
    story = "prefs: " + path_.string() + " " + why;
    if (!readOnly_) {
      // The bad file is moved away before the restored values are flushed, or the flush would
      // replace it and the evidence would be lost.
      moveAside(path_);
      story += "; set aside";
    }
  }
  std::string bakWhy;
  bool bakAdjusted = false;
  Read backup = readFile(bak, values_, bakWhy, bakAdjusted);
  if (backup == Read::Ok) {
    if (damaged) {
      report("prefs: restored from " + bak.string());
      alert(story + "; progress restored from " + bak.string());
    } else {
      alert("prefs: " + path_.string() + " was missing; progress restored from " + bak.string());
    }
    // Put the good state back in place; the backup stays as it is. A read-only copy
    // leaves that to the copy that holds the store.
    if (!readOnly_) {
      // onDisk_ is still empty at this point, which is what keeps save() from rewriting the backup
      // just used.
      dirty_ = true;
      flush();
    }
    return;
  }
  values_.clear();
  if (backup != Read::Missing) {
    report("prefs: backup " + bak.string() + " " + bakWhy + "; starting with an empty store");
    if (damaged)
      alert(story + "; the backup " + bak.string() + " " + bakWhy + " too; starting with an empty store");
  } else if (damaged) {
    report("prefs: no backup; starting with an empty store");
    alert(story + "; no backup, starting with an empty store");
  }
}

bool Prefs::save() {
  // A store in memory or on a refused path has nothing to write, so this counts as success and
  // flush() can clear dirty_.
  if (path_.empty() || !unusable_.empty()) return true;
  if (readOnly_) {
    saveWhy_ = "another copy of the game holds the store";
    return false;
  }
  std::error_code ec;
  if (path_.has_parent_path()) fs::create_directories(path_.parent_path(), ec);
  std::string text = toText(values_);
  // The previous content goes to the backup first, so a crash between the two writes still leaves
  // a complete main file. A failed backup is reported but does not stop the main write.
  if (!onDisk_.empty() && onDisk_ != text) {
    fs::path bak = withSuffix(path_, ".bak");
    std::string why;
    if (!writeDurably(bak, onDisk_, why))
      report("prefs: could not write backup " + bak.string() + ": " + why);
  }
  if (!writeDurably(path_, text, saveWhy_)) return false;
  // Updated only after success; after a failed save onDisk_ still describes the file that is
  // really there.
  onDisk_ = std::move(text);
  return true;
}

bool Prefs::flush() {
  if (!dirty_) return true;
  // Cleared before the attempt, so after a failure flushChanges() stays quiet until another value
  // changes, while dirty_ keeps the data pending for flush().
  changedSinceAttempt_ = false;
  if (save()) {
    dirty_ = false;
    if (saveFailed_) report("prefs: saving to " + path_.string() + " works again");
    saveFailed_ = false;
    return true;
  }
  // Only the first failure in a row raises an alert, and the next success reports the recovery.
  if (!saveFailed_) alert("prefs: progress could not be saved to " + path_.string() + ": " + saveWhy_);
  saveFailed_ = true;
  return false;
}

bool Prefs::flushChanges() {
  // With nothing new to try, the answer is whether an earlier failure left values pending.
  if (!changedSinceAttempt_) return !dirty_;
  return flush();
}

void Prefs::changed() {
  dirty_ = true;
  changedSinceAttempt_ = true;
  if (!batched_) flush();
}

void Prefs::wrongType(const std::string& key, const char* wanted) const {
  // insert() succeeds once per key, so a getter called every frame reports a wrong type once.
  // Storing a new value under the key arms the report again.
  if (!typeReported_.insert(key).second) return;
  report("prefs: \"" + key + "\" does not hold " + wanted + "; read as empty");
}

int Prefs::getInt(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return 0;
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  wrongType(key, "a whole number");
  return 0;
}

// Numbers are not converted between types: a file edited to hold 2 instead of 2.0 gives an int,
// which reads as 0 here with a report.
float Prefs::getFloat(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return 0;
  if (auto* f = std::get_if<float>(&it->second)) return *f;
  wrongType(key, "a number");
  return 0;
}

std::string Prefs::getString(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return "";
  if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  wrongType(key, "a text");
  return "";
}

void Prefs::setInt(const std::string& key, int v) {
  auto it = values_.find(key);
  // The comparison covers the type as well, so storing int 1 over float 1.0 is a change and gets
  // written.
  if (it != values_.end() && it->second == Value(v)) return;
  values_[key] = v;
  typeReported_.erase(key);
  changed();
}

void Prefs::setFloat(const std::string& key, float v) {
  // JSON has no form for NaN or infinity, so they are turned away and the key keeps its earlier
  // value.
  if (!std::isfinite(v)) {
    report("prefs: \"" + key + "\" = " + std::to_string(v) + " is not a finite number; not stored");
    return;
  }
  auto it = values_.find(key);
  if (it != values_.end() && it->second == Value(v)) return;
  values_[key] = v;
  typeReported_.erase(key);
  changed();
}

void Prefs::setString(const std::string& key, const std::string& v) {
  auto it = values_.find(key);
  if (it != values_.end() && it->second == Value(v)) return;
  values_[key] = v;
  typeReported_.erase(key);
  changed();
}

// Tells a stored 0 or empty text from an absent key, which the getters cannot.
bool Prefs::hasKey(const std::string& key) const { return values_.count(key) > 0; }

void Prefs::deleteKey(const std::string& key) {
  // Deleting an absent key causes no write.
  if (values_.erase(key) > 0) changed();
}

void Prefs::deleteAll() {
  if (values_.empty()) return;
  values_.clear();
  changed();
}

// Goes through the saved form, so the result shows what a save would write, replacement characters
// included.
json Prefs::toJson() const { return json::parse(toText(values_)); }

}  // namespace eng
