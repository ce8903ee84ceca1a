#pragma once
// JSON text read into nlohmann's tree by a lean reader of our own: every start reads
// the content tables, and nlohmann's character-at-a-time lexer was most of that time.
// Whatever the reader does not take on itself (bytes past ASCII, \u escapes, very deep
// nesting, very long integers, numbers out of range) or finds malformed goes to
// nlohmann's own parser, so which texts are accepted and the values read stay its own.

#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

class JsonText {
 public:
  // The document; a discarded value when the text is not JSON, as
  // nlohmann::json::parse(text, nullptr, false) answers.
  static nlohmann::json parse(std::string_view text);
};

}  // namespace eng
