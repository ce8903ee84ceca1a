#pragma once
// What the director's trigger events need from the pupil's transformation (walking,
// flying, driving) on the same object: leaving the vehicle when the pupil reaches a
// goal. The player's Tranformation implements it beside eng::Component.

namespace game {

class PupilTransformation {
 public:
  virtual ~PupilTransformation() = default;
  virtual void getOutOfVehicle() = 0;
};

}  // namespace game
