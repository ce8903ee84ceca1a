#pragma once
// Keyboard and mouse stand-ins for the on-screen touch controls, kept in this one
// table so a desktop player and the scripted player drive the same names.
//
//   virtual button            keys
//   "Jump"                    space
//   "Fire1"                   j or 1
//   "Fire2" .. "Fire9"        2 .. 9
//
//   joystick "MovementJoystick"   arrows or WASD; right/d is +x, up/w is +y (forward)
//   axis "Horizontal"             left/a -1, right/d +1
//   axis "Vertical"               down/s -1, up/w +1
//   axes "Mouse X", "Mouse Y"     mouse movement while the left button is held,
//                                 0.1 per pixel, +x right, +y up
//
// A button is held while its virtual button or any of its keys is. An axis or
// joystick set away from zero wins over its fallback; at zero the fallback shows.

#include <string_view>

#include "engine/core/Math.h"

namespace eng {

struct KeyButtonBinding {
  std::string_view button;
  std::string_view key;
};

struct KeyDirectionBinding {
  std::string_view key;
  Vec2 direction;
};

struct KeyAxisBinding {
  std::string_view axis;
  std::string_view key;
  float value;
};

inline constexpr std::string_view kMovementJoystick = "MovementJoystick";
inline constexpr std::string_view kMouseXAxis = "Mouse X";
inline constexpr std::string_view kMouseYAxis = "Mouse Y";
inline constexpr float kMouseAxisPerPixel = 0.1f;

inline constexpr KeyButtonBinding kKeyButtonBindings[] = {
    {"Jump", "space"}, {"Fire1", "j"}, {"Fire1", "1"}, {"Fire2", "2"}, {"Fire3", "3"}, {"Fire4", "4"},
    {"Fire5", "5"},    {"Fire6", "6"}, {"Fire7", "7"}, {"Fire8", "8"}, {"Fire9", "9"},
};

inline constexpr KeyDirectionBinding kMovementKeys[] = {
    {"left", {-1, 0}}, {"a", {-1, 0}}, {"right", {1, 0}}, {"d", {1, 0}},
    {"up", {0, 1}},    {"w", {0, 1}},  {"down", {0, -1}}, {"s", {0, -1}},
};

inline constexpr KeyAxisBinding kKeyAxisBindings[] = {
    {"Horizontal", "left", -1}, {"Horizontal", "a", -1}, {"Horizontal", "right", 1}, {"Horizontal", "d", 1},
    {"Vertical", "down", -1},   {"Vertical", "s", -1},   {"Vertical", "up", 1},      {"Vertical", "w", 1},
};

}  // namespace eng
