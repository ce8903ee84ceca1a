#pragma once
// Every element of the visible UI a player can see or press, with its rect in the
// 1280x720 reference units (origin top left, y down), so a script or a test can
// check a layout without a window. One line per element, in hierarchy order:
//   <kind> "<name>" <x> <y> <w> <h> pressable|shown
// kind: button, toggle, slider, scrollbar, joystick, hold (the touch-controls kit's
// on-screen stick and hold buttons), text (non-empty), image (not fully clear).
// An object shows as one element: its control if it has one, else its text, else
// its image. pressable: a press at the element's centre would operate it now
// (interactable, and nothing drawn above it catches the press there).
//
// LayoutCheck reads the same elements and names what a finger cannot use: two
// pressable elements that overlap (an element and one inside it do not count),
// a pressable element narrower or lower than kMinTouch, one not wholly on screen.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace eng {

class GameObject;
class Scene;

struct LayoutElement {
  std::string kind;
  std::string name;
  Rect rect;  // reference units
  bool pressable = false;
  const GameObject* object = nullptr;
};

class LayoutDump {
 public:
  static std::vector<LayoutElement> elements(const Scene& scene);
  static std::string line(const LayoutElement& element);
  static std::vector<std::string> lines(const Scene& scene);
};

class LayoutCheck {
 public:
  static constexpr float kMinTouch = 88;
  // Rounding slack, in reference units: edges that touch or meet to within it pass.
  static constexpr float kSlack = 0.5f;

  // One line per fault; empty when a finger can use every pressable element.
  static std::vector<std::string> problems(const std::vector<LayoutElement>& elements, Vec2 screen);
  static std::vector<std::string> problems(const Scene& scene);
};

}  // namespace eng
