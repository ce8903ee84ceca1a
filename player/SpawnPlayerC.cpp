/*
 * Takes one of two paths, depending on whether the scene already holds a tagged pupil: move it and
 * drop surplus cameras, or spawn one and hand it to the enemies.
 */
#include "player/SpawnPlayerC.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/kits/AiFollow.h"
#include "engine/kits/AttackTrigger.h"
#include "engine/kits/CharacterStatus.h"

namespace game {

void SpawnPlayerC::start() {
  if (eng::GameObject* pupil = scene().findWithTag("Player"))
    placeExisting(*pupil);
  else
    spawnNew();
}

void SpawnPlayerC::placeExisting(eng::GameObject& pupil) {
  auto* status = pupil.getComponentInChildren<eng::CharacterStatus>(true);
  // An empty name, or one that no object bears, leaves the pupil where it stands; the camera step
  // still follows.
  if (status && !status->spawnPointName.empty())
    if (eng::GameObject* spot = scene().find(status->spawnPointName)) {
      pupil.transform().setPosition(spot->transform().position());
      pupil.transform().setRotation(spot->transform().rotation());
    }
  auto* trigger = pupil.getComponentInChildren<eng::AttackTrigger>(true);
  eng::GameObject* own = trigger ? trigger->mainCam.get() : nullptr;
  // With no camera of its own to compare against, the loop below would destroy all the main
  // cameras.
  if (!own) return;
  for (eng::GameObject* cam : scene().findAllWithTag("MainCamera"))
    if (cam != own) scene().destroy(cam);
}

void SpawnPlayerC::spawnNew() {
  // Checked first, so a missing template leaves the camera reference, the cursor flag and the
  // enemies' targets untouched.
  if (!scene().hasTemplate(player)) {
    log().write("SpawnPlayerC: no template named \"" + player + "\"");
    return;
  }
  eng::GameObject* pupil = scene().spawn(player, transform().position(), transform().rotation());
  if (eng::GameObject* cam = scene().findWithTag("MainCamera")) mainCam = cam->ref();
  cursorLocked = true;
  for (eng::GameObject* enemy : scene().findAllWithTag("Enemy"))
    if (auto* ai = enemy->getComponent<eng::AiFollow>()) ai->setTarget(pupil);
}

}  // namespace game
