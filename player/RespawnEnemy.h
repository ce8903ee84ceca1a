#pragma once
// Level 10's spawner, on the director's object: whenever a character other than the
// pupil has died (the director's `count`) during level 10, one random enemy of
// `Enemys` appears at a random one of `SpwanPoints`, and the flag is cleared. Outside
// level 10 the flag is left alone.

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class QuestManager;

class RespawnEnemy : public eng::Component {
 public:
  static constexpr int kLevel = 10;

  std::vector<std::string> Enemys;  // templates
  std::vector<eng::Ref<eng::GameObject>> SpwanPoints;
  eng::Ref<QuestManager> director;  // default: the one on this object

  void start() override;
  void update() override;

 private:
  void spawnOne();
};

}  // namespace game
