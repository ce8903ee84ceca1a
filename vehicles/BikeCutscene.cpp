/*
 * Swaps the played bike for a level's ride scene and reports success after a delay. start() hides
 * the ride objects and reads the level number that later picks the model, waypoint and rider. The
 * trigger sets controlsoff, which blocks a second entry and makes update() hide the HUD, then
 * schedules success().
 */
#include "vehicles/BikeCutscene.h"

#include "director/PlayerSelection.h"
#include "director/QuestManager.h"
#include "director/QuestProgress.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/kits/FollowCamera.h"
#include "engine/physics/Rigidbody.h"

namespace game {

namespace {

void hide(const eng::Ref<eng::GameObject>& o) {
  if (eng::GameObject* g = o.get()) g->setActive(false);
}

}  // namespace

eng::GameObject* BikeCutscene::at(const std::vector<ObjectRef>& list, int i) {
  // A number outside the list and an empty entry both come back as null, so callers need only one
  // check.
  return i >= 0 && i < int(list.size()) ? list[size_t(i)].get() : nullptr;
}

void BikeCutscene::start() {
  for (auto& w : Waypoint) hide(w);
  for (auto& m : Levelsmodels) hide(m);
  if (!Qm)
    if (auto* qm = scene().findObjectOfType<QuestManager>()) Qm = qm->ref<QuestManager>();
  if (!questProgress)
    if (auto* qp = scene().findObjectOfType<QuestProgress>()) questProgress = qp->ref<QuestProgress>();
  controlsoff = false;
  // Read once, so the trigger uses the level that was current at start; without a quest manager it
  // is level 0.
  Level = Qm ? Qm->questId : 0;
}

void BikeCutscene::onTriggerEnter(eng::GameObject& other) {
  // Several colliders of one bike may enter in turn; only the first starts the ride.
  if (!other.compareTag("Bike") || controlsoff) return;
  controlsoff = true;
  // The ride is won once it gets here: the clock must not fail it during the ride.
  if (Qm) Qm->KeepTimming = false;
  // The volume meets one of the bike's colliders; the bike is the body they ride on.
  auto* body = other.getComponentInParent<eng::Rigidbody>();
  (body ? body->gameObject() : other).setActive(false);
  eng::GameObject* model = at(Levelsmodels, Level);
  if (model) model->setActive(true);
  if (eng::GameObject* w = at(Waypoint, Level)) w->setActive(true);
  if (Level >= 0 && Level < int(Playeron.size()))
    if (eng::GameObject* rider =
            at(Playeron[size_t(Level)].playeronbikea, engine().service<PlayerSelection>().count))
      rider->setActive(true);
  if (auto* follow = MainCam ? MainCam->getComponent<eng::FollowCamera>() : nullptr) {
    follow->setTarget(model);
    follow->distance = kCameraDistance;
  }
  hide(Player);
  invoke("success", kRideSeconds, [this] { success(); });
}

void BikeCutscene::success() {
  if (successSound) successSound->playOneShot(successSound->clip(), 0.8f);
  if (Qm) Qm->showSuccessBox();
}

void BikeCutscene::update() {
  if (!controlsoff) return;
  // Repeated every frame, so a HUD object that other code switches on is hidden again.
  for (const ObjectRef* o :
       {&Joystick, &PlayerCfpp, &Singlefire, &Multiplefire, &Canvas, &MiniMap, &Pause, &info})
    hide(*o);
}

}  // namespace game
