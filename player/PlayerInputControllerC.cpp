/*
 * Feeds the jump button to the motor each frame and turns trigger contacts into calls on the
 * director and the goal components. start fills the references that were left empty, and they are
 * checked again where they are used. The jump lock-out and the sleep run as timed sequences beside
 * update, and the lock-out shares `Fireball` and `alwJump` with it.
 */
#include "player/PlayerInputControllerC.h"

#include "director/CollectionQuest.h"
#include "director/PointsAndDestinations.h"
#include "director/PrefKeys.h"
#include "director/QuestManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/kits/AttackTrigger.h"
#include "engine/kits/CharacterMotor.h"
#include "engine/kits/CharacterStatus.h"
#include "engine/kits/TouchController.h"
#include "engine/physics/BoxCollider.h"
#include "player/CharacterIK.h"
#include "player/Tranformation.h"
#include "world/DayNight.h"

namespace game {

template <class T>
void PlayerInputControllerC::find(eng::Ref<T>& into) {
  // A reference already set is kept, and a search that finds nothing leaves it empty.
  if (!into)
    if (T* found = scene().findObjectOfType<T>()) into = found->template ref<T>();
}

void PlayerInputControllerC::start() {
  eats = false;
  // The constructor sets this to true, so it reads true until start has run.
  tutorial = false;
  find(questM);
  find(daynight);
  find(colQuest);
  find(pointAndDest);
  if (!motor)
    if (auto* m = getComponent<eng::CharacterMotor>()) motor = m->ref<eng::CharacterMotor>();
  stamina = maxStamina;
  if (HomePopUp) HomePopUp->setActive(false);
}

eng::AttackTrigger* PlayerInputControllerC::trigger() const { return getComponent<eng::AttackTrigger>(); }

void PlayerInputControllerC::update() {
  auto* status = getComponent<eng::CharacterStatus>();
  if (status && status->freeze) {
    if (motor) motor->inputMoveDirection = {};
    return;
  }
  if (eng::Component::time().timeScale() == 0) return;
  const bool jump = eng::TouchController::button(engine(), "Jump");
  eng::AttackTrigger* at = trigger();
  // Once the sequence has lowered `Fireball` and raised `alwJump`, holding the button starts no
  // second lock-out.
  if (jump && at && at->Fireball && !alwJump) {
    log().write("ok");
    if (player)
      if (auto* anim = player->getComponent<eng::Animator>()) anim->play(kJumpState);
    startSequence(jumpLockOut(), "jumpLockOut");
  }
  // The motor gets the button during the lock-out too; the test above governs only the animation
  // and the lock.
  if (motor) motor->inputJump = jump;
}

void PlayerInputControllerC::switchIK(bool on) {
  if (player)
    if (auto* ik = player->getComponent<CharacterIK>()) ik->setEnabled(on);
}

eng::Sequence PlayerInputControllerC::jumpLockOut() {
  eng::AttackTrigger* at = trigger();
  if (at) at->Fireball = false;
  if (at && at->ShootingMode) switchIK(false);
  alwJump = true;
  co_await eng::wait(kJumpLockOut);
  // Fetched again because the component may have gone during the wait.
  at = trigger();
  if (at && at->ShootingMode) switchIK(true);
  if (at) at->Fireball = true;
  alwJump = false;
}

void PlayerInputControllerC::setAtHome(bool on) {
  showHomePopUp = on;
  atHome = on;
}

// Goes through the director's selected player rather than this object, and gives null without a
// director or a selection.
eng::CharacterStatus* PlayerInputControllerC::pupilStatus() const {
  QuestManager* qm = questM.get();
  eng::GameObject* pupil = qm ? qm->selectedPlayer() : nullptr;
  return pupil ? pupil->getComponentInChildren<eng::CharacterStatus>(true) : nullptr;
}

void PlayerInputControllerC::onTriggerEnter(eng::GameObject& other) { contact(other); }

// Every rule is checked, in this order; one object may match several.
void PlayerInputControllerC::contact(eng::GameObject& other) {
  QuestManager* qm = questM.get();
  const std::string& name = other.name();
  if (name == "HomeCollider") setAtHome(true);
  if (name == "Trigger2" && qm) qm->disableArrow();
  if (name == "WaterCollide") {
    // With no director the water drowns rather than rescues, but drown then finds no status and
    // does nothing.
    if (qm && qm->pastLastQuest())
      backToBank(other);
    else
      drown();
  }
  if (name == "Meat" || name == "Meat(Clone)") pickUp(other);
  if (other.compareTag("Trigger")) {
    other.setActive(false);
    if (pointAndDest) pointAndDest->Action();
  }
  if (name == "WalkToFly" && qm)
    if (auto* forms = qm->getComponent<Tranformation>()) forms->flySetting();
  if (name == "Destination") {
    other.setActive(false);
    if (qm) qm->disableArrow();
  }
  if (other.compareTag("Food") && qm) qm->showEat();
}

void PlayerInputControllerC::drown() {
  if (eng::CharacterStatus* s = pupilStatus()) s->Death();
}

// Straight out from the pond's middle, past the corners of its volume.
void PlayerInputControllerC::backToBank(const eng::GameObject& pond) {
  eng::GameObject* pupil = player ? player.get() : &gameObject();
  const eng::Vec3 centre = pond.transform().position();
  eng::Vec3 out = pupil->transform().position() - centre;
  out.y = 0;
  // At the very middle there is no direction to normalise, so the pupil goes backwards. The height
  // is cleared again below because the facing may be tilted.
  if (out.length() < 0.01f) out = -pupil->transform().forward();
  out.y = 0;
  eng::Vec2 half{0.5f, 0.5f};
  if (const auto* box = pond.getComponent<eng::BoxCollider>()) {
    const eng::Vec3 scale = pond.transform().lossyScale();
    half = {box->size.x * scale.x / 2, box->size.z * scale.z / 2};
  }
  const float reach = half.length() + kBankMargin;
  const eng::Vec3 bank = centre + out.normalized() * reach;
  // Only x and z move; the pupil keeps its own height.
  pupil->transform().setPosition({bank.x, pupil->transform().position().y, bank.z});
}

void PlayerInputControllerC::pickUp(eng::GameObject& meat) {
  QuestManager* qm = questM.get();
  // On the collection level the piece is counted and handed to the goal component, and is not
  // destroyed here. On other levels, or without a director, it is simply removed.
  if (qm && qm->getQuestID() == kCollectionLevel) {
    qm->consumed("Meat");
    if (colQuest) colQuest->gotOne(&meat);
    return;
  }
  scene().destroy(&meat);
}

void PlayerInputControllerC::onTriggerExit(eng::GameObject& other) {
  if (other.name() == "HomeCollider") setAtHome(false);
  if (other.compareTag("Food"))
    if (QuestManager* qm = questM.get()) qm->hideEat();
}

void PlayerInputControllerC::Sleep() {
  setAtHome(false);
  // The level is read once at the call, so a quest number stored during the wait does not change
  // which sleep runs.
  startSequence(sleepSequence(prefs().getInt(prefkeys::kQuest)), "Sleep");
}

eng::Sequence PlayerInputControllerC::sleepSequence(int level) {
  if (daynight) daynight->startNight();
  if (level == kChildLevel) {
    if (motor) motor->canControl = false;
    co_await eng::wait(kChildSleep);
    if (QuestManager* qm = questM.get()) qm->counter = 1;
  } else {
    co_await eng::wait(kSleep);
  }
  if (daynight) daynight->startDay();
}

}  // namespace game
