#pragma once
// Which pupil is in play, on the director's object: the pupil object, its movement
// joystick and its camera, through which the other components reach the pupil. On
// start it unpauses the game and shows the chosen model. disableComponents hides the
// joystick half a second later (the director's hideGUI); enableComponents leaves the
// controls to the forms and zones.

#include <vector>

#include "director/PupilControls.h"
#include "engine/core/Component.h"

namespace game {

class dogsactive : public eng::Component, public PupilControls {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;

  static constexpr double kHideDelay = 0.5;

  // The pupil object in play (read through germanshepherds()).
  ObjectRef pupil;
  ObjectRef joysticks;
  ObjectRef cams;
  std::vector<ObjectRef> models;
  ObjectRef Model;

  void start() override;

  eng::GameObject* getActivePlayer() const { return pupil.get(); }
  eng::GameObject* getActiveJoystick() const { return joysticks.get(); }
  eng::GameObject* getActiveCamera() const { return cams.get(); }
  eng::GameObject* germanshepherds() const override { return pupil.get(); }

  void ModelsOff();
  void disableComponents() override;
  void enableComponents() override {}

 private:
  eng::Sequence hideJoystick();
};

}  // namespace game
