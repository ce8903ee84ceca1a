#pragma once
// The game in a window: opens the SDL window with its GL context, installs the
// renderer as the engine's drawing frame hook, the SDL_mixer sound device as the
// audio service's device (keeping the silent one when no audio device opens, with
// one log line), and reads the window's events at the very start of each frame
// (before the input snapshot): keys, mouse and touches into Input (through the
// advertising panel and the touch controls), focus and minimise into WindowFocus,
// size changes into the engine's screen size, and a close request into quit.
// Must not outlive the engine it was opened on.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/GameWindow.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/PngWriter.h"

union SDL_Event;

namespace eng {

class Renderer;
class SdlInput;
class WindowFocus;

class WindowHost : public FrameHook, public GameWindow {
 public:
  // Before Input (0) and the platform stand-ins (-100).
  static constexpr int kHookPriority = -200;

  // Null (and `error` set) when the window cannot be opened.
  static std::unique_ptr<WindowHost> open(Engine& engine, const WindowConfig& config, std::string* error);
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;
  ~WindowHost() override;

  // Frame hook: reads every pending window event.
  void beginFrame() override;
  // One event, as if SDL had just reported it (tests push theirs through SDL too).
  void handle(const SDL_Event& e);

  SdlWindow& window() { return *window_; }
  Renderer& renderer() { return *renderer_; }
  WindowFocus& focus() { return *focus_; }
  bool soundDeviceOpen() const { return soundDevice_; }

  void setDrawing(bool on) override;
  void drawFrame() override;
  // The last drawn frame.
  PixelImage screenshot() const;
  bool saveScreenshot(const std::filesystem::path& path, std::string* error) const override;

 private:
  WindowHost(Engine& engine, std::unique_ptr<SdlWindow> window);
  void windowEvent(const SDL_Event& e);
  void syncScreenSize();
  void openSound();

  Engine& engine_;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<SdlInput> input_;
  std::unique_ptr<WindowFocus> focus_;
  bool soundDevice_ = false;
};

}  // namespace eng
