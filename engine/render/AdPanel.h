#pragma once
// The advertising stand-in as the player sees it in the window: while an ad shows,
// a full-screen panel with a title naming the kind of ad, a countdown of the seconds
// left and a close button (top right, 100 reference units). The panel is modal: it
// takes every pointer press while it is up, and a press on the close button ends
// the ad (a rewarded video closed early counts as skipped).

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace eng {

class Advertising;
class Engine;

struct AdPanelLayout {
  Rect panel, title, countdown, close;  // screen pixels
};

class AdPanel {
 public:
  static constexpr float kCloseSize = 100;  // reference units

  static AdPanelLayout layout(const Engine& engine);
  static std::string title(const Advertising& ads);
  // "Closes in N" with N the whole seconds left, rounded up.
  static std::string countdown(const Advertising& ads);
  // True when the panel is up and took the press (closing the ad when it hit close).
  static bool pointerDown(Engine& engine, Vec2 screen);
  static bool showing(const Engine& engine);
};

}  // namespace eng
