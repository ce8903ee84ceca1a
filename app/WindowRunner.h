#pragma once
// The windowed run: opens the game window on an engine whose first scene is loaded,
// then runs frames on real time (each frame's time is the time since the last one,
// or a fixed step when one is given)
// until keepRunning() answers false, the engine quits or the window is closed.
// Frames are held to at most maxFps, also while the window is away and not drawing.

#include <filesystem>
#include <functional>
#include <optional>

namespace eng {
class Engine;
}

namespace app {

struct WindowOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
  int maxFps = 60;
  // When set, every frame advances by this many seconds and no frame waits.
  std::optional<double> fixedStep;
  // With a fixed step: draw only every drawEvery-th frame, and the last state once the
  // run ends (a screenshot shows exactly where the run stopped).
  int drawEvery = 1;
  // Saved as PNG from the last drawn frame when the run ends.
  std::optional<std::filesystem::path> screenshot;
};

// Exit status: 0 after a normal end; 1 when the window cannot be opened (before any
// frame ran, so the caller may run headless instead) or the screenshot cannot be
// saved; kNoWindowModule when the window module is missing or broken (no frame ran;
// the run ends there). Problems are reported on standard error, one line each.
inline constexpr int kNoWindowModule = 2;
int runWindowed(eng::Engine& engine, const WindowOptions& options, std::function<bool()> keepRunning);

}  // namespace app
