/*
 * Polls the director's flag each frame and answers it with one spawn. As it is a flag and not a
 * tally, several deaths between two updates bring one enemy.
 */
#include "player/RespawnEnemy.h"

#include "director/QuestManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"

namespace game {

void RespawnEnemy::start() {
  if (director) return;
  if (auto* qm = getComponent<QuestManager>()) director = qm->ref<QuestManager>();
}

void RespawnEnemy::update() {
  if (!director || director->levelno != kLevel || !director->count) return;
  spawnOne();
  // Cleared even if nothing could be spawned, so the request is not carried over.
  director->count = false;
}

void RespawnEnemy::spawnOne() {
  std::vector<eng::GameObject*> points;
  for (const auto& p : SpwanPoints)
    if (p) points.push_back(p.get());
  if (Enemys.empty() || points.empty()) return;
  const std::string& enemy = Enemys[size_t(random().range(0, int(Enemys.size())))];
  const eng::Transform& at = points[size_t(random().range(0, int(points.size())))]->transform();
  scene().spawn(enemy, at.position(), at.rotation());
}

}  // namespace game
