// Feeds any bytes to the places reader: nothing may crash, and a file that reads
// holds what the level scene's builders ask for.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "scenes/level/PlaceData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using scenes::level::PlaceData;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const PlaceData places = PlaceData::parse(text, "places.json");
  if (!places.ok()) {
    if (!places.set("pupils").empty() || places.error.rfind("places.json: ", 0) != 0) std::abort();
    return 0;
  }
  for (const auto& [set, names] : PlaceData::requiredNodes())
    if (places.set(set).empty()) std::abort();
  for (int level = 0; level < 28; ++level) (void)places.startPoint(level);
  return 0;
}
