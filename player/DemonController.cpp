/*
 * Turns touches into a velocity that update spends on the demon. The touch handlers only write
 * moveDirection and start animations; update applies gravity, moves the demon and clears the
 * sideways part. Height speed is the state that carries over from frame to frame.
 */
#include "player/DemonController.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"

namespace game {

// The listeners belong to this component: they run only while it is on and go with it.
void DemonController::awake() {
  auto& in = engine().service<eng::Input>();
  in.onTouchDown([this](eng::GameObject* o, eng::Vec2) { touchDown(o); }, this);
  in.onTouchStart([this](eng::GameObject* o, eng::Vec2) { touchStart(o); }, this);
  in.onTouchUp([this](eng::GameObject*, eng::Vec2) { touchUp(); }, this);
}

void DemonController::start() {
  // References set beforehand win; the lookups only fill in what is empty.
  if (!demon)
    if (eng::GameObject* d = scene().find(kDemonName)) demon = d->ref();
  if (demon && !controller)
    if (auto* cc = demon->getComponent<eng::CharacterController>())
      controller = cc->ref<eng::CharacterController>();
}

void DemonController::touchDown(eng::GameObject* touched) {
  if (!touched || !demon) return;
  float side = 0;
  if (touched->name() == "Right") side = 1;
  if (touched->name() == "Left") side = -1;
  if (side == 0) return;
  demon->transform().setEulerAngles({0, 90 * side, 0});
  moveDirection.x = kWalk * side;
  fade("walk");
}

void DemonController::touchStart(eng::GameObject* touched) {
  if (touched && touched->name() == "Up" && grounded()) moveDirection.y = kJump;
}

// Lifting a finger stops the walk but keeps the height speed, so a jump in progress goes on.
void DemonController::touchUp() { moveDirection = {0, moveDirection.y, 0}; }

void DemonController::update() {
  if (!demon) return;
  const float dt = time().deltaTime();
  if (engine().service<eng::Input>().touchCount() == 0) fade("idle");
  if (!grounded()) {
    fade("jump");
    // A jump starts at 3 and loses 5 a second, so the demon rises for about 0.6 s before it falls.
    moveDirection.y -= kGravity * dt;
  }
  if (controller)
    controller->move(moveDirection * dt);
  else
    demon->transform().translate(moveDirection * dt, eng::Space::World);
  // Sideways speed lasts one frame, so the demon keeps walking only as long as touchDown sets it
  // again.
  moveDirection.x = 0;
  moveDirection.z = 0;
}

// Without a controller this is false, so Up does nothing and update keeps applying gravity.
bool DemonController::grounded() const { return controller && controller->isGrounded(); }

void DemonController::fade(const char* state) {
  if (!demon) return;
  if (auto* a = demon->getComponentInChildren<eng::Animator>(); a && a->hasState(state)) {
    a->crossFade(state, 0.3f);
  } else if (auto* clips = demon->getComponentInChildren<eng::Animation>(); clips && clips->hasClip(state)) {
    clips->crossFade(state);
  }
}

}  // namespace game
