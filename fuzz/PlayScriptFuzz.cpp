// Feeds any bytes to the --play parser: it must not crash, and a script it accepts
// is in time order with finite, non-negative times.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/PlayScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto parsed = app::parsePlayScript(text, "fuzz.play");
  if (auto* actions = std::get_if<std::vector<app::PlayAction>>(&parsed)) {
    double last = 0;
    for (const auto& a : *actions) {
      if (!std::isfinite(a.at) || a.at < 0 || a.at < last || a.line < 1) std::abort();
      last = a.at;
    }
  } else if (std::get<app::PlayScriptError>(parsed).message.rfind("fuzz.play:", 0) != 0) {
    std::abort();
  }
  return 0;
}
