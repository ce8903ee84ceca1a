#pragma once
// The first steps every content table takes with its JSON file: the file read whole
// (one line naming it when it cannot be), and its text read as one JSON object (one
// line naming the source and what the table holds when it is not). Each table then
// reads its own entries.

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/TextFile.h"

namespace game {

class TableFile {
 public:
  // `parse(text, source)` on the file's text; when the file cannot be read, a table
  // whose `error` says so.
  template <class Table, class Parse>
  static Table load(const std::filesystem::path& file, Parse parse) {
    const std::optional<std::string> text = eng::readTextFile(file);
    if (text) return parse(*text, file.string());
    Table bad;
    bad.error = file.string() + ": cannot be read";
    return bad;
  }

  // The text as a JSON object; otherwise nullopt, and `error` reads
  // "<source>: not a JSON object" followed by " of <what>" when `what` is given.
  static std::optional<nlohmann::json> object(const std::string& text, const std::string& source,
                                              const std::string& what, std::string& error);
};

}  // namespace game
