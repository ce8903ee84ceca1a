#include "engine/render/WindowFocus.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace eng {

WindowFocus::WindowFocus(Engine& engine, std::function<void()> releaseInput, Switch drawing)
    : engine_(engine), releaseInput_(std::move(releaseInput)), drawing_(std::move(drawing)) {}

void WindowFocus::setFocused(bool focused) {
  bool was = suspended();
  focused_ = focused;
  changed(was);
}

void WindowFocus::setMinimized(bool minimized) {
  bool was = suspended();
  minimized_ = minimized;
  changed(was);
}

void WindowFocus::changed(bool wasSuspended) {
  if (suspended() == wasSuspended) return;
  if (suspended())
    suspend();
  else
    resume();
}

void WindowFocus::suspend() {
  ++suspensions_;
  Input& input = engine_.service<Input>();
  // The cancel first: it takes a frame of its own, and what follows lands after it.
  input.cancelAll();
  if (releaseInput_) releaseInput_();
  // A tap of Back: down now, up in the following frame. Not while game time stands
  // still: the game is paused already, and Back would play it on.
  if (engine_.time().timeScale() > 0) {
    input.keyEvent("escape", true);
    input.keyEvent("escape", false);
  }
  Audio& audio = engine_.service<Audio>();
  // Audio the game had paused itself stays paused when the window comes back.
  pausedAudio_ = !audio.paused();
  audio.setPaused(true);
  if (drawing_) drawing_(false);
}

void WindowFocus::resume() {
  if (pausedAudio_) engine_.service<Audio>().setPaused(false);
  pausedAudio_ = false;
  if (drawing_) drawing_(true);
}

}  // namespace eng
