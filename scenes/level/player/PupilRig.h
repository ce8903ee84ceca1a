#pragma once
// Builds the pupil rig of the level scene on the four pupils the level scene made
// (the director's `playerList` roots and their `players` models): on each model the
// character controller, motor, status, attack trigger, animation driver, input
// controller, sprint, walking animation, chest aim and death report, with a
// "Particle" child; beside each model its movement joystick; on the director the
// active-pupil record (dogsactive) and the forms (Tranformation) with the flying
// forms ("Particle", "Arrow", "CamRot"), their cameras and the driving camera; the
// mounts (playerTransform); and the on-screen walking controls on the HUD canvas
// (joystick, Jump, sprint, form and mount buttons, in the touch-control zones).
// Call after the pupils, the HUD and the cameras exist.

#include <string>

namespace scenes::level {

class LevelBuild;

class PupilRig {
 public:
  // Input name of the on-screen movement joystick every pupil's joystick reads.
  static constexpr const char* kJoystick = "Move_Turn_Joystick1";
  static constexpr const char* kControls = "PupilControls";

  static void build(LevelBuild& b);

 private:
  static void buildPupil(LevelBuild& b, int index);
  static void buildControls(LevelBuild& b);
  static void buildForms(LevelBuild& b);
  static void buildMounts(LevelBuild& b);
};

}  // namespace scenes::level
