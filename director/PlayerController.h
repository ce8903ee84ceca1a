#pragma once
// What the HUD dialogs read and set on the pupil's input controller: the eat flag,
// the walking tutorial's flag and step counter, and the sleep action of the home.
// The controller implements this beside eng::Component; the dialogs find it by type.

namespace game {

class PlayerController {
 public:
  virtual ~PlayerController() = default;
  bool eats = false;
  bool tutorial = false;
  int tutorialprogress = 0;
  // The pupil stands in the home's trigger (the home pop-up is shown meanwhile).
  bool atHome = false;
  virtual void Sleep() = 0;
};

}  // namespace game
