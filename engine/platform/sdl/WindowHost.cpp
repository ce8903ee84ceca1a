/*
 * Ties an SDL window, its renderer, input, focus handling and sound to one engine. Construction
 * builds them in dependency order and then hooks this object and the renderer into the engine's
 * frame. At the start of a frame the SDL queue is drained: quit, app and window events are dealt
 * with here, and the rest go to the input object. Teardown unhooks both first, then drops the
 * renderer while the window still exists.
 */
#include "engine/platform/sdl/WindowHost.h"

#include <SDL2/SDL.h>

#include <stdexcept>

#include "engine/audio/Audio.h"
#include "engine/platform/sdl/SdlAudioDevice.h"
#include "engine/platform/sdl/SdlInput.h"
#include "engine/render/WindowFocus.h"
#include "engine/render/gl/Renderer.h"
#include "engine/ui/UiSystem.h"

namespace eng {

// The constructor fails by throwing; this turns that into null plus a message, skipped when
// `error` is null. The window it had taken over is destroyed as the exception unwinds.
std::unique_ptr<WindowHost> WindowHost::open(Engine& engine, const WindowConfig& config, std::string* error) {
  auto window = SdlWindow::open(config, error);
  if (!window) return nullptr;
  try {
    return std::unique_ptr<WindowHost>(new WindowHost(engine, std::move(window)));
  } catch (const std::exception& e) {
    if (error) *error = std::string("renderer: ") + e.what();
    return nullptr;
  }
}

WindowHost::WindowHost(Engine& engine, std::unique_ptr<SdlWindow> window)
    : engine_(engine), window_(std::move(window)) {
  SdlWindow* w = window_.get();
  // The callback keeps the raw window pointer, so the window must outlive the renderer.
  renderer_ = std::make_unique<Renderer>(engine, w->es(), [w](const FrameTarget& frame) {
    frame.present(w->pixelWidth(), w->pixelHeight());
    w->swap();
  });
  input_ = std::make_unique<SdlInput>(engine);
  // Both callbacks hold raw pointers, so input and renderer must exist before this is built.
  focus_ = std::make_unique<WindowFocus>(
      engine, [in = input_.get()] { in->releaseAll(); },
      [r = renderer_.get()](bool on) { r->setDrawing(on); });
  // Gives the engine a real size now instead of waiting for the first resize event.
  syncScreenSize();
  openSound();
  // Clicks on buttons need the UI's routing, whoever else asks for it.
  engine.service<UiSystem>();
  // Hooks go in last: a constructor that throws never runs the destructor, so a failure above must
  // not leave hooks behind.
  engine.addHook(this, kHookPriority);
  engine.addHook(renderer_.get(), Renderer::kHookPriority);
}

WindowHost::~WindowHost() {
  engine_.removeHook(renderer_.get());
  engine_.removeHook(this);
  // GL objects go before their context.
  renderer_.reset();
}

void WindowHost::openSound() {
  Audio& audio = engine_.service<Audio>();
  std::string why;
  auto device = SdlAudioDevice::open(
      audio.assetsRoot(), [&log = engine_.log()](const std::string& l) { log.write(l); }, &why);
  // Failing here does not fail the window: the audio service keeps the device it had and
  // soundDevice_ stays false.
  if (!device) {
    engine_.log().write("Audio off (" + why + "); playing silently");
    return;
  }
  audio.setDevice(std::move(device));
  soundDevice_ = true;
}

void WindowHost::syncScreenSize() { engine_.setScreenSize(window_->pixelWidth(), window_->pixelHeight()); }

void WindowHost::beginFrame() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
}

void WindowHost::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: engine_.quit(); break;
    case SDL_WINDOWEVENT:
      if (e.window.windowID == window_->id()) windowEvent(e);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      // Preferences are written first, as a phone may end a background app without further notice.
      engine_.prefs().flush();
      focus_->setMinimized(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND: focus_->setMinimized(false); break;
    default: input_->handle(e, window_->pointScale()); break;
  }
}

void WindowHost::windowEvent(const SDL_Event& e) {
  switch (e.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      engine_.prefs().flush();  // the player may not come back
      focus_->setFocused(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: focus_->setFocused(true); break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: focus_->setMinimized(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: focus_->setMinimized(false); break;
    // The size is read back from the window, not from the event, so getting both events for one
    // resize just sets the same values again.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED: syncScreenSize(); break;
    case SDL_WINDOWEVENT_CLOSE: engine_.quit(); break;
    default: break;
  }
}

void WindowHost::setDrawing(bool on) { renderer_->setDrawing(on); }

void WindowHost::drawFrame() { renderer_->drawFrame(); }

PixelImage WindowHost::screenshot() const { return renderer_->readFrame(); }

bool WindowHost::saveScreenshot(const std::filesystem::path& path, std::string* error) const {
  PixelImage img = screenshot();
  if (img.pixels.empty()) {
    if (error) *error = "no frame has been drawn";
    return false;
  }
  return PngWriter::write(img, path, error);
}

}  // namespace eng
