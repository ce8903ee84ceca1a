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
// Its text check lays each shown text out as the window draws it (wrapped, shrunk to
// fit its box) and names a text that overflows its box, shrinks below kMinReadable,
// leaves the screen, or whose letters run into another text's or into a control it
// does not belong to; a text under an opaque box drawn above it is not seen and not
// checked.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextLayout.h"

namespace eng {

class GameObject;
class Scene;
class Text;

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

// How the text check lays a text out with the font: as the window's text cache
// does, in whole pixels of the reference size.
struct TextMetrics {
  std::function<TextFit(const std::string& text, int pixelSize, int maxWidth, int maxHeight, bool bold)> fit;
  std::function<float(const std::string& line, int pixelSize, bool bold)> width;
  std::function<float(int pixelSize, bool bold)> lineHeight;
};

class LayoutCheck {
 public:
  static constexpr float kMinTouch = 88;
  // Rounding slack, in reference units: edges that touch or meet to within it pass.
  static constexpr float kSlack = 0.5f;

  // One line per fault; empty when a finger can use every pressable element.
  static std::vector<std::string> problems(const std::vector<LayoutElement>& elements, Vec2 screen);
  static std::vector<std::string> problems(const Scene& scene);

  // The smallest size, in reference units, a text may shrink to and still be read
  // (1/50 of the 720-high reference screen); a text asked at less keeps its size.
  static constexpr int kMinReadable = 14;
  // Where a shown text's letters are drawn, in reference units.
  static Rect inkRect(const Text& text, Rect box, const TextFit& laid, const TextMetrics& metrics);
  // One line per text fault; empty when every shown text can be read whole.
  static std::vector<std::string> textProblems(const Scene& scene, const TextMetrics& metrics);
};

}  // namespace eng
