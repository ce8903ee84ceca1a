#pragma once
// The persistent preference store: ints, floats and texts by case-sensitive key.
// Absent keys read as 0 or "". With a file, every write is on disk when it returns
// (temporary file, flush, rename), and the previous good file is kept as PATH.bak.
// A corrupt file is reported, moved aside (never overwritten) and the backup is
// used if it is good; otherwise the store starts empty.

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>

#include <nlohmann/json_fwd.hpp>

namespace eng {

class Prefs {
 public:
  using Reporter = std::function<void(const std::string&)>;
  using Value = std::variant<int, float, std::string>;

  // In memory only.
  Prefs() = default;
  // Backed by `path`; problems found while opening go to `report` as one line each.
  explicit Prefs(std::filesystem::path path, Reporter report = {});

  int getInt(const std::string& key) const;
  float getFloat(const std::string& key) const;
  std::string getString(const std::string& key) const;
  void setInt(const std::string& key, int v);
  void setFloat(const std::string& key, float v);
  void setString(const std::string& key, const std::string& v);
  bool hasKey(const std::string& key) const;
  void deleteKey(const std::string& key);
  void deleteAll();

  nlohmann::json toJson() const;
  const std::filesystem::path& path() const { return path_; }
  // The default file: $XDG_DATA_HOME/quillora/prefs.json (or ~/.local/share/...).
  static std::filesystem::path defaultPath();

 private:
  void load();
  bool readFile(const std::filesystem::path& p, std::map<std::string, Value>& out,
                std::string& why) const;
  void moveAside(const std::filesystem::path& p);
  void save();
  void report(const std::string& line) const;

  std::filesystem::path path_;
  Reporter report_;
  std::map<std::string, Value> values_;
  std::string onDisk_;  // what the main file holds now, to become the backup
};

}  // namespace eng
