#pragma once
// SDL key codes to the input service's key names (engine/input/KeyNames.h). The
// phone's Back key is "escape", as the game's pause logic expects; the keypad's
// digits and Enter count as the main ones. Keys the game has no name for answer
// nothing and are not passed on.

#include <SDL2/SDL_keycode.h>

#include <optional>
#include <string>
#include <string_view>

namespace eng {

std::optional<std::string> sdlKeyName(SDL_Keycode key);
// The main key of a name ("escape" is the Escape key, "1" the top-row 1).
std::optional<SDL_Keycode> sdlKeyCode(std::string_view name);

}  // namespace eng
