/*
 * Drives RotCam from the director's flags on each update and copies the director's time. The pupil
 * and camera are picked once, on the first update, and the later camera steps do nothing without
 * them.
 */
#include "director/QuestProgress.h"

#include "director/QuestManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

// Looked up afresh on each call, falling back to a scene search, so no stale director is kept.
QuestManager* QuestProgress::director() const {
  if (questManager)
    if (auto* qm = questManager->getComponent<QuestManager>()) return qm;
  return scene().findObjectOfType<QuestManager>();
}

void QuestProgress::start() { eng::Component::time().setTimeScale(1); }

void QuestProgress::update() {
  QuestManager* qm = director();
  if (qm) time = qm->time;
  // Done before the director check, so the pupil is taken even when there is no director.
  if (startFollow) {
    takePlayer();
    startFollow = false;
  }
  if (!qm) return;
  const float dt = eng::Component::time().deltaTime();
  if (qm->timeDeath) orbit(dt);
  if (!qm->celebrate) {
    if (RotCam) RotCam->setActive(false);
  } else {
    pullBack(dt);
  }
}

void QuestProgress::takePlayer() {
  // There is no early exit, so the last active entry wins.
  for (auto& p : playerList)
    if (p && p->activeInHierarchy()) player = p;
  if (player)
    if (eng::GameObject* cam = player->findDescendant("RotCam")) RotCam = cam->ref();
}

void QuestProgress::orbit(float dt) {
  if (!RotCam || !player) return;
  RotCam->setActive(true);
  const eng::Vec3 centre = player->transform().position();
  RotCam->transform().lookAt(centre);
  // Scaled by frame time: 0.02 seconds turns it 2 degrees.
  RotCam->transform().rotateAround(centre, eng::Vec3::up(), kOrbitSpeed * dt);
}

void QuestProgress::pullBack(float dt) {
  if (RotCam) {
    RotCam->setActive(true);
    RotCam->transform().translate(eng::Vec3::forward() * (-kPullBack * dt));
  }
  // Cleared at once, so each raising of the flag starts one sequence.
  if (startCelebrateAnim) {
    startCelebrateAnim = false;
    startSequence(celebrateWait(), "celebrate");
  }
}

eng::Sequence QuestProgress::celebrateWait() { co_await eng::wait(kCelebrateWait); }

void QuestProgress::startQuest(int questId) {
  if (QuestManager* qm = director()) qm->getQuest(questId);
}

int QuestProgress::GetQuestID() const {
  QuestManager* qm = director();
  return qm ? qm->questId : 0;
}

}  // namespace game
