/*
 * Each frame casts rays from the main camera through the pointer: against the prop layers on a
 * fresh press, then against the ground layers to place whatever is held. moTransform carries the
 * grab from frame to frame, and the marker and Drop button follow it. DropMoveableObject ends the
 * grab and gives the body back to physics.
 */
#include "activities/ClickMoveDropScript06.h"

#include "activities/Pointer.h"
#include "director/SceneRefs.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace game {

namespace {
using R = SceneRefs;
}

void ClickMoveDropScript06::start() {
  R::setShown(mousePosMarker, false);
  R::setShown(dropControl, false);
}

// Looks straight down from the held prop for the object beneath it. A ray that hits nothing leaves
// the previous ground in place.
void ClickMoveDropScript06::findGround() {
  eng::GameObject* grabbed = moTransform.get();
  if (!grabbed) return;
  groundHit = scene().system<eng::PhysicsWorld>().raycast(grabbed->transform().position(), {0, -1, 0},
                                                          eng::PhysicsWorld::kMaxRayDistance, WhatIsGround);
  if (groundHit && groundHit->gameObject) ground = groundHit->gameObject->ref();
}

void ClickMoveDropScript06::update() {
  eng::Camera* cam = eng::Camera::main(scene());
  if (!cam) return;
  const Pointer p = Pointer::read(engine().findService<eng::Input>());
  moRay = cam->screenPointToRay(p.position);
  auto& physics = scene().system<eng::PhysicsWorld>();
  // One finger (or the mouse) just down: grab the prop under it.
  if (p.phase == Pointer::Phase::Began && p.touches <= 1) {
    moHit = physics.raycast(moRay, eng::PhysicsWorld::kMaxRayDistance, WhatIsMoveableObject);
    if (moHit && moHit->gameObject) {
      moTransform = moHit->gameObject->ref();
      // A kinematic body ignores gravity and forces, which would otherwise fight the position set
      // below.
      if (auto* body = moHit->gameObject->getComponent<eng::Rigidbody>()) body->isKinematic = true;
    }
    // Runs after a press that missed every prop too: moTransform is then unchanged, so a held prop
    // stays held.
    findGround();
  }
  moveabaleObjectGrabbed = bool(moTransform);
  R::setShown(mousePosMarker, moveabaleObjectGrabbed);
  R::setShown(dropControl, moveabaleObjectGrabbed);
  if (!moveabaleObjectGrabbed) return;
  mousePosHit = physics.raycast(moRay, eng::PhysicsWorld::kMaxRayDistance, WhatIsGround);
  // With no ground under the pointer the prop and marker stay where they were last put.
  if (!mousePosHit) return;
  const eng::Vec3 h = mousePosHit->point;
  // A hit at x 5 over a ground object at x 2 gives 3; without a ground object the world point is
  // kept.
  mousePosRelativeToGround = ground ? h - ground->transform().position() : h;
  moTransform->transform().setPosition(h + eng::Vec3{0, moYOffsetFromGround, 0});
  if (eng::GameObject* m = mousePosMarker.get())
    m->transform().setPosition(h + eng::Vec3{0, mousePosYOffsetFromGround, 0});
}

void ClickMoveDropScript06::DropMoveableObject() {
  if (eng::GameObject* o = moTransform.get())
    if (auto* body = o->getComponent<eng::Rigidbody>()) body->isKinematic = false;
  moTransform = {};
  ground = {};
  moveabaleObjectGrabbed = false;
  R::setShown(mousePosMarker, false);
  R::setShown(dropControl, false);
}

}  // namespace game
