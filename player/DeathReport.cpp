/*
 * Hooks the status component's death callback on awake and passes each death to the quest manager,
 * which is looked up at the moment of death. With no manager in the scene the death goes
 * unreported.
 */
#include "player/DeathReport.h"

#include "director/QuestManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/kits/CharacterStatus.h"

namespace game {

void DeathReport::awake() {
  auto* status = getComponent<eng::CharacterStatus>();
  if (!status || subscribed_) return;
  // Keeps a repeated awake from adding a second listener, which would report one death twice.
  subscribed_ = true;
  status->onDeath([this](eng::CharacterStatus& s) { died(s); }, this);
}

void DeathReport::died(eng::CharacterStatus& status) {
  auto* qm = scene().findObjectOfType<QuestManager>();
  if (!qm) return;
  eng::GameObject& body = status.gameObject();
  // The pupil's model carries the status while its rig root carries the tag.
  const bool pupil = body.compareTag("Player") || (body.parent() && body.parent()->compareTag("Player"));
  if (pupil) {
    qm->GameOver();
    return;
  }
  qm->targetKilled(&body);
  qm->count = true;
}

void DeathReport::revive() {
  if (auto* status = getComponent<eng::CharacterStatus>()) status->revive();
}

}  // namespace game
