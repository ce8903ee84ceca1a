/*
 * Accepts a table's text only when its top level is a JSON object; a failed parse and a valid
 * array such as [1] get the same error.
 */
#include "director/TableFile.h"

#include "engine/json/JsonText.h"

namespace game {

std::optional<nlohmann::json> TableFile::object(const std::string& text, const std::string& source,
                                                const std::string& what, std::string& error) {
  nlohmann::json j = eng::JsonText::parse(text);
  if (!j.is_discarded() && j.is_object()) return j;
  error = source + ": not a JSON object" + (what.empty() ? "" : " of " + what);
  return std::nullopt;
}

}  // namespace game
