/*
 * Runs a slow-motion finishing attack spread over many frames. showTargets arms it, and update
 * then passes taps to tryTarget, which stores the prey, swaps the cameras and sets rotate. While
 * rotate is on, each frame circles the camera and moves the pupil closer, until lungeStep starts
 * the bite sequence. That sequence kills the prey and restores the view, interface and time scale.
 */
#include "player/FuriousAttack.h"

#include "director/QuestManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/kits/CharacterStatus.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"

namespace game {

namespace {

void show(const eng::Ref<eng::GameObject>& o, bool shown) {
  if (o) o->setActive(shown);
}

}  // namespace

void FuriousAttack::start() {
  if (!questM)
    if (auto* qm = scene().findObjectOfType<QuestManager>()) questM = qm->ref<QuestManager>();
}

// Runs once per startFollow request. If several pupils are active the last one wins, and MainCam
// comes from the same index in Cams, so both lists must share one order. With none active, the
// earlier pupil is kept.
void FuriousAttack::pickPupil() {
  startFollow = false;
  for (size_t i = 0; i < players.size(); ++i)
    if (players[i] && players[i]->activeInHierarchy()) {
      player = players[i];
      if (i < Cams.size()) MainCam = Cams[i];
    }
  if (player)
    if (eng::GameObject* cam = player->findDescendant("ActionCamera")) ActionCamera = cam->ref();
}

void FuriousAttack::markTargets(bool shown) const {
  for (const auto& e : Enemies)
    if (e)
      if (eng::GameObject* mark = e->findChild("target")) mark->setActive(shown);
}

void FuriousAttack::showTargets() {
  // The list is rebuilt each time, so enemies spawned since the last call get their marks too.
  Enemies.clear();
  for (eng::GameObject* o : scene().findAllWithTag("Enemy")) Enemies.push_back(o->ref());
  engine().service<eng::Input>().setCursorLocked(false);
  markTargets(true);
  enableAttack = true;
}

// A touch that began this frame goes before the mouse; at is written only when the result is true.
bool FuriousAttack::tapped(eng::Vec2& at) const {
  const eng::Input& in = engine().service<eng::Input>();
  for (const eng::Touch& t : in.touches())
    if (t.phase == eng::TouchPhase::Began) {
      at = t.position;
      return true;
    }
  if (!in.getMouseButtonDown(0)) return false;
  at = in.mousePosition();
  return true;
}

void FuriousAttack::tryTarget(eng::Vec2 at) {
  eng::Camera* cam = eng::Camera::main(scene());
  if (!cam) return;
  auto hit = scene().system<eng::PhysicsWorld>().raycast(cam->screenPointToRay(at));
  // A tap that hits something else changes nothing and leaves the attack armed, so the player can
  // tap again.
  if (!hit || !hit->gameObject || !hit->gameObject->compareTag("Enemy")) return;
  log().write(hit->gameObject->name());
  PreyObject = hit->gameObject->ref();
  rotate = true;
  show(ActionCamera, true);
  show(MainCam, false);
  if (questM) questM->hideGUI();
  markTargets(false);
  time().setTimeScale(kSlowMotion);
  play(running);
  // Disarmed until showTargets is called again, so a tap during the lunge cannot change the prey.
  enableAttack = false;
}

void FuriousAttack::play(const std::string& state) const {
  if (!mainModel || state.empty()) return;
  if (auto* a = mainModel->getComponent<eng::Animator>(); a && a->hasState(state)) a->play(state);
}

void FuriousAttack::setView(float fov) const {
  if (ActionCamera)
    if (auto* cam = ActionCamera->getComponent<eng::Camera>()) cam->fieldOfView = fov;
}

void FuriousAttack::orbit() {
  if (!ActionCamera || !mainModel) return;
  const eng::Vec3 centre = mainModel->transform().position();
  ActionCamera->transform().lookAt(centre);
  // The angle uses scaled game time, so the slow motion affects the orbit as well.
  ActionCamera->transform().rotateAround(centre, eng::Vec3::up(), kOrbitSpeed * float(time().deltaTime()));
}

void FuriousAttack::lungeStep() {
  eng::GameObject* pupil = player ? player.get() : &gameObject();
  const eng::Vec3 from = pupil->transform().position();
  // A prey that is gone leaves nothing to run to: the bite goes ahead where the pupil is.
  eng::Vec3 d = PreyObject ? PreyObject->transform().position() - from : eng::Vec3{};
  // Only the distance along the ground counts, so a difference in height neither tilts the pupil
  // nor keeps it out of reach.
  d.y = 0;
  const float distance = d.length();
  if (distance > kReach) {
    run = true;
    pupil->transform().lookAt(from + d);
    // Dividing by the distance gives d unit length, so the speed is the same however far away the
    // prey is.
    const eng::Vec3 step = d * (kLungeSpeed * float(time().deltaTime()) / distance);
    if (auto* cc = pupil->getComponent<eng::CharacterController>())
      cc->move(step);
    else
      pupil->transform().setPosition(from + step);
  } else if (run && !biting_) {
    setView(kBiteView);
    // Clearing run stops the next frames from starting another bite; if the prey leaves reach and
    // sets run again, biting_ still blocks it.
    run = false;
    startSequence(bite(), "bite");
  }
}

void FuriousAttack::update() {
  if (startFollow) pickPupil();
  eng::Vec2 at;
  if (enableAttack && tapped(at)) tryTarget(at);
  if (!rotate) return;
  orbit();
  lungeStep();
}

eng::Sequence FuriousAttack::bite() {
  biting_ = true;
  play(attack);
  co_await eng::wait(kBiteGap);
  play(attack);
  co_await eng::wait(kBiteEnd);
  // Left on through both waits, so the camera keeps circling during the two bites.
  rotate = false;
  show(ActionCamera, false);
  setView(kNormalView);
  time().setTimeScale(1);
  // The prey may have vanished during the waits; the view and time scale are restored either way.
  if (PreyObject)
    if (auto* status = PreyObject->getComponent<eng::CharacterStatus>()) status->Death();
  if (questM) questM->showGUI();
  show(MainCam, true);
  biting_ = false;
  // Ready to bite at once next time (see the header).
  run = true;
  // The picture has its own sequence, so the attack is already finished while it is on screen.
  startSequence(showBite(), "biteImage");
}

eng::Sequence FuriousAttack::showBite() {
  show(biteImage, true);
  co_await eng::wait(kBiteShown);
  show(biteImage, false);
}

}  // namespace game
