#pragma once
// A travelling shot: StartCutscene(quest, time) shows this camera's object, puts it
// on the pose of scene[quest].initialPoint, slides it along its own right direction
// by `speed` per second for `time` − 0.5 s, and hides the object 1 s after it stops.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class CutsceneManager : public eng::Component {
 public:
  struct Scenes {
    eng::Ref<eng::GameObject> actor;
    eng::Ref<eng::GameObject> initialPoint;
  };

  bool started = false;
  int questNo = 0;
  float speed = 0;
  std::vector<Scenes> scene;

  void StartCutscene(int quest, float time);
  void update() override;

 private:
  eng::Sequence travel(double seconds);
};

}  // namespace game
