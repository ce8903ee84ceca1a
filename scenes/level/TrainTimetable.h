#pragma once
// Sends a train down the line beyond the track every `every` seconds, from this
// object's placement: the train drives itself (TrainMoving) and is gone 15 s later
// (DestroyMovingObject), long past the end of the view.

#include <string>

#include "engine/core/Component.h"

namespace scenes::level {

class TrainTimetable : public eng::Component {
 public:
  std::string trainTemplate;
  double every = 20;
  double firstAfter = 2;

  void start() override;
};

}  // namespace scenes::level
