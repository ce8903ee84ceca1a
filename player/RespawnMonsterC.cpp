/*
 * Picks the spawn point at the start, waits, spawns the enemy there and then removes this object.
 */
#include "player/RespawnMonsterC.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"

namespace game {

void RespawnMonsterC::start() {
  if (dontDestroy) {
    if (eng::GameObject* kept = scene().find(kKeptName)) {
      eng::Transform& t = kept->transform();
      t.setPosition(t.position() + eng::Vec3{0, kLift, 0});
    }
    return;
  }
  std::vector<eng::GameObject*> points = scene().findAllWithTag(pointName);
  if (points.empty()) {
    // With the default delay of 3 this is 4 s, the same moment as on the respawn path.
    scene().destroy(&gameObject(), delay + 1);
    return;
  }
  eng::GameObject* point = points[size_t(random().range(0, int(points.size())))];
  // Passed as a reference, so a point that disappears during the wait is noticed and nothing is
  // spawned.
  startSequence(respawn(point->ref()), "respawn");
}

eng::Sequence RespawnMonsterC::respawn(eng::Ref<eng::GameObject> point) {
  co_await eng::wait(delay);
  if (point && !enemy.empty()) {
    // Both shifts start at 0, so the enemy appears on the positive side of the point.
    const float dx = random().rangeFloat(0, randomPoint);
    const float dz = random().rangeFloat(0, randomPoint);
    eng::GameObject* back = scene().spawn(enemy, point->transform().position() + eng::Vec3{dx, 0, dz});
    if (back) back->setName(enemy);
  }
  scene().destroy(&gameObject(), 1);
}

}  // namespace game
