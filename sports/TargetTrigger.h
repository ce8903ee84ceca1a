#pragma once
// A target board's trigger volume: a projectile named `detectObject` ("Arrow" or
// "pellet") entering it is a hit — the rig's counter goes up, the director counts one
// target of the projectile's name, a hit effect appears and the hit sound plays. Any
// other object scores nothing. The projectile is neither stopped nor removed here.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "sports/Prefab.h"

namespace eng {
class AudioSource;
}

namespace game {

class FPSSports;
class QuestManager;

class TargetTrigger : public eng::Component {
 public:
  eng::Ref<QuestManager> QuestM;
  eng::Ref<FPSSports> FPS;
  std::string detectObject;
  Prefab particle;
  std::string sound;  // clip
  eng::Ref<eng::AudioSource> soundSource;

  void start() override;
  void onTriggerEnter(eng::GameObject& other) override;
};

}  // namespace game
