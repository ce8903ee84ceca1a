#pragma once
// The celebration camera: while the director's `timeDeath` is set it orbits the
// pupil at 100 degrees a second; while `celebrate` is set the orbit camera ("RotCam"
// on the pupil) replaces the main camera and circles at 50 degrees a second; else the
// main camera is shown and the orbit camera hidden.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

namespace game {

class QuestManager;

class VehicleSuccess : public eng::Component {
 public:
  static constexpr float kDeathOrbit = 100, kCelebrateOrbit = 50;  // degrees per second

  eng::Ref<QuestManager> questPrefab;
  eng::Ref<eng::GameObject> RotCam;
  std::vector<eng::Ref<eng::GameObject>> playerList;
  eng::Ref<eng::GameObject> player;
  bool startCelebrateAnim = false;
  double time = 100;
  bool startFollow = true;
  eng::Ref<eng::GameObject> MainCam;
  bool goToArea = true;
  int questRecord = -1;
  bool startAnim = true;

  void update() override;

 private:
  void orbit(float degreesPerSecond);
  eng::Sequence celebrateWait();
};

}  // namespace game
