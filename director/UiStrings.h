#pragma once
// The UI's words, looked up by key in one table (assets/data/strings.json: an object
// of key -> text, English shipped), so a translation is one file. A text may hold
// "{name}" places that format() fills. The table is read once per run
// (engine.service<UiStrings>()); a key the table lacks shows as the key itself and is
// said once in the log ("No UI string for key '<key>'"), so a gap is seen, not hidden.
//
// The long mode (`--strings long`) is a pseudo-translation that tries the layout
// before a real one exists: every table text comes out at least 40 % longer (its
// vowels doubled, then its other letters, never inside a "{name}" place) and wrapped
// in the marks "[" and "]", so a shown text without them did not come from the table.

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace eng {
class Engine;
}

namespace game {

class UiStrings {
 public:
  static constexpr const char* kFileName = "strings.json";

  struct Table {
    std::map<std::string, std::string> byKey;
    std::string error;
    bool ok() const { return error.empty(); }
  };
  static Table parse(const std::string& text, const std::string& source);
  static Table load(const std::filesystem::path& file);

  enum class Mode { Shipped, Long };
  static constexpr char kLongOpen = '[';
  static constexpr char kLongClose = ']';
  // The long-mode form of one text.
  static std::string lengthen(const std::string& text);
  // The parts of a shown text outside the long-mode marks (nested marks count).
  static std::string unmarked(const std::string& shown);

  explicit UiStrings(eng::Engine& engine);
  // On a table already read (the start-up check's), so the file is read once a run.
  UiStrings(eng::Engine& engine, Table table);

  const std::string& get(const std::string& key);
  // get(key) with each "{name}" replaced by its value.
  std::string format(const std::string& key, const std::map<std::string, std::string>& values);
  const Table& table() const { return table_; }
  // Switch before the UI is built: texts already shown keep their form.
  void setMode(Mode mode);
  Mode mode() const { return mode_; }

 private:
  eng::Engine& engine_;
  Table table_;
  std::map<std::string, std::string> shipped_;  // the table as read, for a switch back
  Mode mode_ = Mode::Shipped;
  std::set<std::string> missing_;
};

// The text for `key` in the engine's table.
const std::string& uiText(eng::Engine& engine, const std::string& key);

}  // namespace game
