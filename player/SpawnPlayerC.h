#pragma once
// Places the pupil when a scene starts. With a pupil (tagged "Player") already in the
// scene, it goes to the spawn point its status names (when the scene has one) and,
// when it brings its own main camera, the scene's other main cameras are removed.
// Without one, a copy of the `player` template is spawned here, the cursor is held
// by the game, and every object tagged "Enemy" that can follow takes the new pupil
// as its target.

#include <string>

#include "engine/core/Component.h"

namespace game {

class SpawnPlayerC : public eng::Component {
 public:
  std::string player = "Player";
  eng::Ref<eng::GameObject> mainCam;
  bool cursorLocked = false;

  void start() override;

 private:
  void placeExisting(eng::GameObject& pupil);
  void spawnNew();
};

}  // namespace game
