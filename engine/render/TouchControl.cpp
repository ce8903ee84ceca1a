/*
 * Turns pointer positions on one on-screen control into joystick or button input. The router asks
 * shown and hitRect whether a press lands here, then calls press, drag and release in that order.
 * These keep held_ and stick_ up to date and pass the state to the Input service through send.
 */
#include "engine/render/TouchControl.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputBindings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuery.h"

namespace eng {

// A control with a zone counts as visible when the engine has no Input service to ask.
bool TouchControl::shown() const {
  if (!isActiveAndEnabled() || !UiQuery::isVisible(gameObject())) return false;
  if (zone < 0) return true;
  const Input* input = engine().findService<Input>();
  return !input || input->zoneVisible(zone);
}

Rect TouchControl::drawRect() const { return RectTransform::screenRectOf(gameObject()); }

// At a scale factor of 1, a control drawn 60 x 120 gets a hit area of 88 x 120 about the same
// centre.
Rect TouchControl::hitRect() const {
  Rect r = drawRect();
  float minPixels = kMinTouchSize * Canvas::scaleFactor(engine());
  Vec2 c = r.center();
  float w = std::max(r.width, minPixels), h = std::max(r.height, minPixels);
  return {c.x - w / 2, c.y - h / 2, w, h};
}

// Screen y grows downward, hence the flipped sign. With a radius of 120, a finger 60 right of and
// 60 above the centre gives (0.5, 0.5); one 240 to the right gives (2, 0), cut back to length 1.
// The radius is at least 1, so an empty rect doesn't divide by zero.
Vec2 TouchControl::stickAt(Vec2 screen) const {
  Rect r = drawRect();
  float radius = std::max(1.0f, std::min(r.width, r.height) / 2);
  Vec2 d = (screen - r.center()) / radius;
  Vec2 v{d.x, -d.y};
  float len = v.length();
  return len > 1 ? v / len : v;
}

void TouchControl::send(bool down, Vec2 value) const {
  Input& in = engine().service<Input>();
  if (kind == TouchControlKind::Joystick)
    in.setJoystick(input, value);
  else
    in.setVirtualButton(input, down);
}

void TouchControl::press(Vec2 screen) {
  held_ = true;
  stick_ = kind == TouchControlKind::Joystick ? stickAt(screen) : Vec2{};
  send(true, stick_);
}

void TouchControl::drag(Vec2 screen) {
  // A button ignores movement and stays down while the finger slides off it.
  if (!held_ || kind != TouchControlKind::Joystick) return;
  stick_ = stickAt(screen);
  send(true, stick_);
}

void TouchControl::release() {
  // The router and onDisable can both end the same press; the second call stops here.
  if (!held_) return;
  held_ = false;
  stick_ = {};
  send(false, {});
}

GameObject* TouchControl::addStandardControls(Scene& scene, GameObject* canvasObject) {
  scene.beginBuild();
  GameObject* root = scene.create("TouchControls", canvasObject);
  root->addComponent<RectTransform>()->stretch();
  struct Layout {
    const char* name;
    TouchControlKind kind;
    std::string_view input;
    const char* label;
    int zone;
    Vec2 anchor, position, size;
  };
  const Layout layouts[] = {
      {"MovementJoystick",
       TouchControlKind::Joystick,
       kMovementJoystick,
       "",
       0,
       {0, 1},
       {50, -40},
       {240, 240}},
      {"JumpButton", TouchControlKind::Button, "Jump", "Jump", 1, {1, 1}, {-50, -40}, {150, 150}},
      {"FireButton", TouchControlKind::Button, "Fire1", "Fire", 2, {1, 1}, {-230, -60}, {120, 120}},
  };
  for (const Layout& s : layouts) {
    GameObject* obj = scene.create(s.name, root);
    obj->addComponent<RectTransform>()->place(s.anchor, s.position, s.size);
    obj->addComponent<TouchControl>(s.kind, std::string(s.input), s.zone, s.label);
  }
  scene.endBuild();
  return root;
}

}  // namespace eng
