/*
 * Spawns the train template on a repeating timer at this object's position and rotation, skipping
 * turns when the scene lacks it.
 */
#include "scenes/level/TrainTimetable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace scenes::level {

void TrainTimetable::start() {
  invokeRepeating("train", firstAfter, every, [this] {
    if (scene().hasTemplate(trainTemplate))
      scene().spawn(trainTemplate, transform().position(), transform().rotation());
  });
}

}  // namespace scenes::level
