#pragma once
// A fall zone that ends whatever falls in. An "Enemy" falls (its model's "Fall"), is
// counted by the director as a finished target, leaves its remains (FallBack) and is
// removed. The pupil ("Player") fails the level: controls off, the main camera back
// from the aiming camera in view 3, the pupil's upper-body layer and chest aim off,
// its model falling ("Fall1"), and the director's GameOver. `Fallsound` plays once
// either way.

#include <string>

#include "engine/core/Component.h"

namespace eng {
class Animator;
}

namespace game {

class QuestManager;

class DestroyTarget : public eng::Component {
 public:
  static constexpr int kFallView = 3;

  eng::Ref<QuestManager> QuestM;  // default: found on start
  eng::Ref<eng::GameObject> MainCam, TpsCamera;
  eng::Ref<eng::Animator> anim;
  std::string Fallsound;

  void start() override;
  void onTriggerEnter(eng::GameObject& other) override;

 private:
  void enemyFell(eng::GameObject& enemy);
  void pupilFell(eng::GameObject& pupil);
  void playFall();
};

}  // namespace game
