#pragma once
// The pupil's buttons for cars and pick-ups: getting into the car in reach (the car
// controls replace the walking joystick, the camera and minimap follow the car, the
// parking markers light up for the cars that park) and out again beside it; taking
// the key, opening the locker with it, and taking the statue.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
class GameObject;
}  // namespace eng

namespace game {

class PlayerToVehicle;
class QuestManager;

class EnterExitVehicle : public eng::Component {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;
  static constexpr float kCarCameraDistance = 11, kCarCameraHeight = 3;
  static constexpr float kFootCameraDistance = 7, kFootCameraHeight = 3.5f;

  ObjectRef Hero;
  ObjectRef MainCam;
  ObjectRef EnterVehicleButton, ExitVehicleButton;
  ObjectRef MiniMap;
  ObjectRef Park, Park2, Park3;
  bool Keyb = false;
  ObjectRef Joystick;
  ObjectRef RccCanvas;
  bool PlayerinVehicle = false;
  eng::Ref<QuestManager> QuestM;
  eng::Ref<eng::AudioSource> PickupSound;
  // The pupil's trigger reactions, which know the car, key, locker and statue in reach.
  eng::Ref<PlayerToVehicle> inReach;

  void EnterVehicle();
  void ExitVehicle();
  void KeyButton();
  void HandButton();
  void Hand2Button();

 private:
  void followWithCamera(eng::GameObject* target, float distance, float height);
  void followOnMap(eng::GameObject* target);
  void drive(eng::GameObject* car, bool on);
  void pickupSound();
};

}  // namespace game
