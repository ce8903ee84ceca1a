#pragma once
// A text label drawn inside its RectTransform's rect. fontSize is in reference
// units. Text does not catch pointer presses unless raycastTarget is set, so labels
// laid over buttons or the 3D view never swallow a tap.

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
};

}  // namespace eng
