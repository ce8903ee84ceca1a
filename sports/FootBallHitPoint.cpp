/*
 * Runs the aiming side of a penalty shoot-out and hands each kick to the ball. Every frame it
 * moves the power bar and the marker; Shoot freezes the bar value, starts the ball's flight and
 * spends the kick. The ball reads that value to steer, lowers Goal when it scores, and after its
 * reset calls back for the camera and lets the bar sweep again.
 */
#include "sports/FootBallHitPoint.h"

#include <string>

#include "director/PlayerSelection.h"
#include "director/QuestManager.h"
#include "director/SceneRefs.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/kits/FollowCamera.h"
#include "engine/ui/Text.h"
#include "player/dogsactive.h"
#include "sports/BallKick.h"

namespace game {

namespace {

eng::FollowCamera* followOf(const eng::Ref<eng::GameObject>& cam) {
  return cam ? cam->getComponent<eng::FollowCamera>() : nullptr;
}

// Enabling belongs to the preset because one vehicle choice switches the follow camera off, and
// the next kicking view has to bring it back.
void preset(eng::FollowCamera& f, float distance, float height, float angle) {
  f.setEnabled(true);
  f.distance = distance;
  f.height = height;
  f.angle = angle;
}

}  // namespace

void FootBallHitPoint::start() {
  // Needed before Setting, whose sequence reads the level number from the director.
  if (auto* qm = scene().findObjectOfType<QuestManager>()) questM = qm->ref<QuestManager>();
  MainCameKickBallPosition();
  writeCounters();
  if (auto* pets = gameObject().getComponent<dogsactive>()) pets->ModelsOff();
  Setting();
}

void FootBallHitPoint::Setting() {
  SceneRefs::setShown(GoalKeeperModels, true);
  startSequence(OnAim(), "OnAim");
}

eng::Sequence FootBallHitPoint::OnAim() {
  SceneRefs::setShown(HitPoint, false);
  co_await eng::wait(kAimDelay);
  SceneRefs::setShown(HitPoint, true);
  if (questM && questM->levelno == 2) SceneRefs::setShown(questM->FootballTutorial, true);
}

void FootBallHitPoint::MainCameKickBallPosition() {
  if (!MainCam) return;
  if (auto* cam = MainCam->getComponent<eng::Camera>()) cam->fieldOfView = 40;
  if (auto* f = followOf(MainCam)) {
    preset(*f, 2.66f, 1.5f, 3);
    f->setTarget(Hero.get());
  }
}

void FootBallHitPoint::MainCamVehiclePosition() {
  eng::FollowCamera* f = followOf(MainCam);
  if (!f) return;
  // Choice 1 leaves the camera where it stands, and an unlisted count keeps the current settings.
  switch (engine().service<PlayerSelection>().count) {
    case 0: preset(*f, 2.66f, 2.08f, 3); break;
    case 1: f->setEnabled(false); break;
    case 2:
    case 3: preset(*f, 9.66f, 3.5f, 6); break;
    default: break;
  }
}

void FootBallHitPoint::VehicleShootBall() { engine().time().setTimeScale(1); }

void FootBallHitPoint::update() {
  moveBar();
  moveMarker();
}

void FootBallHitPoint::moveBar() {
  // While the ball is out, the kick value is written back every frame, so the bar keeps showing
  // it.
  if (!allowScroll) setBarValue(ScrollValue);
  const BallKick* b = ball();
  const bool move = b && b->Allow && allowScroll;
  log().write(PowerBar::format(barValue()));
  // The default ScrollSpeed of 8 gives 0.4 per second, so the bar needs 2.5 s to change by 1,
  // whatever the frame rate.
  bar_.sweep(Scroll, dir, allowScroll, move, 0.05f * ScrollSpeed * time().deltaTime());
}

void FootBallHitPoint::moveMarker() {
  if (!HitPoint) return;
  eng::Transform& t = HitPoint->transform();
  // A time scale of 0 makes the step 0, so the marker stands still while time is stopped.
  const float step = Speed * float(engine().time().timeScale());
  eng::Vec3 p = t.position();
  // The limit is tested before the step, so the marker can pass it by less than one step or
  // exactly one: with a step of 2, z = 140 moves to 138 and then stops. Right lowers z and Left
  // raises it; holding both between the limits cancels out.
  if (Right && p.z >= Z_limit_right) p.z -= step;
  if (Left && p.z <= Z_limit_Left) p.z += step;
  // Y_limit_right is the upper bound and Y_limit_Left the lower one.
  if (Up && p.y <= Y_limit_right) p.y += step;
  if (Down && p.y >= Y_limit_Left) p.y -= step;
  if (Right || Left || Up || Down) t.setPosition(p);
}

void FootBallHitPoint::Shoot() {
  // No kick with none left (a fast finger could press again before the button hides).
  if (Kick <= 0) return;
  if (questM)
    if (auto* source = questM->gameObject().getComponent<eng::AudioSource>()) source->setVolume(0.07f);
  // Captured in the same call that stops the sweep, because from the next update moveBar writes
  // ScrollValue over the bar.
  ScrollValue = barValue();
  allowScroll = false;
  if (questM) {
    SceneRefs::setShown(questM->info, false);
    SceneRefs::setShown(questM->Pause, false);
  }
  if (BallKick* b = ball()) {
    b->bKicked = true;
    b->Allow = false;
    b->OffHitButtons();
    // Starts the 5 s countdown that later restores both Allow and allowScroll.
    b->spawn();
  }
  // Spent at the shot, not at the result: the last kick goes from 1 to 0 here, and the ball tests
  // for that 0 to end the level.
  --Kick;
  writeCounters();
}

void FootBallHitPoint::writeCounters() {
  if (GoalText) GoalText->text = std::to_string(Goal);
  if (KickText) KickText->text = std::to_string(Kick);
}

BallKick* FootBallHitPoint::ball() const { return FootBall ? FootBall->getComponent<BallKick>() : nullptr; }

}  // namespace game
