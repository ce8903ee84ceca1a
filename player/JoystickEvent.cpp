/*
 * Listens to the joystick channel while enabled and turns its events into animator state. A move
 * passes the tutorial check, the joystick filter and the jump check in that order before it
 * reaches the animator. The references found in start() decide which pupil is asked about jumping
 * and sprinting.
 */
#include "player/JoystickEvent.h"

#include "director/QuestManager.h"
#include "director/Tutorials.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/kits/JoystickChannel.h"
#include "player/PlayerInputControllerC.h"
#include "player/Sprint.h"

namespace game {

void JoystickEvent::start() {
  if (!questM)
    if (auto* qm = scene().findObjectOfType<QuestManager>()) questM = qm->ref<QuestManager>();
  // The pupil in play: other pupils' lock-outs say nothing about this one.
  if (questM)
    if (eng::GameObject* p = questM->selectedPlayer()) player = p->ref();
  // Each start begins with sprint switched off.
  if (Hero)
    if (auto* sprint = Hero->getComponent<Sprint>()) sprint->SprintOnOff = false;
}

void JoystickEvent::onEnable() { subscribe(); }

void JoystickEvent::onDisable() { unsubscribe(); }

void JoystickEvent::onDestroy() { unsubscribe(); }

void JoystickEvent::subscribe() {
  // A non-zero id means already subscribed, so repeated calls never register the handlers twice.
  if (moveId_) return;
  auto& channel = scene().system<eng::JoystickChannel>();
  moveId_ = channel.onMove([this](const std::string& n, eng::Vec2 v) { OnMove(n, v); }, this);
  endId_ = channel.onMoveEnd([this](const std::string& n) { OnMoveEnd(n); }, this);
}

void JoystickEvent::unsubscribe() {
  if (!moveId_) return;
  // The channel may already be gone during teardown, so it is looked up with a call that can come
  // back empty. The ids are cleared either way, which makes the second call, from onDestroy after
  // onDisable, do nothing.
  if (auto* channel = scene().findSystem<eng::JoystickChannel>()) {
    channel->remove(moveId_);
    channel->remove(endId_);
  }
  moveId_ = endId_ = 0;
}

bool JoystickEvent::sprinting() const {
  auto* sprint = Hero ? Hero->getComponent<Sprint>() : nullptr;
  return sprint && sprint->SprintOnOff;
}

void JoystickEvent::OnMove(const std::string& joystick, eng::Vec2 axis) {
  // Runs before the name filter, so a move of another joystick confirms the slide too.
  if (tutorial) confirmTutorial();
  if (joystick != kJoystick) return;
  auto* controller = player ? player->getComponent<PlayerInputControllerC>() : nullptr;
  isJumping = controller && controller->alwJump;
  if (isJumping) return;
  auto* anim = getComponent<eng::Animator>();
  if (!anim) return;
  const float x = axis.x;
  const bool leftBand = x > -1 && x < -0.1f;
  const bool rightBand = x > -0.1f;
  if (!leftBand && !rightBand) return;
  anim->setBool("run", true);
  if (sprinting())
    anim->setSpeed(1.5f);
  else if (leftBand)
    anim->setSpeed(1);
}

void JoystickEvent::confirmTutorial() {
  auto* slides = questM ? questM->getComponent<Tutorials>() : nullptr;
  // At any other step the tutorial flag stays set, and the next move tries again.
  if (!slides || slides->progress != 1) return;
  tutorial = false;
  // The delayed call holds a Ref and tests it, since the slides may be destroyed within the two
  // seconds.
  eng::Ref<Tutorials> ref = slides->ref<Tutorials>();
  invoke("tutorialOk", kTutorialDelay, [ref] {
    if (ref) ref->tutorialOk();
  });
}

void JoystickEvent::OnMoveEnd(const std::string& joystick) {
  if (joystick != kJoystick) return;
  if (auto* anim = getComponent<eng::Animator>()) anim->setBool("run", false);
}

}  // namespace game
