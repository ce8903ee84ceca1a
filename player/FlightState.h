#pragma once
// What the mount layout needs of the pupil's flying power: whether it is flying now.
// The flying power implements it beside eng::Component on the pupil.

namespace game {

class FlightState {
 public:
  virtual ~FlightState() = default;
  virtual bool Flying() const = 0;
};

}  // namespace game
