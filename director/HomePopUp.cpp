/*
 * Shows the two home buttons while the pupil's controller reports being at home, and carries out
 * their actions. update() picks the active player once, and controller() is looked up afresh on
 * each use.
 */
#include "director/HomePopUp.h"

#include "director/Follower.h"
#include "director/PlayerController.h"
#include "director/SceneRefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace game {

using R = SceneRefs;

void HomePopUp::update() {
  if (startFlow_) {
    for (auto& p : playerList)
      if (p && p->activeInHierarchy()) player = p;
    startFlow_ = false;
  }
  PlayerController* pc = controller();
  const bool atHome = pc && pc->atHome;
  R::setShown(leaveCallButton, atHome);
  R::setShown(sleepWakeUpButton, atHome);
}

PlayerController* HomePopUp::controller() const {
  // Prefers the picked player's controller and falls back to the first one the scene search finds.
  if (player)
    if (auto* c = player->getComponentInChildren<PlayerController>(true)) return c;
  return scene().findObjectOfType<PlayerController>();
}

void HomePopUp::SleepWakeUp() {
  if (PlayerController* pc = controller()) pc->Sleep();
}

void HomePopUp::LeaveCallMate() {
  if (!Mate || !Child) {
    log().write(kMissingCompanions);
    return;
  }
  Follower* mate = Mate->getComponentInChildren<Follower>(true);
  Follower* child = Child->getComponentInChildren<Follower>(true);
  // If either companion follows, both are told to stop; only when neither does are both called.
  // With the mate following and the child not, both end up not following and the button reads
  // "Call".
  const bool anyFollows = (mate && mate->following()) || (child && child->following());
  for (Follower* f : {mate, child})
    if (f) f->setFollowing(!anyFollows);
  R::writeText(leaveCallButton.get(), anyFollows ? "Call" : "Leave");
}

}  // namespace game
