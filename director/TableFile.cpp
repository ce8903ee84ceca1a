#include "director/TableFile.h"

namespace game {

std::optional<nlohmann::json> TableFile::object(const std::string& text, const std::string& source,
                                                const std::string& what, std::string& error) {
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_discarded() && j.is_object()) return j;
  error = source + ": not a JSON object" + (what.empty() ? "" : " of " + what);
  return std::nullopt;
}

}  // namespace game
