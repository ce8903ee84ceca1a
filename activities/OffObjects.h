#pragma once
// A timed prompt: OffObject starts its countdown; unless the prompt is answered first
// (its object switched off, which stops the countdown), after `Time` seconds it counts
// a missed beat of the rhythm class (Exercise.Missed on the director's object), hides
// itself and switches itself off. `TimeBar` (optional) empties as the time runs out.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
}

namespace game {

class QuestManager;

class OffObjects : public eng::Component {
 public:
  eng::Ref<QuestManager> QuestM;  // found on start
  float Time = 3;
  eng::Ref<eng::Image> TimeBar;

  void start() override;
  void OffObject();
  bool counting() const { return isSequenceRunning(running_); }

 private:
  eng::Sequence countdown();
  eng::SequenceId running_ = 0;
};

}  // namespace game
