/*
 * Turns the crank from the bike's speed each frame and runs stunts as sequences that push the bike
 * body between waits. start() finds the bike, the rider and the input record by object name, and
 * the links that stay empty are skipped where they are used. stuntIsOn and inStunt are shared by
 * the flips and the hold, so each sequence must lower what it raised.
 */
#include "vehicles/padel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "vehicles/ScondBike.h"
#include "vehicles/bike_logic.h"
#include "vehicles/controlHub.h"
#include "vehicles/ikbike.h"

namespace game {

void padel::start() {
  if (eng::GameObject* s = scene().find(controlHub::kObjectName)) {
    ctrlHub = s->ref();
    if (auto* h = s->getComponent<controlHub>()) outsideControls = h->ref<controlHub>();
  }
  if (eng::GameObject* b = scene().find(ScondBike::kObjectName)) {
    if (auto* bike = b->getComponent<ScondBike>()) linkToBike = bike->ref<ScondBike>();
    // A body assigned beforehand is kept.
    if (!stuntBike)
      if (auto* rb = b->getComponent<eng::Rigidbody>()) stuntBike = rb->ref<eng::Rigidbody>();
  }
  if (eng::GameObject* r = scene().find(kRiderName))
    if (auto* rider = r->getComponent<bike_logic>()) linkToRider = rider->ref<bike_logic>();
}

float padel::speed() const { return linkToBike ? linkToBike->bikeSpeed : 0; }

void padel::turnCrank(float degrees) {
  transform().rotate(eng::Vec3::right(), degrees, eng::Space::Self);
  if (pedalRight) pedalRight->transform().rotate(eng::Vec3::right(), degrees, eng::Space::Self);
  if (pedalLeft) pedalLeft->transform().rotate(eng::Vec3::right(), -degrees, eng::Space::Self);
}

void padel::update() {
  const ikbike* racer = player12 ? player12->getComponent<ikbike>() : nullptr;
  if (racer && racer->moving) {
    EnergyWaste();
  } else {
    // At 20 km/h this is 5 degrees per call.
    turnCrank(speed() * 0.25f);
    energy = kFullEnergy;
    if (CoM) {
      eng::Vec3 p = CoM->transform().localPosition();
      // The x part of a unit quaternion lies within -1..1, so its absolute value over 25 less 0.02
      // keeps the marker between -0.02 and 0.02.
      p.x = std::fabs(transform().localRotation().x) / 25 - 0.02f;
      CoM->transform().setLocalPosition(p);
    }
  }
  if (veloMan && outsideControls) {
    eng::Vec3 p = veloMan->transform().localPosition();
    // Full steering moves the rider 0.1 units sideways.
    p.x = outsideControls->Horizontal / 10;
    veloMan->transform().setLocalPosition(p);
  }
}

// The reserve adds to the turn. At 20 km/h a full 100 gives (20 + 90) x 0.25 = 27.5 degrees, and a
// nearly empty one about 2.5. At 0.1 per call it lasts about 1000 calls, after which the crank
// stands still until update() refills it outside the race.
void padel::EnergyWaste() {
  if (energy <= 0) return;
  turnCrank((speed() - (10 - energy)) * 0.25f);
  energy -= 0.1f;
}

// ---- stunts ----

eng::Vec3 padel::crankRight() const { return transform().right(); }

void padel::play(const char* stunt) {
  if (bike_logic* rider = linkToRider.get()) rider->PlayA(stunt);
}

// Raises both flags but never lowers them; the calling sequence must do so at its end. The
// centre-of-mass marker goes to local height 0 for the flip.
void padel::flipFlagsOn() {
  stuntIsOn = true;
  inStunt = true;
  if (CoM) {
    eng::Vec3 p = CoM->transform().localPosition();
    p.y = 0;
    CoM->transform().setLocalPosition(p);
  }
}

void padel::StuntBunnyHope() { startSequence(bunnyHop(), "stunt"); }
void padel::StuntBunnyShiftRight() { startSequence(shiftRight(), "stunt"); }
void padel::StuntBackFlip360() { startSequence(backFlip(), "stunt"); }
void padel::StuntTurnLeft180() { startSequence(turn180(), "stunt"); }
void padel::StuntManual() { play("manual"); }
void padel::StuntHoldForOneSecond() { startSequence(holdOneSecond(), "hold"); }

void padel::runStunt(const std::string& name) {
  if (name == "BunnyHop")
    StuntBunnyHope();
  else if (name == "ShiftRight")
    StuntBunnyShiftRight();
  else if (name == "BackFlip")
    StuntBackFlip360();
  else if (name == "Turn180")
    StuntTurnLeft180();
  else if (name == "Manual")
    StuntManual();
  else if (name == "Hold")
    StuntHoldForOneSecond();
}

eng::Sequence padel::bunnyHop() {
  play("bannyhope");
  if (auto* rb = stuntBike.get()) rb->addForce(eng::Vec3::up() * 40000);
  co_await eng::wait(0.1);
  // The body is fetched again after each wait because it may have gone in the meantime. This
  // torque pitches the bike one way and the one 0.2 s later turns it back.
  if (auto* rb = stuntBike.get()) rb->addTorque(crankRight() * -14000);
  co_await eng::wait(0.2);
  if (auto* rb = stuntBike.get()) rb->addTorque(crankRight() * 20000);
}

// After the lift, the torques and the sideways push use the body's own axes, so the shift follows
// the bike's heading. The last yaw torque opposes the earlier one.
eng::Sequence padel::shiftRight() {
  play("bannyhope");
  if (auto* rb = stuntBike.get()) rb->addForce(eng::Vec3::up() * 45000);
  co_await eng::wait(0.1);
  if (auto* rb = stuntBike.get()) rb->addRelativeTorque(eng::Vec3::right() * -4000);
  co_await eng::wait(0.1);
  if (auto* rb = stuntBike.get()) rb->addRelativeTorque(eng::Vec3::up() * 1000);
  co_await eng::wait(0.1);
  if (auto* rb = stuntBike.get()) rb->addRelativeForce(eng::Vec3::right() * 24000);
  co_await eng::wait(0.2);
  if (auto* rb = stuntBike.get()) rb->addRelativeTorque(eng::Vec3::up() * -3000);
}

// Eleven pushes, 0.1 s apart, then 0.7 s to land: the flags stay up for about 1.7 s. The axis is
// read anew for each push because the crank turns with the bike.
eng::Sequence padel::backFlip() {
  play("backflip360");
  flipFlagsOn();
  for (int i = 0; i < 11; ++i) {
    if (auto* rb = stuntBike.get()) rb->addTorque(crankRight() * -2500000);
    co_await eng::wait(i < 10 ? 0.1 : 0.7);
  }
  inStunt = false;
  stuntIsOn = false;
}

// Six pushes over 0.5 s plus the 0.7 s tail keep the flags up for about 1.2 s.
eng::Sequence padel::turn180() {
  play("rightflip180");
  flipFlagsOn();
  for (int i = 0; i < 6; ++i) {
    if (auto* rb = stuntBike.get()) rb->addRelativeTorque(eng::Vec3::up() * 10000);
    co_await eng::wait(i < 5 ? 0.1 : 0.7);
  }
  inStunt = false;
  stuntIsOn = false;
}

eng::Sequence padel::holdOneSecond() {
  stuntIsOn = true;
  co_await eng::wait(0.5);
  // A flip may have begun during the wait; it then owns stuntIsOn and lowers it itself.
  if (!inStunt) stuntIsOn = false;
}

}  // namespace game
