/*
 * Fills in whichever references were left unset at start, then waits for one particular object to
 * enter the volume and hands it over to the hero.
 */
#include "player/HealthBarFill.h"

#include "director/QuestManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/kits/AiFollow.h"

namespace game {

void HealthBarFill::start() {
  if (!director)
    if (auto* qm = scene().findObjectOfType<QuestManager>()) director = qm->ref<QuestManager>();
  if (!Hero)
    if (eng::GameObject* tagged = scene().findWithTag("Player")) Hero = tagged->ref();
}

void HealthBarFill::onTriggerEnter(eng::GameObject& other) {
  if (other.name() != kFriendName) return;
  log().write("ok");
  // The target is set before the AI is enabled, so it does not begin following without one.
  if (auto* follow = other.getComponent<eng::AiFollow>()) {
    follow->setTarget(Hero.get());
    follow->setEnabled(true);
  }
  if (eng::GameObject* marker = other.findChild("MapMarker")) marker->setActive(false);
  // Her arrival is reported through targetKilled, though nothing here destroys her.
  if (director) director->targetKilled(&other);
}

}  // namespace game
