#pragma once
// Turns SDL's keyboard, mouse and touch events into the input service's events.
// Keys go by name (SdlKeyNames.h), key repeats are dropped. The left mouse button is
// the mouse pointer; each finger is a touch pointer, its position scaled from SDL's
// 0..1 to screen pixels. Before the game sees a pointer, the advertising panel (if
// an ad shows) and then the on-screen touch controls may take it; a pointer taken
// that way stays theirs until it is released.

#include <SDL2/SDL_events.h>

#include <cstdint>
#include <map>

#include "engine/core/Math.h"
#include "engine/render/TouchControlRouter.h"

namespace eng {

class Engine;
class Input;

class SdlInput {
 public:
  static constexpr int kMousePointer = -1;  // router key of the mouse

  explicit SdlInput(Engine& engine);

  // `pointScale` converts window points (mouse events) to screen pixels.
  void handle(const SDL_Event& e, Vec2 pointScale);
  // Forgets every pointer and lets go of the touch controls (the game's own touches,
  // keys and mouse are Input::cancelAll's).
  void releaseAll();

 private:
  void key(const SDL_KeyboardEvent& e);
  bool cursorLocked_ = false;  // as last applied to SDL
  void pointerDown(int key, int inputId, Vec2 p, bool mouse);
  void pointerMove(int key, int inputId, Vec2 p, bool mouse);
  void pointerUp(int key, int inputId, Vec2 p, bool mouse);
  int fingerId(SDL_FingerID finger, bool create);
  Vec2 fingerPosition(float x, float y) const;

  Engine& engine_;
  Input& input_;
  TouchControlRouter controls_;
  std::map<SDL_FingerID, int> fingers_;
  std::map<int, bool> takenByPanel_;  // pointers the ad panel swallowed, until released
  bool mouseDown_ = false;
};

}  // namespace eng
