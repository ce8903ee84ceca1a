#pragma once
// The level scene's day and night switch: startNight() shows the night set and the
// night camera and hides the day set and the main camera; startDay() does the
// reverse. Any of the objects may be missing; that one switch is then skipped.

#include <vector>

#include "engine/core/Component.h"

namespace game {

class DayNight : public eng::Component {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;

  DayNight() : Cams(3) {}

  ObjectRef Day, Night;
  std::vector<ObjectRef> Cams;
  ObjectRef MainCam, NightCam;
  bool startFlow = true;

  void startNight();
  void startDay();

  bool isNight() const { return night_; }

 private:
  void set(bool night);
  bool night_ = false;
};

}  // namespace game
