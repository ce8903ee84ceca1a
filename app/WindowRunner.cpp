/*
 * Opens a window through the loadable window module and drives the engine's frames until it quits
 * or the caller says stop. Each pass uses either a fixed step, without waiting, or the measured
 * time since the previous pass, capped by a sleep. After the loop it brings the picture up to date
 * if frames were left undrawn, then saves the screenshot.
 */
#include "app/WindowRunner.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/platform/WindowModule.h"

namespace app {

int runWindowed(eng::Engine& engine, const WindowOptions& options, std::function<bool()> keepRunning) {
  eng::WindowConfig config;
  config.width = options.width;
  config.height = options.height;
  config.fullscreen = options.fullscreen;
  config.vsync = options.vsync;
  std::string error;
  const eng::WindowModuleTable* module = eng::WindowModule::load(&error);
  if (!module) {
    std::fprintf(stderr, "quillora: %s\n", error.c_str());
    return kNoWindowModule;
  }
  std::unique_ptr<eng::GameWindow> host(module->open(engine, config, &error));
  if (!host) {
    std::fprintf(stderr, "quillora: cannot open the window: %s\n", error.c_str());
    return 1;
  }

  using Clock = std::chrono::steady_clock;
  // 60 frames per second gives about 16.7 ms; zero or less gives no minimum, so no sleep.
  const auto minFrame = std::chrono::duration<double>(options.maxFps > 0 ? 1.0 / options.maxFps : 0);
  auto last = Clock::now();
  const bool sparse = options.fixedStep && options.drawEvery > 1;
  long frame = 0;
  // An empty keepRunning leaves the end to the engine alone.
  while (!engine.quitRequested() && (!keepRunning || keepRunning())) {
    auto now = Clock::now();
    if (options.fixedStep) {
      // With drawEvery at 3, frames 0, 3 and 6 are drawn; the others only advance the game.
      if (sparse) host->setDrawing(frame++ % options.drawEvery == 0);
      engine.frame(*options.fixedStep);
      continue;
    }
    // Measured from start to start, so the sleep below is part of the next frame's time.
    engine.frame(std::chrono::duration<double>(now - last).count());
    last = now;
    auto spent = Clock::now() - now;
    if (spent < minFrame) std::this_thread::sleep_for(minFrame - spent);
  }

  // The last frame may have been skipped: five frames with drawEvery at 3 draw 0 and 3, so the
  // state after frame 4 is drawn here, before the screenshot.
  if (sparse) {
    host->setDrawing(true);
    host->drawFrame();
  }
  if (options.screenshot && !host->saveScreenshot(*options.screenshot, &error)) {
    std::fprintf(stderr, "quillora: cannot save screenshot %s: %s\n", options.screenshot->string().c_str(),
                 error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace app
