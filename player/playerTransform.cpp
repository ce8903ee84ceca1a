/*
 * Runs the two mount changes as timed sequences and lets update keep the touch zones in step with
 * the pupil's form. The sequences and update share four flags: allcontrols releases the zones,
 * Animate keeps the walk-in model moving, horseinout picks which model that is, and PlayerOnTank
 * picks the layout afterwards. Each sequence sets its flags before the wait and settles them after
 * it, while update does the work of the frames between.
 */
#include "player/playerTransform.h"

#include "director/PlayerSelection.h"
#include "director/SceneRefs.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/kits/AnimationDriver.h"
#include "engine/kits/AttackTrigger.h"
#include "engine/kits/TouchController.h"
#include "player/FireButtons.h"
#include "player/FlightState.h"

namespace game {

using R = SceneRefs;

int playerTransform::pupil() const { return engine().service<PlayerSelection>().count; }

void playerTransform::zones(std::initializer_list<int> indices, bool visible) {
  for (int i : indices) eng::TouchController::setZone(engine(), i, visible);
}

void playerTransform::walkingLayout() {
  zones({0, 1, 6}, true);
  zones({7, 8}, false);
}

// The mount buttons stay up on a mount: the horse button is the way off the cowboy,
// and a touch player has no key to press instead.
void playerTransform::mountLayout() {
  zones({0, 1}, false);
  zones({6, 7, 8}, true);
}

// Searches the hero's components by cast, because FlightState is an interface apart from
// Component. A hero with no such part is searched again on every call.
bool playerTransform::heroFlying() {
  eng::GameObject* hero = Hero.get();
  if (!hero) return false;
  const eng::Component* part = flightPart_.get();
  // flight_ is a raw pointer, so it is used only while flightPart_ shows its component alive and
  // on the current hero. Otherwise both are cleared first, and a failed search reads as not
  // flying.
  if (!part || part->isDestroyed() || &part->gameObject() != hero) {
    flight_ = nullptr;
    flightPart_ = {};
    for (const auto& c : hero->components())
      if (!c->isDestroyed())
        if (const auto* f = dynamic_cast<const FlightState*>(c.get())) {
          flight_ = f;
          flightPart_ = c->ref<eng::Component>();
          break;
        }
  }
  return flight_ && flight_->Flying();
}

bool playerTransform::pressed(const ObjectRef& button, const char* input) const {
  return FireButtons::onScreen(button) && eng::TouchController::button(engine(), input);
}

void playerTransform::start() {
  Animate = horseinout = PlayerOnTank = false;
  allcontrols = true;
  walkingLayout();
}

void playerTransform::update() {
  const bool flyingNow = heroFlying();
  // Exactly one of the four zone rules applies in a frame: controls off, flying, walking or
  // mounted. Flying wins over PlayerOnTank, and it leaves zones 1 and 8 as they were.
  if (!allcontrols) {
    R::setShown(flyingbutton, false);
    zones({0, 1, 6, 7, 8}, false);
  }
  if (flyingNow && allcontrols) zones({6, 7, 0}, false);
  if (!flyingNow && !PlayerOnTank && allcontrols) walkingLayout();
  if (!flyingNow && PlayerOnTank && allcontrols) mountLayout();
  if (pressed(horseButton, "Fire3")) startSequence(horse(), "horse");
  if (pressed(cowboyButton, "Fire4")) startSequence(cowboy(), "cowboy");
  if (!Animate) return;
  if (horseinout)
    walkIn(horseoutmodel, horseoutselectmodel);
  else
    walkIn(horseinmodel, horseinselectmodel);
}

void playerTransform::walkIn(const ObjectRef& model, const std::vector<ObjectRef>& select) {
  R::setShown(model, true);
  if (eng::GameObject* m = R::at(select, pupil())) m->setActive(true);
  if (!model) return;
  if (auto* anim = model->getComponent<eng::Animator>()) anim->setBool("run", true);
  eng::Transform& t = model->transform();
  // Moves along the model's own forward axis: a 0.05 s frame adds 4 * 0.05 = 0.2 units, about 4
  // units over the one-second wait.
  t.setPosition(t.position() + t.forward() * (kWalkInSpeed * eng::Component::time().deltaTime()));
}

// The attack trigger and the animation driver must change together, or attacks and movement would
// address different models.
void playerTransform::swapModel(const ObjectRef& model, const eng::Ref<eng::Animator>& anim) {
  if (!Hero) return;
  if (auto* at = Hero->getComponent<eng::AttackTrigger>()) at->mainModel = model;
  if (auto* driver = Hero->getComponent<eng::AnimationDriver>()) driver->animator = anim;
}

static void placeAt(const eng::Ref<eng::GameObject>& obj, const eng::Ref<eng::GameObject>& spot) {
  if (!obj || !spot) return;
  obj->transform().setPosition(spot->transform().position());
  obj->transform().setRotation(spot->transform().rotation());
}

eng::Sequence playerTransform::horse() {
  R::setShown(joystick, false);
  allcontrols = false;
  Animate = true;
  horseinout = false;
  // walkIn moves the model on from wherever it stands, so every run has to put it back at its
  // starting spot.
  placeAt(horseinmodel, Horsein);
  co_await eng::wait(kWalkIn);
  swapModel(Horse, horseanim);
  R::setShown(Cowboy, false);
  if (eng::GameObject* m = R::at(CowBoy, pupil())) m->setActive(false);
  R::setShown(Horse, true);
  R::setShown(flyingbutton, true);
  PlayerOnTank = false;
  allcontrols = true;
  mountLayout();  // the every-frame rule restores the walking layout next frame
  R::setShown(joystick, true);
  Animate = false;
  // Animate has to be cleared along with this, since walkIn shows the model again each frame while
  // it is set.
  R::setShown(horseinmodel, false);
  if (eng::GameObject* m = R::at(horseinselectmodel, pupil())) m->setActive(false);
}

eng::Sequence playerTransform::cowboy() {
  R::setShown(joystick, false);
  allcontrols = false;
  Animate = true;
  horseinout = true;
  // Unlike horse(), this swaps the visible mounts before the wait, so the cowboy is on show during
  // the walk-in.
  R::setShown(Horse, false);
  R::setShown(Cowboy, true);
  if (eng::GameObject* m = R::at(CowBoy, pupil())) m->setActive(true);
  placeAt(horseoutmodel, Horseout);
  co_await eng::wait(kWalkIn);
  // Looked up after the wait, so the current selection counts; with no rider the trigger's main
  // model becomes an empty reference.
  eng::GameObject* rider = R::at(CowBoy, pupil());
  swapModel(rider ? rider->ref() : ObjectRef(), cowboyanim);
  R::setShown(flyingbutton, false);
  PlayerOnTank = true;
  allcontrols = true;
  walkingLayout();  // the every-frame rule switches to the mount layout next frame
  R::setShown(joystick, true);
  Animate = false;
  horseinout = false;
  R::setShown(horseoutmodel, false);
  if (eng::GameObject* m = R::at(horseoutselectmodel, pupil())) m->setActive(false);
}

}  // namespace game
