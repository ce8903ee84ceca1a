#pragma once
// The pupil's controls companion on the director's object (walk and fly forms): the
// director switches them with the HUD and asks which pupil object is in play.

namespace eng {
class GameObject;
}

namespace game {

class PupilControls {
 public:
  virtual ~PupilControls() = default;
  virtual void disableComponents() = 0;
  virtual void enableComponents() = 0;
  // The pupil object in play (the running and swimming set-ups live on it); may be null.
  virtual eng::GameObject* germanshepherds() const = 0;
};

}  // namespace game
