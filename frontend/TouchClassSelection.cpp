/*
 * Turns a tap into one scene action: update picks the screen point, tapAt finds the object hit,
 * and the object's tag chooses tapDoor or tapBoard. The door counter lasts between taps, and both
 * handlers reach the cutscene through cut().
 */
#include "frontend/TouchClassSelection.h"

#include "cutscenes/ClassSelectionCutScene.h"
#include "cutscenes/WaypointMover.h"
#include "director/SceneRefs.h"
#include "engine/anim/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UiSystem.h"

namespace game {

using R = SceneRefs;

void TouchClassSelection::update() {
  eng::Input& input = engine().service<eng::Input>();
  // Touch is tested first, and the else keeps a touch that also reports as a mouse press from
  // counting as two taps in one frame.
  if (input.touchCount() == 1 && input.getTouch(0).phase == eng::TouchPhase::Began)
    tapAt(input.getTouch(0).position);
  else if (input.getMouseButtonDown(0))
    tapAt(input.mousePosition());
}

void TouchClassSelection::tapAt(eng::Vec2 screen) {
  if (auto* ui = engine().findService<eng::UiSystem>(); ui && ui->pointerOverUi(screen)) return;
  eng::Camera* cam = eng::Camera::main(scene());
  if (!cam) return;
  // Triggers are not things to tap: the pupil's waypoints stand between the camera and
  // the door, and would catch the ray first.
  auto hit = scene().system<eng::PhysicsWorld>().raycast(cam->screenPointToRay(screen),
                                                         eng::PhysicsWorld::kMaxRayDistance, eng::kAllLayers,
                                                         eng::QueryTriggers::Ignore);
  if (!hit || !hit->gameObject) return;
  eng::GameObject& obj = *hit->gameObject;
  if (obj.compareTag("Door"))
    tapDoor(obj);
  else if (obj.compareTag("LevelSelection"))
    tapBoard();
}

void TouchClassSelection::tapDoor(eng::GameObject& door) {
  if (door.name() != "MainDoor") return;
  ++MainDoor;
  // The animator is enabled from the first tap on, while the hint and the walk wait for the
  // second.
  if (auto* anim = door.getComponent<eng::Animator>()) anim->setEnabled(true);
  if (MainDoor < 2) return;
  // Without its tag the door no longer leads tapAt here, so the walk is started once.
  door.setTag("Untagged");
  ClassSelectionCutScene* c = cut();
  if (c) {
    R::setShown(c->DoorInstruction, false);
    if (c->Hero)
      if (auto* walker = c->Hero->getComponent<WaypointMover>()) walker->moving = true;
    if (c->HeroAnim)
      if (auto* anim = c->HeroAnim->getComponent<eng::Animator>()) anim->setBool("run", true);
  }
  log().write("ok");
}

void TouchClassSelection::tapBoard() {
  if (ClassSelectionCutScene* c = cut()) R::setShown(c->ClassInstruction, false);
  R::setShown(ClassSelectionPanel, true);
}

ClassSelectionCutScene* TouchClassSelection::cut() const {
  // The assigned reference wins; otherwise the scene is searched on each call. The result may be
  // null, so callers test it.
  if (cutscene) return cutscene.get();
  return scene().findObjectOfType<ClassSelectionCutScene>();
}

}  // namespace game
