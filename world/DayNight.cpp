/*
 * Both public calls go through set, which records the state for isNight and switches the objects
 * in opposite pairs, so repeating a call is harmless.
 */
#include "world/DayNight.h"

#include "engine/core/GameObject.h"

namespace game {

namespace {
void shown(const DayNight::ObjectRef& o, bool on) {
  if (o) o->setActive(on);
}
}  // namespace

void DayNight::startNight() { set(true); }

void DayNight::startDay() { set(false); }

void DayNight::set(bool night) {
  night_ = night;
  shown(Night, night);
  shown(NightCam, night);
  shown(Day, !night);
  shown(MainCam, !night);
}

}  // namespace game
