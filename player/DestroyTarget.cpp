/*
 * Sorts what enters by tag and runs one of two endings, both finishing with the zone's own sound.
 * The director, cameras and animator are optional references, and each step that needs a missing
 * one is skipped.
 */
#include "player/DestroyTarget.h"

#include "director/QuestManager.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/kits/FollowCamera.h"
#include "player/CharacterIK.h"
#include "player/EnemyModel.h"
#include "player/FallBack.h"

namespace game {

void DestroyTarget::start() {
  if (!QuestM)
    if (auto* qm = scene().findObjectOfType<QuestManager>()) QuestM = qm->ref<QuestManager>();
}

void DestroyTarget::onTriggerEnter(eng::GameObject& other) {
  if (other.compareTag("Enemy"))
    enemyFell(other);
  else if (other.compareTag("Player"))
    pupilFell(other);
}

void DestroyTarget::enemyFell(eng::GameObject& enemy) {
  log().write(enemy.name());
  if (auto* a = enemyModel(enemy).getComponentInChildren<eng::Animator>()) a->setBool("Fall", true);
  // The director and the remains both need the living enemy, its name and its pose, so they come
  // before destroy.
  if (QuestM) QuestM->targetKilled(&enemy);
  if (auto* back = enemy.getComponent<FallBack>()) back->leaveRemains();
  playFall();
  scene().destroy(&enemy);
}

void DestroyTarget::pupilFell(eng::GameObject& pupil) {
  log().write("ok");
  if (QuestM) QuestM->ControlsOff();
  if (TpsCamera) TpsCamera->setActive(false);
  if (MainCam) MainCam->setActive(true);
  if (anim) {
    const int upper = anim->layerIndex("UperBody");
    // A model without this layer gives a negative index, which must not reach setLayerWeight.
    if (upper >= 0) anim->setLayerWeight(upper, 0);
    // The chest aim would otherwise go on turning the chest over the falling animation.
    if (auto* ik = anim->getComponent<CharacterIK>()) ik->setEnabled(false);
  }
  if (auto* a = pupil.getComponentInChildren<eng::Animator>()) {
    a->setBool("run", false);
    a->setBool("Fall1", true);
  }
  if (QuestM) QuestM->GameOver();
  playFall();
  if (MainCam)
    if (auto* follow = MainCam->getComponent<eng::FollowCamera>()) follow->setView(kFallView);
}

void DestroyTarget::playFall() {
  if (Fallsound.empty()) return;
  auto* source = getComponent<eng::AudioSource>();
  // The source sits on the zone and not on the victim, so the sound does not depend on an enemy
  // that is being removed.
  if (!source) source = gameObject().addComponent<eng::AudioSource>();
  source->playOneShot(Fallsound);
}

}  // namespace game
