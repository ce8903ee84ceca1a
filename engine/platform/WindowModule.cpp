/*
 * Finds the shared module that holds the window code, opens it and checks that its table fits this
 * program. load() takes the first of places() that exists and leaves the opening and checking to
 * loadFrom(). Failures come back as null plus one line of text, when the caller passed somewhere
 * to put it.
 */
#include "engine/platform/WindowModule.h"

#include <dlfcn.h>

#include "engine/platform/ProgramDir.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

using Entry = const WindowModuleTable* (*)();

// dlerror() names the file first; the line names it once.
std::string loaderError(const fs::path& path) {
  const char* raw = dlerror();
  std::string why = raw ? raw : "unknown error";
  const std::string prefix = path.string() + ": ";
  if (why.compare(0, prefix.size(), prefix) == 0) why.erase(0, prefix.size());
  return why;
}

std::string joinPlaces(const std::vector<fs::path>& places) {
  std::string out;
  for (const fs::path& p : places) out += (out.empty() ? "" : " or ") + p.string();
  return out;
}

}  // namespace

std::vector<fs::path> WindowModule::places() {
  const fs::path dir = programDir();
  if (dir.empty()) return {};
  std::vector<fs::path> out{dir / kFileName};
#ifdef QUILLORA_MODULE_RELDIR
  out.push_back((dir / QUILLORA_MODULE_RELDIR / kFileName).lexically_normal());
#endif
  return out;
}

const WindowModuleTable* WindowModule::load(std::string* error) {
  // Only success is remembered: after a failure this stays null and the next call searches again.
  static const WindowModuleTable* loaded = nullptr;
  if (loaded) return loaded;
  const std::vector<fs::path> where = places();
  for (const fs::path& p : where) {
    std::error_code ec;
    // The first file that exists decides; if it turns out broken, its error is reported and later
    // places are not tried.
    if (fs::exists(p, ec)) return loaded = loadFrom(p, error);
  }
  if (error) *error = "the window module is missing: no " + joinPlaces(where);
  return nullptr;
}

const WindowModuleTable* WindowModule::loadFrom(const fs::path& path, std::string* error) {
  // RTLD_NOW resolves every function here, so one that is missing fails this call instead of a
  // later one.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    if (error) *error = "cannot load the window module " + path.string() + ": " + loaderError(path);
    return nullptr;
  }
  auto entry = reinterpret_cast<Entry>(dlsym(handle, kEntry));
  const WindowModuleTable* table = entry ? entry() : nullptr;
  // The version is compared before open is read, since a table of another version may be laid out
  // differently.
  if (!table || table->version != kWindowModuleVersion || !table->open) {
    if (error)
      *error = "the window module " + path.string() +
               (entry ? " is from another build of the game" : std::string(" has no entry point ") + kEntry);
    dlclose(handle);
    return nullptr;
  }
  return table;
}

}  // namespace eng
