/*
 * Turns the object toward its target on each update; a destination replaces any target set before
 * start.
 */
#include "director/arrow.h"

#include "engine/core/GameObject.h"

namespace game {

void arrow::setTarget(eng::GameObject* t) { target = t ? t->ref() : nullptr; }

void arrow::start() {
  if (destination) target = destination;
}

void arrow::update() {
  if (eng::GameObject* t = target.get()) transform().lookAt(t->transform().position());
}

}  // namespace game
