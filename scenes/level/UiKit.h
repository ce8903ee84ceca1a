#pragma once
// Builders for the level scene's UI: canvases, panels, texts and buttons laid out in
// the 1280x720 reference units of engine/ui, pinned to an anchor point of their
// parent so a layout made for 16:9 stays on screen up to 21:9. A button is named
// after the operation it calls and carries its label in a child text.

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Color.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace scenes::level {

// Anchor points, as fractions of the parent rect (y down).
struct Anchor {
  static constexpr eng::Vec2 TopLeft{0, 0};
  static constexpr eng::Vec2 Top{0.5f, 0};
  static constexpr eng::Vec2 TopRight{1, 0};
  static constexpr eng::Vec2 Left{0, 0.5f};
  static constexpr eng::Vec2 Center{0.5f, 0.5f};
  static constexpr eng::Vec2 Right{1, 0.5f};
  static constexpr eng::Vec2 BottomLeft{0, 1};
  static constexpr eng::Vec2 Bottom{0.5f, 1};
  static constexpr eng::Vec2 BottomRight{1, 1};
};

class UiKit {
 public:
  // Smallest side of anything a finger must hit, in reference units.
  static constexpr float kMinTouch = 88;

  static eng::GameObject* canvas(eng::Scene& scene, const std::string& name, int sortingOrder);
  // A panel with a background image; a full-screen one when `size` is zero.
  static eng::GameObject* panel(eng::GameObject* parent, const std::string& name, eng::Vec2 anchor,
                                eng::Vec2 position, eng::Vec2 size, eng::Color color);
  static eng::GameObject* text(eng::GameObject* parent, const std::string& name,
                               const std::string& content, eng::Vec2 anchor, eng::Vec2 position,
                               eng::Vec2 size, int fontSize = 28);
  // At least kMinTouch on each side whatever `size` asks for.
  static eng::GameObject* button(eng::GameObject* parent, const std::string& name,
                                 const std::string& label, eng::Vec2 anchor, eng::Vec2 position,
                                 eng::Vec2 size, std::function<void()> onClick);
};

}  // namespace scenes::level
