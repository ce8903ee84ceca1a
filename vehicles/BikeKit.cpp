/*
 * Turns buttons and axes into bike controls and keeps the chase camera on the bike. Each update
 * writes the player's wishes to the controlHub, then follows the bike, starts stunts and sets the
 * crash hint. The hub and the bike are looked up when first needed and kept as references. Without
 * a hub nothing is done; without a bike the controls are still written.
 */
#include "vehicles/BikeKit.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/kits/FollowCamera.h"
#include "vehicles/ScondBike.h"
#include "vehicles/controlHub.h"
#include "vehicles/padel.h"

namespace game {

namespace {

// Stops exactly at the target: from 0.9 towards 1 with a step of 0.25 gives 1, not 1.15.
float toward(float value, float target, float step) {
  if (value < target) return std::min(value + step, target);
  return std::max(value - step, target);
}

}  // namespace

controlHub* BikeKit::hub() {
  if (!hub_)
    if (controlHub* h = controlHub::find(*this)) hub_ = h->ref<controlHub>();
  return hub_.get();
}

ScondBike* BikeKit::bike() {
  if (!bike_)
    if (eng::GameObject* o = scene().find(ScondBike::kObjectName))
      if (auto* b = o->getComponent<ScondBike>()) bike_ = b->ref<ScondBike>();
  return bike_.get();
}

void BikeKit::moveChasePoint(const ScondBike& b) {
  eng::GameObject* point = chasePoint.get();
  if (!point) return;
  point->transform().setPosition(b.transform().position());
  eng::Vec3 ahead = b.transform().forward();
  // Only the heading is used, so the chase point stays level while the bike pitches.
  ahead.y = 0;
  // Pointing straight up or down mid-flip: keep the last heading.
  if (ahead.sqrLength() > 0.01f) point->transform().setRotation(eng::Quat::lookRotation(ahead));
}

void BikeKit::follow(ScondBike& b) {
  eng::FollowCamera* cam = chaseCamera.get();
  moveChasePoint(b);
  eng::GameObject* target = chasePoint ? chasePoint.get() : &b.gameObject();
  // The settings below are applied only when the target changes, so later camera adjustments are
  // not overwritten each frame.
  if (!cam || cam->getTarget() == target) return;
  cam->setTarget(target);
  cam->distance = chaseDistance;
  cam->height = chaseHeight;
  cam->angle = chaseAngle;
  cam->yaw = 0;
  cam->damping = 6;
}

void BikeKit::update() {
  controlHub* in = hub();
  if (!in) return;
  const eng::Input& input = engine().service<eng::Input>();
  const float keysV = input.getAxis("Vertical");
  const float keysH = input.getAxis("Horizontal");
  float pedal = input.getButton(kPedal) ? 1.0f : 0.0f;
  // Brake wins over pedal when both are held; the axis counts only when neither is.
  if (input.getButton(kBrake)) pedal = -1;
  if (pedal == 0) pedal = std::clamp(keysV, -1.0f, 1.0f);
  in->Vertical = pedal;
  in->rearBrakeOn = input.getButton(kRearBrake);

  // Left and right together cancel out, which lets the axis decide.
  float steer = float(input.getButton(kRight)) - float(input.getButton(kLeft));
  if (steer == 0) steer = std::clamp(keysH, -1.0f, 1.0f);
  in->Horizontal = toward(in->Horizontal, steer, kSteerRate * time().deltaTime());
  if (std::abs(in->Horizontal) < 1e-3f && steer == 0) in->Horizontal = 0;
  in->VerticalMassShift = float(input.getButton(kLeanForward)) - float(input.getButton(kLeanBack));

  // Restart stays up for a few frames so the bike's step and the rider both see it.
  if (input.getButtonDown(kRestart)) restartFrames_ = 3;
  in->restartBike = restartFrames_ > 0;
  if (restartFrames_ > 0) --restartFrames_;

  ScondBike* b = bike();
  if (b) {
    follow(*b);
    if (padel* crank = b->linkToStunt.get())
      for (const StuntButton& s : kStunts)
        if (input.getButtonDown(s.input) && !crank->stuntIsOn) crank->runStunt(s.stunt);
  }
  if (eng::GameObject* hint = crashHint.get()) hint->setActive(b && b->crashed);
}

void BikeKit::onDisable() {
  // Clears what was last written, since no further update would release a held control.
  if (controlHub* in = hub_.get()) {
    in->Vertical = in->Horizontal = in->VerticalMassShift = in->HorizontalMassShift = 0;
    in->rearBrakeOn = in->restartBike = false;
  }
}

}  // namespace game
