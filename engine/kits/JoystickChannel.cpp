/*
 * Passes joystick events to two listener lists. Both take ids from one counter, so an id belongs
 * to a single list and remove can simply try one after the other.
 */
#include "engine/kits/JoystickChannel.h"

namespace eng {

ListenerId JoystickChannel::onMove(MoveFn fn, Component* owner) {
  const ListenerId id = nextId_++;
  moves_.add(id, std::move(fn), owner);
  return id;
}

ListenerId JoystickChannel::onMoveEnd(EndFn fn, Component* owner) {
  const ListenerId id = nextId_++;
  ends_.add(id, std::move(fn), owner);
  return id;
}

bool JoystickChannel::remove(ListenerId id) { return moves_.remove(id) || ends_.remove(id); }

void JoystickChannel::move(const std::string& name, Vec2 value) { moves_.fire(name, value); }

void JoystickChannel::moveEnd(const std::string& name) { ends_.fire(name); }

}  // namespace eng
