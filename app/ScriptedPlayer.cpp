/*
 * Feeds a timed list of actions to the virtual hands from an engine frame hook. Each frame first
 * lets go of earlier taps, then performs the actions whose time has come, in list order, moving a
 * cursor that never goes back. Actions that report a failure are logged with their script line and
 * not retried.
 */
#include "app/ScriptedPlayer.h"

#include "engine/platform/Advertising.h"

namespace app {

ScriptedPlayer::ScriptedPlayer(eng::Engine& engine, std::vector<PlayAction> actions)
    : engine_(engine), hands_(engine), actions_(std::move(actions)) {
  engine_.addHook(this, kHookPriority);
}

// The hook is registered as a plain pointer to this object, so the engine must outlive the player.
ScriptedPlayer::~ScriptedPlayer() { engine_.removeHook(this); }

void ScriptedPlayer::beginFrame() {
  hands_.beginFrame();
  // The loop below stops at the first action not yet due, so the list must be in time order. The
  // 1e-9 absorbs rounding: ten steps of 0.1 add up to just under 1.0, yet an action at 1.0 still
  // fires.
  const double now = engine_.time().unscaledTime();
  while (next_ < actions_.size() && actions_[next_].at <= now + 1e-9) perform(actions_[next_++]);
}

void ScriptedPlayer::skip(const PlayAction& a, const std::string& why) {
  engine_.log().write("play: line " + std::to_string(a.line) + ": " + why);
}

void ScriptedPlayer::perform(const PlayAction& a) {
  using K = PlayAction::Kind;
  std::string why;
  switch (a.kind) {
    case K::Click:
      if (!hands_.clickButton(a.name)) skip(a, "no button '" + a.name + "' on screen");
      break;
    case K::Tap: hands_.tapReference({a.x, a.y}); break;
    case K::TapObject:
      if (!hands_.tapObject(a.name, why)) skip(a, why);
      break;
    case K::Key:
      if (a.keyMode == PlayAction::KeyMode::Down)
        hands_.keyDown(a.name);
      else if (a.keyMode == PlayAction::KeyMode::Up)
        hands_.keyUp(a.name);
      else
        hands_.keyTap(a.name);
      break;
    case K::Hold: hands_.holdButton(a.name, a.seconds); break;
    case K::Joystick: hands_.joystick(a.name, {a.x, a.y}, a.seconds); break;
    // Names other than "Finished" and "Skipped" script a failed ad.
    case K::Ad: {
      auto outcome = a.name == "Finished"  ? eng::AdOutcome::Finished
                     : a.name == "Skipped" ? eng::AdOutcome::Skipped
                                           : eng::AdOutcome::Failed;
      engine_.service<eng::Advertising>().scriptOutcome(outcome);
      break;
    }
  }
}

}  // namespace app
