#pragma once
// What the game does when its window goes to the background (focus lost, minimised,
// the app sent to the background) and comes back. Going away: every touch, key and
// on-screen control is let go, the Back key ("escape") is tapped so the game's own
// pause logic decides whether to open its pause window (unless game time already
// stands still: Back would then play a paused game on), audio pauses at once and
// drawing stops. Coming back (focused and not minimised): audio resumes and drawing
// restarts; whatever the game showed (its pause window) stays up. Repeated reports
// of the same state do nothing.

#include <functional>

namespace eng {

class Engine;

class WindowFocus {
 public:
  using Switch = std::function<void(bool on)>;

  // `releaseInput` lets go of the window's own pointer state (controls, panel);
  // `drawing` switches the renderer on and off. Either may be empty.
  WindowFocus(Engine& engine, std::function<void()> releaseInput, Switch drawing);

  void setFocused(bool focused);
  void setMinimized(bool minimized);
  // Away from the player: unfocused or minimised.
  bool suspended() const { return !focused_ || minimized_; }
  int suspensions() const { return suspensions_; }

 private:
  void changed(bool wasSuspended);
  void suspend();
  void resume();

  Engine& engine_;
  std::function<void()> releaseInput_;
  Switch drawing_;
  bool focused_ = true;
  bool minimized_ = false;
  int suspensions_ = 0;
  bool pausedAudio_ = false;
};

}  // namespace eng
