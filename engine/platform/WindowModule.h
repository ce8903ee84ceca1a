#pragma once
// The window module: the window, the OpenGL renderer, the sound device and the text
// and image loading, which need the desktop's libraries (SDL2 and its mixer, fonts and
// images, GL), built as a shared module that only windowed runs open, so a headless
// run maps none of them. It is looked for beside the executable, then in the install
// tree's library folder (<program dir>/kInstalledRelDir), never anywhere else. Its one
// C entry point (kEntry) answers a WindowModuleTable. Once loaded it stays loaded for
// the life of the process (SDL and the GL driver keep their state behind it).

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/GameWindow.h"

namespace eng {

class Engine;

// Changes whenever the table or what crosses it changes.
inline constexpr int kWindowModuleVersion = 1;

struct WindowModuleTable {
  int version;
  // The window on `engine`, or null with `error` set when it cannot be opened.
  GameWindow* (*open)(Engine& engine, const WindowConfig& config, std::string* error);
};

class WindowModule {
 public:
  static constexpr const char* kFileName = "quillora_window.so";
  static constexpr const char* kEntry = "quillora_window_module";

  // Where the module is looked for, in order.
  static std::vector<std::filesystem::path> places();
  // The module's table, loading it on first use; null with `error` set (one line,
  // naming the file) when it is missing, not loadable, or from another build.
  static const WindowModuleTable* load(std::string* error);
  // Loads the file at `path` (places() picks it; tests name a broken one).
  static const WindowModuleTable* loadFrom(const std::filesystem::path& path, std::string* error);
};

}  // namespace eng
