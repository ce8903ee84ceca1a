/*
 * Routes each pointer to one of three takers: the ad panel, the touch controls or the input
 * service, asked in that order. handle() sorts SDL events and turns their positions into screen
 * pixels; the pointer methods then do the routing. takenByPanel_ remembers the panel's pointers so
 * that their moves and release go no further, while the touch controls are asked again at every
 * step. Fingers get small ids in fingers_ on touching down and give them back on lifting.
 */
#include "engine/platform/sdl/SdlInput.h"

#include <SDL2/SDL_mouse.h>
#include <SDL2/SDL_touch.h>
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/sdl/SdlKeyNames.h"
#include "engine/render/AdPanel.h"

namespace eng {

SdlInput::SdlInput(Engine& engine) : engine_(engine), input_(engine.service<Input>()), controls_(engine) {}

void SdlInput::handle(const SDL_Event& e, Vec2 s) {
  // The game's wish for a locked cursor is picked up with the next event, and SDL is called only
  // when it differs from what was last applied.
  if (input_.cursorLocked() != cursorLocked_) {
    cursorLocked_ = input_.cursorLocked();
    SDL_SetRelativeMouseMode(cursorLocked_ ? SDL_TRUE : SDL_FALSE);
  }
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: key(e.key); break;
    case SDL_MOUSEBUTTONDOWN:
      // SDL marks mouse events it makes out of touches with this id; the finger events already
      // cover those.
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        mouseDown_ = true;
        // With a scale of 2, a click at point (100, 50) lands on pixel (200, 100).
        pointerDown(kMousePointer, 0, {float(e.button.x) * s.x, float(e.button.y) * s.y}, true);
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        pointerMove(kMousePointer, 0, {float(e.motion.x) * s.x, float(e.motion.y) * s.y}, true);
      break;
    case SDL_MOUSEBUTTONUP:
      // A release counts only after a press seen here, so one that follows releaseAll() is
      // ignored.
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
        mouseDown_ = false;
        pointerUp(kMousePointer, 0, {float(e.button.x) * s.x, float(e.button.y) * s.y}, true);
      }
      break;
    case SDL_FINGERDOWN: {
      int id = fingerId(e.tfinger.fingerId, true);
      pointerDown(id, id, fingerPosition(e.tfinger.x, e.tfinger.y), false);
      break;
    }
    case SDL_FINGERMOTION: {
      int id = fingerId(e.tfinger.fingerId, false);
      if (id >= 0) pointerMove(id, id, fingerPosition(e.tfinger.x, e.tfinger.y), false);
      break;
    }
    case SDL_FINGERUP: {
      int id = fingerId(e.tfinger.fingerId, false);
      // A finger with no id, as after releaseAll(), has nothing to release.
      if (id < 0) break;
      pointerUp(id, id, fingerPosition(e.tfinger.x, e.tfinger.y), false);
      fingers_.erase(e.tfinger.fingerId);
      break;
    }
    default: break;
  }
}

void SdlInput::key(const SDL_KeyboardEvent& e) {
  if (e.repeat) return;
  if (auto name = sdlKeyName(e.keysym.sym)) input_.keyEvent(*name, e.type == SDL_KEYDOWN);
}

// The mouse and the first finger both have input id 0, and the pointer kind tells them apart; the
// key, -1 for the mouse, keeps them separate for the panel and the controls.
void SdlInput::pointerDown(int key, int inputId, Vec2 p, bool mouse) {
  if (AdPanel::pointerDown(engine_, p)) {
    takenByPanel_[key] = true;
    return;
  }
  if (controls_.pointerDown(key, p)) return;
  input_.pointerDown(inputId, p, mouse ? PointerKind::Mouse : PointerKind::Touch);
}

void SdlInput::pointerMove(int key, int inputId, Vec2 p, bool mouse) {
  if (takenByPanel_.count(key)) return;
  if (controls_.pointerMove(key, p)) return;
  input_.pointerMove(inputId, p, mouse ? PointerKind::Mouse : PointerKind::Touch);
}

void SdlInput::pointerUp(int key, int inputId, Vec2 p, bool mouse) {
  // erase() answers how many entries it removed, so this both swallows the release and forgets the
  // pointer.
  if (takenByPanel_.erase(key)) return;
  if (controls_.pointerUp(key)) return;
  input_.pointerUp(inputId, p, mouse ? PointerKind::Mouse : PointerKind::Touch);
}

// Answers -1 for an unknown finger unless asked to create one. With ids 0, 1 and 2 held, lifting 1
// frees it, and the next finger down gets 1 rather than 3.
int SdlInput::fingerId(SDL_FingerID finger, bool create) {
  auto it = fingers_.find(finger);
  if (it != fingers_.end()) return it->second;
  if (!create) return -1;
  // The lowest id no finger holds, as phones number touches.
  int id = 0;
  while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; })) ++id;
  fingers_[finger] = id;
  return id;
}

Vec2 SdlInput::fingerPosition(float x, float y) const {
  return {x * float(engine_.screenWidth()), y * float(engine_.screenHeight())};
}

void SdlInput::releaseAll() {
  controls_.releaseAll();
  takenByPanel_.clear();
  fingers_.clear();
  mouseDown_ = false;
}

}  // namespace eng
