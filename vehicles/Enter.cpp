/*
 * Picks a ground kind from the director's level number, then lays matching strips on a repeating
 * timer and destroys strips that enter the trigger. The kind is the index into Skyboxes, Terrain
 * and PlanePrefab alike, so the three lists must keep the enum's order.
 */
#include "vehicles/Enter.h"

#include "director/QuestManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

int Enter::groundKind(int level) {
  switch (level) {
    case 0:
    case 2:
    case 6: return Jungle;
    case 1:
    case 9: return Snow;
    case 3:
    case 7: return Desert;
    case 4:
    case 5:
    case 8: return Water;
    default: return None;
  }
}

void Enter::start() {
  for (auto& t : Terrain)
    if (t) t->setActive(false);
  if (!QuestM)
    if (auto* qm = scene().findObjectOfType<QuestManager>()) QuestM = qm->ref<QuestManager>();
  // Without a director, -1 gives None: the terrains stay hidden, the skies are left alone and no
  // timer starts.
  kind = groundKind(QuestM ? QuestM->questId : -1);
  if (kind == None) return;
  const auto k = size_t(kind);
  for (size_t i = 0; i < Skyboxes.size(); ++i)
    if (Skyboxes[i]) Skyboxes[i]->setActive(i == k);
  if (k < Terrain.size() && Terrain[k]) Terrain[k]->setActive(true);
  if (kind == Snow && SnowParticles) SnowParticles->setActive(true);
  invokeRepeating("strip", kStripEvery, kStripEvery, [this] { layStrip(); });
}

void Enter::layStrip() {
  const auto k = size_t(kind);
  // A list too short for the kind lays nothing.
  if (k >= PlanePrefab.size() || !scene().hasTemplate(PlanePrefab[k])) return;
  eng::Vec3 at = transform().position();
  if (kind == Water) at.y -= kWaterDrop;
  scene().spawn(PlanePrefab[k], at, transform().rotation());
}

void Enter::onTriggerEnter(eng::GameObject& other) {
  if (other.compareTag("Plane")) scene().destroy(&other);
}

}  // namespace game
