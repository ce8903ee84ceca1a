// Feeds any bytes to the lean JSON reader and to nlohmann's parser side by side: both
// must give the same verdict, and for a document the same tree (dump, including which
// numbers are integers, unsigned or floating).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/json/JsonText.h"

namespace {

// dump() prints 1 and 1.0 alike in some cases; the type tree tells them apart.
void sameTypes(const nlohmann::json& a, const nlohmann::json& b) {
  if (a.type() != b.type()) std::abort();
  if (a.is_object()) {
    for (auto it = a.begin(), jt = b.begin(); it != a.end(); ++it, ++jt) {
      if (jt == b.end() || it.key() != jt.key()) std::abort();
      sameTypes(*it, *jt);
    }
  } else if (a.is_array()) {
    if (a.size() != b.size()) std::abort();
    for (size_t i = 0; i < a.size(); ++i) sameTypes(a[i], b[i]);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const nlohmann::json ours = eng::JsonText::parse(text);
  const nlohmann::json theirs = nlohmann::json::parse(text, nullptr, false);
  if (ours.is_discarded() != theirs.is_discarded()) std::abort();
  if (ours.is_discarded()) return 0;
  if (ours.size() != theirs.size() || ours.dump() != theirs.dump()) std::abort();
  sameTypes(ours, theirs);
  return 0;
}
