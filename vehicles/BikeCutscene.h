#pragma once
// The short ride that ends a bicycle level: when the bike (tagged "Bike") rides into
// this volume, the played bike gives way to the level's ride model with the chosen
// pupil on it, riding on along the level's waypoints with the camera following; the
// HUD stays hidden, and 5 s later the success sound plays and the success box shows.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
class GameObject;
}  // namespace eng

namespace game {

class QuestManager;
class QuestProgress;

class BikeCutscene : public eng::Component {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;
  struct Playeronbike {
    std::vector<ObjectRef> playeronbikea;  // by selected player number
  };
  static constexpr double kRideSeconds = 5;
  static constexpr float kCameraDistance = 15;

  eng::Ref<QuestManager> Qm;
  ObjectRef Hero, Player;
  std::vector<ObjectRef> Levelsmodels, Waypoint;  // by level number
  ObjectRef MainCam;
  bool controlsoff = false;
  ObjectRef Joystick, PlayerCfpp, Singlefire, Multiplefire, Canvas, Pause, info, MiniMap;
  eng::Ref<QuestProgress> questProgress;
  eng::Ref<eng::AudioSource> successSound;
  int Level = 0;
  std::vector<Playeronbike> Playeron;  // by level number

  void start() override;
  void update() override;
  void onTriggerEnter(eng::GameObject& other) override;
  void success();

 private:
  static eng::GameObject* at(const std::vector<ObjectRef>& list, int i);
};

}  // namespace game
