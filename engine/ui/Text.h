#pragma once
// A text label drawn inside its RectTransform's rect. fontSize is in reference
// units. Text does not catch pointer presses unless raycastTarget is set, so labels
// laid over buttons or the 3D view never swallow a tap.
// Drawn, it wraps at word boundaries and, when a word is wider than the rect or the
// lines taller than it, shrinks until it fits (see TextLayout). An outline colour
// with alpha draws a rim `outlineWidth` reference units wide around the letters, so a
// text over the 3D view stays readable on any background.

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Color.h"

namespace eng {

enum class TextAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class Text : public Component {
 public:
  Text() = default;
  explicit Text(std::string t) : text(std::move(t)) {}

  std::string text;
  int fontSize = 24;
  Color color = Color::black();
  TextAlignment alignment = TextAlignment::MiddleCenter;
  bool raycastTarget = false;
  bool bold = false;  // the skin's bold font
  Color outlineColor = Color::clear();
  float outlineWidth = 0;

  // Kept in the UI registry (UiRegistry.h) while it exists.
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
};

}  // namespace eng
