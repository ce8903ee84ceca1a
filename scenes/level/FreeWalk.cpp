#include "scenes/level/FreeWalk.h"

#include "director/QuestManager.h"
#include "director/SceneRefs.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "player/LockMouseC.h"
#include "player/TPSCameraC.h"
#include "scenes/level/LevelPowers.h"

namespace scenes::level {

namespace {

void show(const eng::Ref<eng::GameObject>& o, bool shown = true) {
  if (o && o->activeSelf() != shown) o->setActive(shown);
}

}  // namespace

bool FreeWalk::gameComplete() const { return director && director->pastLastQuest(); }

void FreeWalk::update() {
  if (walking_) {
    lockForLook();
    if (eng::GameObject* pupil = director ? director->selectedPlayer() : nullptr)
      LevelPowers::steerFlight(*pupil);
    return;
  }
  if (!gameComplete()) return;
  waited_ += time().deltaTime();
  if (waited_ >= kStartAfter) begin();
}

void FreeWalk::begin() {
  walking_ = true;
  // No row set the variant; the walk plays as its own number (the weapon swap shows
  // the gun's buttons by it).
  director->levelno = director->questId;
  eng::GameObject* pupil = director->selectedPlayer();
  if (!pupil) return;
  if (eng::GameObject* root = director->selectedPlayerRoot()) root->setActive(true);
  openSchool();
  tidyHud();
  placePupil(*pupil);
  show(controls);
  show(director->MainCam);
  if (camera) {
    camera->setEnabled(true);
    camera->setTarget(pupil);
    camera->distance = walkView.distance;
    camera->height = walkView.height;
    camera->angle = walkView.angle;
    camera->yaw = walkView.yaw;
    camera->snap();
  }
  // Dragging over the world turns the pupil, and the camera with them.
  if (look) look->target = pupil->ref();
  LevelPowers::equip(*pupil, director->gameObject(), powerButtons.get());
  // The flight power hides its buttons when it starts; then take-off is offered.
  eng::Ref<eng::GameObject> flier = pupil->ref();
  invoke("offerFlight", kOfferFlight, [flier] {
    if (flier) LevelPowers::offerFlight(*flier);
  });
  greet();
}

// The yard, the school and the grounds around it, with grass underfoot all round.
void FreeWalk::openSchool() const {
  for (const auto* area : {&director->Front, &director->School, &director->OutSide}) show(*area);
  show(ground);
  show(school);
}

// The level's timer and stick placeholder have no part in a walk.
void FreeWalk::tidyHud() const {
  show(director->Joystick, false);
  if (director->TimerText) director->TimerText->gameObject().setActive(false);
}

void FreeWalk::placePupil(eng::GameObject& pupil) const {
  if (auto* anim = pupil.getComponent<eng::Animator>()) anim->setBool("Sit", false);
  if (!start) return;
  // A little above the ground: the motor lets the pupil settle on it.
  pupil.transform().setPosition(start->transform().position() + eng::Vec3{0, 1, 0});
  pupil.transform().setRotation(start->transform().rotation());
}

// In the game-complete notice's place, clear of the controls.
void FreeWalk::greet() {
  eng::GameObject* notice = director->gameOverPanel.get();
  if (!notice) return;
  game::SceneRefs::writeText(notice, kHello);
  notice->setActive(true);
  eng::Ref<eng::GameObject> ref = notice->ref();
  invoke("greeted", kGreeting, [ref] {
    if (ref) ref->setActive(false);
  });
}

// Presses on the on-screen controls never reach the game, so a mouse held and moving
// here is a look over the world.
void FreeWalk::lockForLook() {
  eng::Input& in = engine().service<eng::Input>();
  const bool held = in.getMouseButton(0);
  if (held && !mouseLook_ && in.mouseDelta().length() > 0) {
    eng::GameObject* o = scene().create("MouseLook", &gameObject());
    o->addComponent<game::LockMouseC>();
    mouseLook_ = o->ref();
  }
  if (!held && mouseLook_) {
    scene().destroy(mouseLook_.get());
    mouseLook_ = {};
    in.setCursorLocked(false);
  }
}

void FreeWalk::lateUpdate() {
  if (!walking_ || !director || time().timeScale() <= 0) return;
  show(director->Healthbar);
  show(director->Scorebar);
  // Flat grass, so keeping it under the pupil is ground wherever they go.
  eng::GameObject* pupil = director->selectedPlayer();
  if (ground && pupil) {
    const eng::Vec3 at = pupil->transform().position();
    const eng::Vec3 g = ground->transform().position();
    ground->transform().setPosition({at.x, g.y, at.z});
  }
}

}  // namespace scenes::level
