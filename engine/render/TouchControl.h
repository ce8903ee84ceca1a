#pragma once
// One on-screen control of the touch-controls kit, placed by the RectTransform on
// its object (under a canvas, so it scales and anchors like the rest of the HUD):
//   Joystick  a circle; dragging inside it sets the joystick named `input` to the
//             finger's offset from the centre over the radius (+x right, +y up),
//             and releasing it returns the stick to the centre;
//   Button    holds the virtual button named `input` while pressed.
// A control is shown while its object is visible UI and its controller zone is
// visible in Input (zone -1: no zone, always). Its hit area is its rect grown to
// at least kMinTouchSize reference units each way, about the same centre, so a
// finger can always hit it. The window routes pointers through TouchControlRouter.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Color.h"
#include "engine/ui/Rect.h"

namespace eng {

class GameObject;
class Scene;

enum class TouchControlKind { Joystick, Button };

class TouchControl : public Component {
 public:
  static constexpr float kMinTouchSize = 88;  // reference units

  TouchControl() = default;
  TouchControl(TouchControlKind k, std::string inputName, int zoneIndex, std::string text = {})
      : kind(k), input(std::move(inputName)), label(std::move(text)), zone(zoneIndex) {}

  TouchControlKind kind = TouchControlKind::Button;
  std::string input;
  std::string label;
  int zone = -1;
  Color color{1, 1, 1, 0.55f};

  bool shown() const;
  // Screen pixels.
  Rect drawRect() const;
  Rect hitRect() const;
  bool held() const { return held_; }
  // Where the joystick's knob sits, -1..1 each way (+y up); zero when not held.
  Vec2 stick() const { return stick_; }

  // Pointer routing (screen pixels), called by the router.
  void press(Vec2 screen);
  void drag(Vec2 screen);
  void release();
  // Switched off or destroyed while held: let go, so nothing stays pressed.
  void onDisable() override { release(); }

  // The joystick on the left and "Jump" and "Fire1" buttons on the right, in zones
  // 0, 1 and 2, under a new "TouchControls" object that fills `canvasObject`.
  static GameObject* addStandardControls(Scene& scene, GameObject* canvasObject);

 private:
  Vec2 stickAt(Vec2 screen) const;
  void send(bool down, Vec2 value) const;

  bool held_ = false;
  Vec2 stick_{};
};

}  // namespace eng
