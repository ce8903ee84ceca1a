/*
 * Turns requests for taps, clicks, keys and holds into calls on the engine's input service. Taps
 * and key taps send their press at once and queue a release stamped with the current frame, which
 * beginFrame() delivers in a later frame. Clicks and object taps first work out a screen point and
 * then share tapScreen(). Requests passed to the input service raise a counter, which lets a
 * caller tell whether anything was touched.
 */
#include "app/VirtualPlayer.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace app {

VirtualPlayer::VirtualPlayer(eng::Engine& engine) : engine_(engine) {
  engine_.service<eng::Input>();
  engine_.service<eng::UiSystem>();
}

void VirtualPlayer::beginFrame() {
  eng::Input& input = engine_.service<eng::Input>();
  const uint64_t frame = engine_.time().frameCount();
  // Moves the due releases to the back and keeps their order. A tap made in frame 7 stays queued
  // while the count is 7 and is let go at 8, so the press lasts through one input snapshot.
  auto due = std::stable_partition(releases_.begin(), releases_.end(),
                                   [&](const Release& r) { return r.frame >= frame; });
  for (auto it = due; it != releases_.end(); ++it) {
    // An empty key marks the entry as a pointer release.
    if (!it->key.empty()) {
      input.keyEvent(it->key, false);
    } else {
      input.pointerUp(it->pointerId, it->at, it->mouse ? eng::PointerKind::Mouse : eng::PointerKind::Touch);
    }
  }
  releases_.erase(due, releases_.end());
}

void VirtualPlayer::tapScreen(eng::Vec2 screen, bool mouse) {
  ++actions_;
  // The mouse is pointer 0, while touches take 100, 101 and so on, so overlapping touches keep
  // separate ids and each release matches its own press.
  int id = mouse ? 0 : nextTouchId_++;
  engine_.service<eng::Input>().pointerDown(id, screen,
                                            mouse ? eng::PointerKind::Mouse : eng::PointerKind::Touch);
  releases_.push_back({engine_.time().frameCount(), mouse, id, screen, {}});
}

void VirtualPlayer::tapReference(eng::Vec2 reference) {
  tapScreen(eng::Canvas::referenceToScreen(engine_, reference), false);
}

bool VirtualPlayer::clickButton(const std::string& name) {
  // A button without a RectTransform has no centre to click, so it counts as not found.
  eng::Button* b = eng::UiSystem::findButton(engine_.scene(), name);
  eng::RectTransform* rt = b ? b->gameObject().getComponent<eng::RectTransform>() : nullptr;
  if (!rt) return false;
  // A real click at the centre: whatever lies on top there takes it.
  tapScreen(eng::UiSystem::screenCenter(*rt), true);
  return true;
}

bool VirtualPlayer::tapObject(const std::string& name, std::string& why) {
  eng::GameObject* obj = engine_.scene().find(name);
  if (!obj) {
    why = "no object '" + name + "' in the scene";
    return false;
  }
  eng::Camera* cam = eng::Camera::main(engine_.scene());
  if (!cam) {
    why = "no main camera to see '" + name + "'";
    return false;
  }
  eng::Vec3 p = cam->worldToScreenPoint(obj->transform().position());
  // Depth at or below zero means the point is not in front of the camera, and its x and y would
  // not be a usable place to touch.
  if (p.z <= 0) {
    why = "'" + name + "' is behind the camera";
    return false;
  }
  tapScreen({p.x, p.y}, false);
  return true;
}

void VirtualPlayer::keyDown(const std::string& key) {
  ++actions_;
  engine_.service<eng::Input>().keyEvent(key, true);
}

void VirtualPlayer::keyUp(const std::string& key) {
  ++actions_;
  engine_.service<eng::Input>().keyEvent(key, false);
}

void VirtualPlayer::keyTap(const std::string& key) {
  // keyDown() counts the action, so a key tap adds one, and its later release adds none.
  keyDown(key);
  releases_.push_back({engine_.time().frameCount(), false, 0, {}, key});
}

// No release is queued here: the duration goes to the input service with the request.
void VirtualPlayer::holdButton(const std::string& name, double seconds) {
  ++actions_;
  engine_.service<eng::Input>().holdVirtualButton(name, seconds);
}

void VirtualPlayer::joystick(const std::string& name, eng::Vec2 value, double seconds) {
  ++actions_;
  engine_.service<eng::Input>().setJoystick(name, value, seconds);
}

}  // namespace app
