/*
 * Each frame update() copies the director's time, resolves the pupil and its orbit camera, then
 * lets timeDeath and celebrate choose the cameras. orbit() serves both flags and does nothing
 * until player and RotCam are known.
 */
#include "vehicles/VehicleSuccess.h"

#include "director/QuestManager.h"
#include "engine/core/GameObject.h"

namespace game {

void VehicleSuccess::orbit(float degreesPerSecond) {
  if (!RotCam || !player) return;
  const eng::Vec3 centre = player->transform().position();
  RotCam->transform().lookAt(centre);
  // The qualified call is needed because the member `time` hides the inherited function. At 50
  // degrees a second a 0.02 s frame turns 1 degree.
  RotCam->transform().rotateAround(centre, eng::Vec3::up(),
                                   degreesPerSecond * eng::Component::time().deltaTime());
}

eng::Sequence VehicleSuccess::celebrateWait() { co_await eng::wait(3); }

void VehicleSuccess::update() {
  QuestManager* qm = questPrefab.get();
  if (!qm) return;
  time = qm->getTime();
  if (startFollow) {
    // There is no early exit, so the last active entry in the list wins.
    for (auto& p : playerList)
      if (p && p->activeSelf()) player = p;
    if (player)
      if (eng::GameObject* cam = player->findDescendant("RotCam")) RotCam = cam->ref();
    // Cleared even when nobody was found; the search repeats only if the flag is raised again.
    startFollow = false;
  }
  if (qm->timeDeath) {
    if (RotCam) RotCam->setActive(true);
    orbit(kDeathOrbit);
  }
  if (!qm->celebrate) {
    if (MainCam) MainCam->setActive(true);
    if (RotCam) RotCam->setActive(false);
    return;
  }
  if (RotCam) RotCam->setActive(true);
  if (MainCam) MainCam->setActive(false);
  orbit(kCelebrateOrbit);
  if (startCelebrateAnim) {
    startSequence(celebrateWait(), "celebrate");
    startCelebrateAnim = false;
  }
}

}  // namespace game
