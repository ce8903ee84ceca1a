#pragma once
// A click as a player makes it: the mouse pressed on a button's screen centre for one
// frame, released there for another, through the engine's input like a real pointer.

#include <string_view>

namespace eng {
class Engine;
}

namespace qtest {

// True when the button's click handlers ran; false when no visible button has that
// name, or the press did not land (not interactable, covered by other UI).
bool clickButton(eng::Engine& engine, std::string_view name);

}  // namespace qtest
