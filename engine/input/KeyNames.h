#pragma once
// The key names the input service understands: lowercase words fed by the window
// layer and the scripted player ("escape", "space", "return", "left", "a", "7",
// "lshift", "f1" ...). Scripts check names here so a typo is an error, not a key
// that never goes down.

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class KeyNames {
 public:
  // Case-insensitive: "Space" is "space".
  static bool isKnown(std::string_view name);
  static std::string normalize(std::string_view name);
  static const std::vector<std::string>& all();
};

}  // namespace eng
