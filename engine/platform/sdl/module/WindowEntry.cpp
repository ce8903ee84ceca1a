// The window module's entry point (engine/platform/WindowModule.h): the one symbol
// the executable looks up, answering how to open the game window on an engine.

#include <exception>

#include "engine/platform/WindowModule.h"
#include "engine/platform/sdl/WindowHost.h"

namespace {

eng::GameWindow* openWindow(eng::Engine& engine, const eng::WindowConfig& config, std::string* error) {
  try {
    return eng::WindowHost::open(engine, config, error).release();
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return nullptr;
  }
}

constexpr eng::WindowModuleTable kTable{eng::kWindowModuleVersion, &openWindow};

}  // namespace

extern "C" __attribute__((visibility("default"))) const eng::WindowModuleTable* quillora_window_module() {
  return &kTable;
}
