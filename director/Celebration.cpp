/*
 * Watches the director's success box after each frame's updates and fires one confetti burst when
 * it goes from hidden to shown. The emitter is made at the first burst and reused for later ones.
 */
#include "director/Celebration.h"

#include "director/QuestManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/LiveView.h"
#include "engine/render/ParticleEmitter.h"

namespace game {

void Celebration::lateUpdate() {
  const QuestManager* qm = director.get();
  eng::GameObject* box = qm ? qm->successBox.get() : nullptr;
  const bool shown = box && box->activeInHierarchy();
  if (shown && !wasShown_)
    if (auto view = eng::LiveView::of(scene())) {
      auto* confetti = gameObject().getComponent<eng::ParticleEmitter>();
      if (!confetti) {
        confetti = gameObject().addComponent<eng::ParticleEmitter>();
        confetti->makeConfetti();
        confetti->realTime = true;  // the won level runs at a thousandth of its speed
      }
      const eng::Vec3 ahead = view->rotation * eng::Vec3::forward();
      // Places the burst 4 units along the camera's view and 1.5 units lower.
      transform().setPosition(view->position + ahead * 4 + eng::Vec3{0, -1.5f, 0});
      confetti->burst(kPieces);
    }
  // Stored on every frame, so a box that stays open bursts once and one that closes and reopens
  // bursts again.
  wasShown_ = shown;
}

}  // namespace game
