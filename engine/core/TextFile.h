#pragma once
// A whole text file read into memory, for the content tables and scripts that parse
// one at a time. nullopt when the file cannot be opened; each caller says so in its
// own words.

#include <filesystem>
#include <optional>
#include <string>

namespace eng {

std::optional<std::string> readTextFile(const std::filesystem::path& file);

}  // namespace eng
