/*
 * Drives a computer swimmer with two flags: a timed sequence sets `jumping` and then `moving`,
 * update turns them into motion, and trigger contacts change the target or end the swim. Nothing
 * here starts the motion before JumpStart.
 */
#include "sports/AiSwimming.h"

#include "cutscenes/NextActivate.h"
#include "director/SceneRefs.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "sports/EnableDisableObjects.h"
#include "sports/FaceTarget.h"
#include "sports/SwimmingControlls.h"

namespace game {

void AiSwimming::JumpStart() { startSequence(JumpingRoutine(), "JumpingRoutine"); }

eng::Sequence AiSwimming::JumpingRoutine() {
  setAnim("start", true);
  co_await eng::wait(0.3);
  jumping = true;
  co_await eng::wait(0.5);
  if (Player) Player->transform().translate({0, -kDiveDrop, 0}, eng::Space::World);
  jumping = false;
  moving = true;
}

void AiSwimming::update() {
  const float dt = time().deltaTime();
  // At 6 units per second for 0.5 s the dive covers about 3 units, so a more distant StartPoint is
  // not reached.
  if (jumping && StartPoint) transform().moveTowards(StartPoint->transform().position(), kDiveSpeed * dt);
  // With no Target the swimmer idles while `moving` stays set, so it resumes once a target is
  // assigned.
  const bool swim = moving && Target;
  setAnim("run", swim);
  if (swim) transform().moveTowards(Target->transform().position(), Speed * dt);
}

void AiSwimming::onTriggerEnter(eng::GameObject& other) {
  if (other.compareTag(NextActivate::kNextPointTag)) {
    if (NextActivate::takeLeg(other, Target, LookAtObject))
      FaceTarget::upright(transform(), Target->transform().position());
    // Scenery switches even when takeLeg returns false.
    if (auto* scenery = other.getComponent<EnableDisableObjects>()) scenery->Execute();
  } else if (NextActivate::isFinish(other)) {
    moving = false;
    if (Hero)
      if (auto* race = Hero->getComponent<SwimmingControlls>())
        if (NextActivate::arriveAtFinish(other, race->Positions, gameObject())) race->Check();
    setAnim("stop", true);
  } else if (other.compareTag("Water")) {
    SceneRefs::setShown(WaterParticles, true);
  }
}

void AiSwimming::setAnim(const char* param, bool on) {
  if (Anim) Anim->setBool(param, on);
}

}  // namespace game
