#pragma once
// Scripted player actions for --play: one per line, "@<seconds> <action> <args>".
// Blank lines and lines starting with '#' are ignored. Times are real (unscaled)
// seconds since the run began, so a paused game can still be clicked.

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

struct PlayAction {
  enum class Kind { Click, Tap, TapObject, Key, Hold, Joystick, Ad };
  enum class KeyMode { Down, Up, Tap };
  double at = 0;
  Kind kind = Kind::Click;
  std::string name;    // button, object, key, virtual button, joystick, ad outcome
  float x = 0, y = 0;  // tap point or joystick value
  double seconds = 0;  // hold / joystick duration
  KeyMode keyMode = KeyMode::Tap;
  int line = 0;
};

struct PlayScriptError {
  std::string message;  // "<file>:<line>: <what>"
};

// Parses the whole text; the first bad line is reported and nothing is returned.
std::variant<std::vector<PlayAction>, PlayScriptError> parsePlayScript(const std::string& text,
                                                                       const std::string& fileName);

}  // namespace app
