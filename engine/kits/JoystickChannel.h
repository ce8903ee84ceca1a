#pragma once
// The touch-gesture kit's joystick events for one scene (scene.system<JoystickChannel>()):
// every movement joystick publishes a move event (its name and axis values, -1..1)
// each frame it is off centre, and one move-end event the frame it returns to the
// centre. Listeners given an owner run only while it is active and enabled.

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/input/ListenerList.h"

namespace eng {

class JoystickChannel : public SceneSystem {
 public:
  using MoveFn = std::function<void(const std::string&, Vec2)>;
  using EndFn = std::function<void(const std::string&)>;

  explicit JoystickChannel(Scene&) {}

  ListenerId onMove(MoveFn fn, Component* owner = nullptr);
  ListenerId onMoveEnd(EndFn fn, Component* owner = nullptr);
  // False when the id is unknown.
  bool remove(ListenerId id);

  // Publishing side (the joysticks).
  void move(const std::string& name, Vec2 value);
  void moveEnd(const std::string& name);

 private:
  ListenerId nextId_ = 1;
  ListenerList<const std::string&, Vec2> moves_;
  ListenerList<const std::string&> ends_;
};

}  // namespace eng
