/*
 * Carries out the button presses that switch between walking and driving and that take the key,
 * open the locker and take the statue. The objects come from inReach, which the trigger reactions
 * fill. EnterVehicle and ExitVehicle are a pair: controls, map, camera, marker and the car's
 * driving flag change in both, so a change to one usually needs its counterpart in the other.
 */
#include "vehicles/EnterExitVehicle.h"

#include "director/QuestManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/kits/FollowCamera.h"
#include "vehicles/CarDriver.h"
#include "vehicles/MiniMap.h"
#include "vehicles/PlayerToVehicle.h"

namespace game {

namespace {

void show(const eng::Ref<eng::GameObject>& o, bool on) {
  if (eng::GameObject* g = o.get()) g->setActive(on);
}

}  // namespace

void EnterExitVehicle::followWithCamera(eng::GameObject* target, float distance, float height) {
  auto* follow = MainCam ? MainCam->getComponent<eng::FollowCamera>() : nullptr;
  if (!follow) return;
  follow->setTarget(target);
  follow->distance = distance;
  follow->height = height;
}

void EnterExitVehicle::followOnMap(eng::GameObject* target) {
  // The member MiniMap hides the class of the same name here, so the type needs its namespace.
  if (auto* map = MiniMap ? MiniMap->getComponent<game::MiniMap>() : nullptr)
    map->followed = target ? target->ref() : nullptr;
}

void EnterExitVehicle::drive(eng::GameObject* car, bool on) {
  if (auto* driver = car ? car->getComponent<CarDriver>() : nullptr) driver->driving = on;
}

void EnterExitVehicle::pickupSound() {
  if (PickupSound) PickupSound->playOneShot(PickupSound->clip(), 1);
}

void EnterExitVehicle::EnterVehicle() {
  eng::GameObject* car = inReach ? inReach->Vehicle.get() : nullptr;
  // Leaving before the first change keeps the hero visible and walking when there is no car.
  if (!car) return;
  PlayerinVehicle = true;
  show(Joystick, false);
  show(RccCanvas, true);
  followOnMap(car);
  show(Hero, false);
  MiniMap::setMarker(MiniMap::markerOf(car), false);
  // The names must match exactly; other cars light no bays.
  if (car->name() == "Hybrid_1A" || car->name() == "PickUp_2A")
    for (const ObjectRef* bay : {&Park, &Park2, &Park3})
      if (*bay) MiniMap::setMarker(MiniMap::markerOf(bay->get()), true);
  followWithCamera(car, kCarCameraDistance, kCarCameraHeight);
  show(EnterVehicleButton, false);
  // The way out must be offered once inside.
  show(ExitVehicleButton, true);
  drive(car, true);
}

void EnterExitVehicle::ExitVehicle() {
  // A missing car does not stop the way out: the hero and walking controls still return, and just
  // the steps that need the car are skipped.
  eng::GameObject* car = inReach ? inReach->Vehicle.get() : nullptr;
  PlayerinVehicle = false;
  show(RccCanvas, false);
  show(Joystick, true);
  followOnMap(Hero.get());
  show(Hero, true);
  if (car) {
    MiniMap::setMarker(MiniMap::markerOf(car), true);
    // The offset is along world axes, not the car's: a car at (10, 0, 5) puts the hero at (17, 1,
    // 5) whatever its heading.
    if (Hero) Hero->transform().setPosition(car->transform().position() + eng::Vec3{7, 1, 0});
    drive(car, false);
  }
  followWithCamera(Hero.get(), kFootCameraDistance, kFootCameraHeight);
  show(ExitVehicleButton, false);
}

void EnterExitVehicle::KeyButton() {
  pickupSound();
  if (inReach) show(inReach->KeyButton, false);
  eng::GameObject* locker = inReach ? inReach->Lock.get() : nullptr;
  log().write(locker ? locker->name() : std::string("Null"));
  if (QuestM && locker) QuestM->targetKilled(locker);
}

void EnterExitVehicle::HandButton() {
  pickupSound();
  if (!inReach) return;
  const int n = inReach->pupil();
  // A player number outside the list shows no key in the hand, but the key still counts as held.
  if (n >= 0 && n < int(inReach->Keyinhand.size())) show(inReach->Keyinhand[size_t(n)], true);
  show(inReach->Key, false);
  show(inReach->Handbutton, false);
  Keyb = true;
}

void EnterExitVehicle::Hand2Button() {
  pickupSound();
  if (!inReach) return;
  if (eng::GameObject* statue = inReach->Statue.get()) {
    if (QuestM) QuestM->targetKilled(statue);
    scene().destroy(statue);
  }
  show(inReach->Hand2Button, false);
}

}  // namespace game
