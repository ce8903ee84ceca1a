#pragma once
// The game's window and its OpenGL context: a desktop GL 3.3 core context when the
// driver offers one, else GLES 3.0 (es() tells which, for the shaders' #version).
// Landscape 1280x720 by default, resizable, optionally fullscreen (desktop size).
// Sizes are in pixels of the drawable area; pointer events come in window points,
// which pointScale() converts.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/platform/GameWindow.h"

struct SDL_Window;

namespace eng {

class SdlWindow {
 public:
  // Null (and `error` set) when no window or GL context can be made.
  static std::unique_ptr<SdlWindow> open(const WindowConfig& config, std::string* error);
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow();

  SDL_Window* handle() const { return window_; }
  uint32_t id() const;
  bool es() const { return es_; }
  int pixelWidth() const;
  int pixelHeight() const;
  // Drawable pixels per window point, each way.
  Vec2 pointScale() const;
  void setSize(int w, int h);
  void swap();

 private:
  SdlWindow(SDL_Window* w, void* context, bool es) : window_(w), context_(context), es_(es) {}

  SDL_Window* window_;
  void* context_;
  bool es_;
};

}  // namespace eng
