/*
 * Builds SDL events by hand and pushes them onto SDL's queue, where they wait among the real ones
 * until the event loop reads them. Callers give positions in screen pixels, which are converted to
 * the units SDL would use: window points for the mouse, fractions of the window for fingers. Each
 * event carries the window's id.
 */
#include "engine/platform/sdl/WindowEvents.h"

#include <SDL2/SDL.h>

#include "engine/platform/sdl/SdlKeyNames.h"
#include "engine/platform/sdl/SdlWindow.h"

namespace eng {

namespace {

// Window points from screen pixels.
void toPoints(const SdlWindow& w, Vec2 screen, Sint32& x, Sint32& y) {
  // Reverses the scaling SdlInput applies: at a scale of 2, pixel 200 becomes point 100 and is
  // turned back into 200. Fractions are cut off, so pixel 201 also becomes point 100.
  Vec2 s = w.pointScale();
  x = Sint32(screen.x / s.x);
  y = Sint32(screen.y / s.y);
}

}  // namespace

void WindowEvents::mouseButton(Vec2 screen, bool down) const {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.windowID = window_.id();
  // Any id but SDL_TOUCH_MOUSEID will do, as SdlInput drops events that carry that one.
  e.button.which = 0;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  toPoints(window_, screen, e.button.x, e.button.y);
  SDL_PushEvent(&e);
}

void WindowEvents::mouseMove(Vec2 screen) const {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = window_.id();
  e.motion.which = 0;
  toPoints(window_, screen, e.motion.x, e.motion.y);
  SDL_PushEvent(&e);
}

void WindowEvents::finger(long long fingerId, Vec2 screen, int phase) const {
  SDL_Event e{};
  // Phase 0 is down and 1 is a move; every other value lifts the finger.
  e.type = phase == 0 ? SDL_FINGERDOWN : phase == 1 ? SDL_FINGERMOTION : SDL_FINGERUP;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = fingerId;
  // On a drawable area 1280 pixels wide, x = 320 becomes 0.25.
  e.tfinger.x = screen.x / float(window_.pixelWidth());
  e.tfinger.y = screen.y / float(window_.pixelHeight());
  e.tfinger.pressure = 1;
  e.tfinger.windowID = window_.id();
  SDL_PushEvent(&e);
}

bool WindowEvents::key(const std::string& name, bool down) const {
  auto code = sdlKeyCode(name);
  // A name without a key pushes nothing, and the caller learns of it from the false.
  if (!code) return false;
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.windowID = window_.id();
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = *code;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(*code);
  SDL_PushEvent(&e);
  return true;
}

// Only the notice is queued; the window itself is not focused, minimized or closed by this call.
void WindowEvents::windowEvent(int which) const {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = window_.id();
  e.window.event = Uint8(which);
  SDL_PushEvent(&e);
}

void WindowEvents::focus(bool gained) const {
  windowEvent(gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST);
}

void WindowEvents::minimize(bool minimized) const {
  windowEvent(minimized ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED);
}

void WindowEvents::close() const { windowEvent(SDL_WINDOWEVENT_CLOSE); }

}  // namespace eng
