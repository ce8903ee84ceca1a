/*
 * Translates between SDL key codes and key names, in both directions. Letters and digits are
 * computed from their character values, function keys from their place in an array, and the rest
 * are looked up in a table. Several codes may share a name, so going from code to name and back
 * can end on a different key.
 */
#include "engine/platform/sdl/SdlKeyNames.h"

#include <iterator>

namespace eng {

namespace {

struct KeyName {
  SDL_Keycode key;
  const char* name;
};

// Order matters where a name appears twice, because sdlKeyCode() takes the first match: Escape
// must stay ahead of Back, and Return ahead of the keypad's Enter.
constexpr KeyName kNamed[] = {
    {SDLK_ESCAPE, "escape"},
    {SDLK_AC_BACK, "escape"},
    {SDLK_SPACE, "space"},
    {SDLK_RETURN, "return"},
    {SDLK_KP_ENTER, "return"},
    {SDLK_TAB, "tab"},
    {SDLK_BACKSPACE, "backspace"},
    {SDLK_DELETE, "delete"},
    {SDLK_INSERT, "insert"},
    {SDLK_HOME, "home"},
    {SDLK_END, "end"},
    {SDLK_PAGEUP, "pageup"},
    {SDLK_PAGEDOWN, "pagedown"},
    {SDLK_LEFT, "left"},
    {SDLK_RIGHT, "right"},
    {SDLK_UP, "up"},
    {SDLK_DOWN, "down"},
    {SDLK_LSHIFT, "lshift"},
    {SDLK_RSHIFT, "rshift"},
    {SDLK_LCTRL, "lctrl"},
    {SDLK_RCTRL, "rctrl"},
    {SDLK_LALT, "lalt"},
    {SDLK_RALT, "ralt"},
    {SDLK_MINUS, "minus"},
    {SDLK_EQUALS, "equals"},
    {SDLK_COMMA, "comma"},
    {SDLK_PERIOD, "period"},
    {SDLK_SLASH, "slash"},
    {SDLK_SEMICOLON, "semicolon"},
    {SDLK_QUOTE, "quote"},
    {SDLK_BACKQUOTE, "backquote"},
    {SDLK_LEFTBRACKET, "leftbracket"},
    {SDLK_RIGHTBRACKET, "rightbracket"},
    {SDLK_BACKSLASH, "backslash"},
    {SDLK_KP_0, "0"},
    {SDLK_KP_1, "1"},
    {SDLK_KP_2, "2"},
    {SDLK_KP_3, "3"},
    {SDLK_KP_4, "4"},
    {SDLK_KP_5, "5"},
    {SDLK_KP_6, "6"},
    {SDLK_KP_7, "7"},
    {SDLK_KP_8, "8"},
    {SDLK_KP_9, "9"},
};

// The position gives the number: index 4 is F5 and is named "f5", so the keys must stay in order
// without gaps.
constexpr SDL_Keycode kFunctionKeys[] = {SDLK_F1, SDLK_F2, SDLK_F3, SDLK_F4,  SDLK_F5,  SDLK_F6,
                                         SDLK_F7, SDLK_F8, SDLK_F9, SDLK_F10, SDLK_F11, SDLK_F12};

}  // namespace

std::optional<std::string> sdlKeyName(SDL_Keycode key) {
  // SDL's codes for letters and digits are their ASCII values and run without gaps; SDLK_c lies 2
  // past SDLK_a and gives "c".
  if (key >= SDLK_a && key <= SDLK_z) return std::string(1, char('a' + (key - SDLK_a)));
  if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, char('0' + (key - SDLK_0)));
  for (size_t i = 0; i < std::size(kFunctionKeys); ++i)
    if (kFunctionKeys[i] == key) return "f" + std::to_string(i + 1);
  for (const KeyName& k : kNamed)
    if (k.key == key) return std::string(k.name);
  return std::nullopt;
}

std::optional<SDL_Keycode> sdlKeyCode(std::string_view name) {
  // Digits are answered here, so the keypad rows of the table are not reached by name. An
  // upper-case letter matches nothing and ends as nullopt.
  if (name.size() == 1 && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9')))
    return SDL_Keycode(name[0]);
  for (size_t i = 0; i < std::size(kFunctionKeys); ++i)
    if (name == "f" + std::to_string(i + 1)) return kFunctionKeys[i];
  for (const KeyName& k : kNamed)
    if (name == k.name) return k.key;
  return std::nullopt;
}

}  // namespace eng
