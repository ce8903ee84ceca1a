#pragma once
// A trigger volume that takes the pupil to another scene: a collider tagged "Player"
// entering it gets `spawnPointName` written into its status (its spawn point name),
// then `teleportToMap` loads. ChangeMap() only loads the scene. The new scene's
// SpawnPlayerC puts the pupil on that spawn point.

#include <string>

#include "engine/core/Component.h"

namespace game {

class TeleporterC : public eng::Component {
 public:
  std::string teleportToMap = "Level1";
  std::string spawnPointName = "PlayerSpawn1";

  void onTriggerEnter(eng::GameObject& other) override;
  void ChangeMap();
};

}  // namespace game
