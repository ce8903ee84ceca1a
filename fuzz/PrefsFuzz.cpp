// Feeds any bytes to the preference store as its file. Whatever it holds, opening
// must not crash, and once the store has loaded (cleaning what it could not keep),
// the file it writes must load again without a single complaint and with the same
// values.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Prefs.h"

namespace fs = std::filesystem;

namespace {

fs::path scratch() {
  static const fs::path dir = [] {
    fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path d = base / ("quillora-fuzz-prefs-" + std::to_string(::getpid()));
    fs::create_directories(d);
    return d;
  }();
  return dir;
}

void clear(const fs::path& dir) {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    if (e.path().filename() == "prefs.json.lock") continue;
    fs::remove_all(e.path(), ec);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path dir = scratch();
  clear(dir);
  const fs::path file = dir / "prefs.json";
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::ofstream(file, std::ios::binary) << input;

  std::vector<std::string> reports;
  eng::Prefs::Options options;
  options.log = [&](const std::string& line) { reports.push_back(line); };
  nlohmann::json before;
  {
    eng::Prefs p(file, options);
    if (!p.unusable().empty()) {
      // Refused: the file must be exactly as it was.
      std::ifstream in(file, std::ios::binary);
      if (std::string(std::istreambuf_iterator<char>(in), {}) != input) std::abort();
      return 0;
    }
    p.setInt("FuzzWrote", 1);
    if (!p.flush()) std::abort();
    before = p.toJson();
  }
  reports.clear();
  eng::Prefs again(file, options);
  if (!reports.empty()) std::abort();  // what the store wrote must load cleanly
  if (again.toJson() != before) std::abort();
  return 0;
}
