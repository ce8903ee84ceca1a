/*
 * Forwards zone changes and button reads to the engine's Input service. The component holds no
 * state of its own, so all controllers on one engine share the same zones and buttons, and the
 * static forms give the same answers as the members.
 */
#include "engine/kits/TouchController.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace eng {

void TouchController::setZone(int index, bool visible) { setZone(engine(), index, visible); }

bool TouchController::zoneShown(int index) const { return engine().service<Input>().zoneVisible(index); }

bool TouchController::getButton(std::string_view name) const { return button(engine(), name); }

bool TouchController::getButtonDown(std::string_view name) const {
  return engine().service<Input>().getButtonDown(name);
}

bool TouchController::button(Engine& engine, std::string_view name) {
  return engine.service<Input>().getButton(name);
}

void TouchController::setZone(Engine& engine, int index, bool visible) {
  engine.service<Input>().setZoneVisible(index, visible);
}

}  // namespace eng
