#pragma once
// The persistent preference store: ints, floats and texts by case-sensitive key.
// Absent keys read as 0 or ""; a key holding another type reads the same, with a
// report. A value that does not change is not written.
//
// With a file:
// - Writes go through a private temporary file, flush and rename, and the previous
//   good file is kept as PATH.bak. Unbatched, every write is on disk when it returns;
//   batched, changed values wait for flush() (the engine flushes at the end of every
//   frame, on focus loss and on quit).
// - The store is held with a lock on PATH.lock for the store's life. A second copy
//   of the game waits for it a little, then opens the store read-only: it reads the
//   progress but never writes over the other copy's.
// - Only regular files up to kMaxFileBytes are read or set aside. A path that is no
//   preference store (a folder, a device or FIFO, a file that is not JSON at all) is
//   refused: unusable() says why, and nothing is read, moved or written.
// - A corrupt file is reported, moved aside (never overwritten) and the backup is
//   used if it is good; otherwise the store starts empty. Values that cannot be kept
//   as they are (not finite, beyond the float or int range, of no store type) are
//   reported and dropped or clamped, and the original file is kept as a copy.
//
// Two report channels: `log` gets every detail line, `alert` one line for each event
// a player or a script should see (a store set aside or restored, a failed save, a
// store held by another copy).

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>

#include <nlohmann/json_fwd.hpp>

namespace eng {

class Prefs {
 public:
  using Reporter = std::function<void(const std::string&)>;
  using Value = std::variant<int, float, std::string>;

  static constexpr size_t kMaxFileBytes = 1 << 20;

  struct Options {
    Reporter log;
    Reporter alert;
    // How long to wait for another holder to let go of the store before opening it
    // read-only; negative: for ever.
    double lockWaitSeconds = 0;
    bool batched = false;
  };

  // In memory only.
  Prefs() = default;
  // Backed by `path`; problems found while opening go to `report` as one line each.
  explicit Prefs(std::filesystem::path path, Reporter report = {});
  Prefs(std::filesystem::path path, Options options);
  Prefs(Prefs&& other) noexcept;
  Prefs& operator=(Prefs&&) = delete;
  Prefs(const Prefs&) = delete;
  ~Prefs();

  int getInt(const std::string& key) const;
  float getFloat(const std::string& key) const;
  std::string getString(const std::string& key) const;
  void setInt(const std::string& key, int v);
  void setFloat(const std::string& key, float v);
  void setString(const std::string& key, const std::string& v);
  bool hasKey(const std::string& key) const;
  void deleteKey(const std::string& key);
  void deleteAll();

  // Writes changed values now. False when they could not be written (they stay
  // pending and the next flush tries again).
  bool flush();
  // As flush, but only when a value changed since the last attempt: a failing disk is
  // not retried every frame.
  bool flushChanges();
  void setBatched(bool on) { batched_ = on; }
  bool dirty() const { return dirty_; }

  // Non-empty: the path is no preference store; the store is empty and never writes.
  const std::string& unusable() const { return unusable_; }
  // Another copy of the game holds the store: it is read, never written.
  bool readOnly() const { return readOnly_; }
  // The last attempt to write failed (or was refused, read-only).
  bool saveFailed() const { return saveFailed_; }

  nlohmann::json toJson() const;
  const std::filesystem::path& path() const { return path_; }
  // The default file: $XDG_DATA_HOME/quillora/prefs.json (or ~/.local/share/...).
  static std::filesystem::path defaultPath();

 private:
  enum class Read { Ok, Missing, Corrupt, Foreign };
  void open(double lockWaitSeconds);
  std::string classify() const;
  bool lock(double waitSeconds);
  void removeStaleTemporaries() const;
  void load();
  Read readFile(const std::filesystem::path& p, std::map<std::string, Value>& out, std::string& why,
                bool& adjusted) const;
  void moveAside(const std::filesystem::path& p);
  void keepCopy(const std::filesystem::path& p);
  bool save();
  void changed();
  void report(const std::string& line) const;
  void alert(const std::string& line) const;
  void wrongType(const std::string& key, const char* wanted) const;

  std::filesystem::path path_;
  Reporter report_;
  Reporter alert_;
  std::map<std::string, Value> values_;
  std::string onDisk_;  // what the main file holds now, to become the backup
  std::string unusable_;
  std::string saveWhy_;
  int lockFd_ = -1;
  bool readOnly_ = false;
  bool batched_ = false;
  bool dirty_ = false;
  bool changedSinceAttempt_ = false;
  bool saveFailed_ = false;
  mutable std::set<std::string> typeReported_;
};

}  // namespace eng
