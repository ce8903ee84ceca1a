/*
 * Creates the window together with a GL context, trying each kind of context in turn, and owns
 * both until it is destroyed. open() starts SDL's video and events, and on failure shuts them down
 * again, so a caller that gets null has nothing to clean up. The remaining methods are thin calls
 * on the window, with sizes read from SDL each time instead of being stored.
 */
#include "engine/platform/sdl/SdlWindow.h"

#include <SDL2/SDL.h>

namespace eng {

namespace {

struct ContextKind {
  int profile, major, minor;
  bool es;
};

// Listed in order of preference: the first kind that yields a context wins, and its es flag goes
// into the window.
constexpr ContextKind kKinds[] = {
    {SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, false},
    {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, true},
};

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowConfig& config, std::string* error) {
  // Touches stay touches and the mouse stays the mouse (the input layer keeps both).
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // A fullscreen window stays up when it loses focus.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (error) *error = std::string("no display: ") + SDL_GetError();
    return nullptr;
  }
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  flags |= config.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;

  std::string why;
  for (const ContextKind& k : kKinds) {
    // Attributes outlive a failed try, so each one starts from SDL's defaults. They must be set
    // before the window is created, which is why every kind gets a window of its own.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, k.profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, k.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, k.minor);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* w = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     config.width, config.height, flags);
    if (!w) {
      why = SDL_GetError();
      continue;
    }
    SDL_GLContext ctx = SDL_GL_CreateContext(w);
    if (!ctx) {
      // The error is read before the window is destroyed, as later SDL calls may replace it.
      why = SDL_GetError();
      SDL_DestroyWindow(w);
      continue;
    }
    // The swap interval applies to the current context, which the newly created one now is.
    SDL_GL_SetSwapInterval(config.vsync ? 1 : 0);
    return std::unique_ptr<SdlWindow>(new SdlWindow(w, ctx, k.es));
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (error) *error = "no OpenGL 3.3 or GLES 3.0 context: " + why;
  return nullptr;
}

SdlWindow::~SdlWindow() {
  // The context goes before its window, and both before the subsystems that open() started.
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

uint32_t SdlWindow::id() const { return SDL_GetWindowID(window_); }

int SdlWindow::pixelWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int SdlWindow::pixelHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

Vec2 SdlWindow::pointScale() const {
  int pw = 0, ph = 0, ww = 0, wh = 0;
  SDL_GL_GetDrawableSize(window_, &pw, &ph);
  SDL_GetWindowSize(window_, &ww, &wh);
  // A window without a size gives a scale of 1 and avoids a division by zero. Otherwise 2560x1440
  // pixels over 1280x720 points gives 2 each way.
  if (ww <= 0 || wh <= 0) return {1, 1};
  return {float(pw) / float(ww), float(ph) / float(wh)};
}

// Takes window points, so on a high-density display the drawable area can have more pixels than
// asked for.
void SdlWindow::setSize(int w, int h) { SDL_SetWindowSize(window_, w, h); }

void SdlWindow::swap() { SDL_GL_SwapWindow(window_); }

}  // namespace eng
