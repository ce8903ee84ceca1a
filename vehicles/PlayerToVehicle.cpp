/*
 * Turns trigger contacts into references and buttons. Entering a car, key or statue stores the
 * object and shows its button; leaving hides the button but keeps the reference. EnterExitVehicle
 * acts on these references when a button is pressed and sets Keyb, which holdsKey reads back to
 * choose between the locker's button and its text.
 */
#include "vehicles/PlayerToVehicle.h"

#include "director/PlayerSelection.h"
#include "director/QuestManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "vehicles/EnterExitVehicle.h"

namespace game {

namespace {

void show(const eng::Ref<eng::GameObject>& o, bool on) {
  if (eng::GameObject* g = o.get()) g->setActive(on);
}

}  // namespace

int PlayerToVehicle::pupil() const { return engine().service<PlayerSelection>().count; }

bool PlayerToVehicle::holdsKey() const {
  const EnterExitVehicle* e = Player ? Player->getComponent<EnterExitVehicle>() : nullptr;
  return e && e->Keyb;
}

void PlayerToVehicle::start() {
  if (!QuestM)
    if (auto* qm = scene().findObjectOfType<QuestManager>()) QuestM = qm->ref<QuestManager>();
  // Start hides the buttons whatever the scene had, so they wait for a contact or for
  // EnterExitVehicle.
  for (const ObjectRef* b : {&EnterVehicle, &ExitVehicle, &KeyButton, &Handbutton, &Hand2Button})
    show(*b, false);
  show(LockerText, false);
  for (auto& a : Axe) show(a, false);
  for (auto& k : Keyinhand) show(k, false);
  levelno = QuestM ? QuestM->questId : 0;
  const int n = pupil();
  // The axe belongs to levels 3 and 7 and is picked by player number; without a director the level
  // is 0 and none is shown.
  if ((levelno == 3 || levelno == 7) && n >= 0 && n < int(Axe.size())) show(Axe[size_t(n)], true);
}

void PlayerToVehicle::onTriggerEnter(eng::GameObject& other) {
  if (other.compareTag("Vehicle")) {
    show(EnterVehicle, true);
    Vehicle = other.ref();
    VehicleName = other.name();
  } else if (other.compareTag("Key")) {
    show(Handbutton, true);
    Key = other.ref();
  } else if (other.compareTag("Locker")) {
    if (holdsKey()) {
      Lock = other.ref();
      show(KeyButton, true);
    } else {
      show(LockerText, true);
    }
  } else if (other.compareTag("Enemy")) {
    // Once KeepTimming is off, touching an enemy has no effect.
    if (QuestM && QuestM->KeepTimming) QuestM->GameOver();
  } else if (other.compareTag("Target")) {
    if (QuestM) QuestM->targetKilled(&other);
    scene().destroy(&other);
  } else if (other.compareTag("Statue")) {
    Statue = other.ref();
    show(Hand2Button, true);
  } else if (other.compareTag("Particle")) {
    other.setActive(false);
  }
}

void PlayerToVehicle::onTriggerExit(eng::GameObject& other) {
  if (other.compareTag("Vehicle")) {
    // Vehicle stays set, because EnterExitVehicle::ExitVehicle still needs the car to place the
    // hero and stop the driving.
    show(EnterVehicle, false);
  } else if (other.compareTag("Key")) {
    show(Handbutton, false);
  } else if (other.compareTag("Locker")) {
    show(holdsKey() ? KeyButton : LockerText, false);
  } else if (other.compareTag("Statue")) {
    show(Hand2Button, false);
  }
}

}  // namespace game
