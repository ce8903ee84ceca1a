#pragma once
// The pupil's forms, on the director's object: walking (the pupil with its joystick,
// camera and walking controls), the flying form of the chosen pupil (its own object,
// camera and controls, 10 units above the pupil) and seated in a vehicle (a driving
// camera follows the vehicle). flySetting and walkSetting take effect 0.2 s after the
// call; sitInVehicle and getOutOfVehicle at once. Getting out puts the pupil 6 units
// along world x and 1 along world z from the vehicle, at its own height.

#include <vector>

#include "director/PupilTransformation.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Canvas;
}

namespace game {

class dogsactive;
class QuestManager;

class Tranformation : public eng::Component, public PupilTransformation {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;

  static constexpr double kFormDelay = 0.2;
  static constexpr float kFlyHeight = 10;
  static constexpr eng::Vec3 kExitOffset{6, 0, 1};
  static constexpr const char* kNoPointer = "Tranformation: the vehicle has no Pointer child";

  ObjectRef Fly, Walk, Drive, WalkFromDrive;
  eng::Ref<eng::Canvas> flyingCtrlCanvas;
  bool flying = false;
  ObjectRef MainControl;
  ObjectRef rccCanvas;
  ObjectRef drivingCam;
  std::vector<ObjectRef> flyingRobo;
  std::vector<ObjectRef> Cameras;
  ObjectRef particle;
  ObjectRef vehicle;
  ObjectRef arrow;
  bool driving = false;

  void start() override;

  void flySetting();
  void walkSetting();
  void sitInVehicle();
  void getOutOfVehicle() override;
  void showDriveButton(eng::GameObject* v);
  void hideDriveButton();
  void RotCamSwitch();
  void freeze();
  void unFreeze();
  void spawnWalkerAtPoint(eng::Vec3 pos);
  void brake() {}
  void weaponSwitch() {}

 private:
  eng::Sequence toFlying();
  eng::Sequence toWalking();
  eng::Sequence celebrate();
  void showWalker(bool on);
  void setFlyingControls(bool on);
  void constrain(uint32_t constraints);
  eng::GameObject* flyer() const;
  eng::GameObject* activePupil() const;
  dogsactive* pupils() const;
  QuestManager* director() const;
  bool lastQuest() const;
};

}  // namespace game
