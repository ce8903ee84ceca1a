/*
 * Finds the object that shows a character and plays a named state on it, trying an Animator first
 * and a clip player second.
 */
#include "player/EnemyModel.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "player/WeakAI.h"

namespace game {

eng::GameObject& enemyModel(eng::GameObject& character) {
  if (auto* ai = character.getComponent<WeakAI>(); ai && ai->mainModel) return *ai->mainModel;
  return character;
}

void playOnModel(eng::GameObject& model, const char* state) {
  // An Animator that lacks the state does not block the clip player.
  if (auto* a = model.getComponentInChildren<eng::Animator>(); a && a->hasState(state)) {
    a->play(state);
  } else if (auto* clips = model.getComponentInChildren<eng::Animation>(); clips && clips->hasClip(state)) {
    clips->play(state);
  }
}

}  // namespace game
