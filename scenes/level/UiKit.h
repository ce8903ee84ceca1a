#pragma once
// Builders for the level scene's UI: canvases, panels, texts and buttons laid out in
// the 1280x720 reference units of engine/ui, pinned to an anchor point of their
// parent so a layout made for 16:9 stays on screen up to 21:9. A button is named
// after the operation it calls and carries its label in a child text.
// The look comes from the engine's Skin (assets/data/skin.json): a panel with a size
// is an opaque rounded box (a see-through colour asked for is laid over the skin's
// panel colour and made solid; a
// full-screen panel keeps its alpha, as a dimmer over the scene); a button is a
// rounded face with a shadow in its style's colours; a text takes the skin's ink or
// white, whichever reads better on the box behind it, and over no box at all white
// with an ink outline.

#include <functional>
#include <map>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Color.h"
#include "scenes/level/UiLayouts.h"

namespace eng {
class GameObject;
class Scene;
class Skin;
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
  static eng::GameObject* text(eng::GameObject* parent, const std::string& name, const std::string& content,
                               eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size, int fontSize = 28);
  // At least kMinTouch on each side whatever `size` asks for.
  static eng::GameObject* button(eng::GameObject* parent, const std::string& name, const std::string& label,
                                 eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size,
                                 std::function<void()> onClick, const std::string& style = "primary");
  // The same three placed by the layouts table (see UiLayouts).
  using Place = UiLayouts::Place;
  static const Place& layout(const eng::GameObject* inScene, const std::string& screen,
                             const std::string& element);
  static eng::GameObject* panel(eng::GameObject* parent, const std::string& name, const Place& place,
                                eng::Color color);
  static eng::GameObject* text(eng::GameObject* parent, const std::string& name, const std::string& content,
                               const Place& place, int fontSize = 28);
  static eng::GameObject* button(eng::GameObject* parent, const std::string& name, const std::string& label,
                                 const Place& place, std::function<void()> onClick,
                                 const std::string& style = "primary");
  // Gives a button object (its image and caption) a skin button style.
  static void styleButton(eng::GameObject* button, const std::string& style);
  // Gives a panel a skin panel style (face, rounded box, shadow, its texts' colour).
  static void stylePanel(eng::GameObject* panel, const std::string& style);
  // Puts a skin icon on a button: a symbol label ("II", "<") gives way to the icon
  // (its text stays, unseen, for scripts and the bot); a word keeps its place to the
  // right of the icon.
  static void iconOn(eng::GameObject* button, const std::string& icon);
  // An icon picture (a skin icon name) inside a parent, not catching taps.
  static eng::GameObject* icon(eng::GameObject* parent, const std::string& icon, eng::Vec2 anchor,
                               eng::Vec2 position, eng::Vec2 size);
  // The colour behind an object's texts: the nearest box above it in the hierarchy
  // with a mostly opaque image, or nothing when it sits over the 3D view.
  static bool backgroundOf(const eng::GameObject* obj, eng::Color& out);
  // Ink or white, whichever reads better on `background`.
  static eng::Color readableOn(const eng::Skin& skin, eng::Color background);
  // The scene's skin.
  static const eng::Skin& skin(const eng::GameObject* obj);
  // The UI strings table's text for `key`, in the scene of `obj` (assets/data/strings.json).
  static const std::string& say(const eng::GameObject* obj, const std::string& key);
  static const std::string& say(eng::Scene& scene, const std::string& key);
  // The same with each "{name}" place filled.
  static std::string say(eng::Scene& scene, const std::string& key,
                         const std::map<std::string, std::string>& values);
};

}  // namespace scenes::level
