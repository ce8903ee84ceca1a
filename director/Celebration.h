#pragma once
// Confetti when a level is won: the moment the director's success box shows, a burst
// of confetti flies up in front of the live camera. Only a look; it changes nothing
// of the level.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class QuestManager;

class Celebration : public eng::Component {
 public:
  static constexpr int kPieces = 160;
  eng::Ref<QuestManager> director;

  void lateUpdate() override;

 private:
  bool wasShown_ = false;
};

}  // namespace game
