#pragma once
// The window a run plays in, as the window module opens it on an engine (see
// WindowModule.h): from then on the engine's frames read its events and draw into it.
// What the runner asks of it besides is here; it must not outlive its engine.

#include <filesystem>
#include <string>

namespace eng {

struct WindowConfig {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool resizable = true;
  bool vsync = true;
  bool hidden = false;  // tests: no window on the desktop
  std::string title = "Quillora";
};

class GameWindow {
 public:
  virtual ~GameWindow() = default;
  // Frames draw or not (a run may draw only some of them).
  virtual void setDrawing(bool on) = 0;
  // Draws the current state now, outside the frame loop.
  virtual void drawFrame() = 0;
  // The last drawn frame as a PNG file.
  virtual bool saveScreenshot(const std::filesystem::path& path, std::string* error) const = 0;
};

}  // namespace eng
