#pragma once
// The UI service: routes this frame's pointer presses to UI elements (frame hook
// priority 10, right after the input snapshot) and answers what the screen shows.
//
// Routing works as on a phone engine's event system. The mouse's left button and
// every touch are pointers. A press lands on the topmost raycast target under it
// (see UiQuery.h); if that belongs to an interactable button, toggle, slider or
// scroll bar, the element is pressed. A button clicks when the same pointer is
// released over that same button; releasing elsewhere, or a cancelled touch, does not
// click. Sliders and scroll bars follow the pointer while it drags.
//
// Visibility, order and hit tests are UiQuery's; the line format of dump() is
// UiDump's.

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class Button;
class GameObject;
class Input;
class RectTransform;
class Scene;
class Selectable;
class Text;

class UiSystem : public FrameHook {
 public:
  static constexpr int kHookPriority = 10;

  explicit UiSystem(Engine& engine);
  UiSystem(const UiSystem&) = delete;
  // Leaves the engine's frame hooks.
  ~UiSystem() override;
  UiSystem& operator=(const UiSystem&) = delete;

  // A press and release at once at a screen point of the active scene, as a quick
  // tap there would do: clicks the button, flips the toggle, sets the slider.
  // Returns the element operated, or null when the tap would operate nothing.
  Selectable* clickAt(Vec2 screen);
  // Some visible UI catches presses at this point (3D taps should ignore it).
  bool pointerOverUi(Vec2 screen) const;

  // The first visible button on an object of this name, in hierarchy order.
  static Button* findButton(const Scene& scene, std::string_view name);
  // The centre of an element's rect, in screen pixels.
  static Vec2 screenCenter(const RectTransform& rt);
  static bool isVisible(const GameObject& obj);
  static std::vector<std::string> dump(const Scene& scene);
  // Enabled texts on visible objects, in hierarchy order.
  static std::vector<Text*> visibleTexts(const Scene& scene);
  // Buttons on visible objects, interactable or not, in hierarchy order.
  static std::vector<Button*> visibleButtons(const Scene& scene);

  // Frame hook.
  void beginFrame() override;

 private:
  using PointerKey = std::pair<bool, int>;  // (is mouse, finger id)

  void routeMouse();
  void routeTouches();
  void press(PointerKey key, Vec2 screen);
  void drag(PointerKey key, Vec2 screen);
  void release(PointerKey key, Vec2 screen);
  void cancel(PointerKey key);

  Engine& engine_;
  Input& input_;
  std::map<PointerKey, Ref<Selectable>> held_;
};

}  // namespace eng
