#pragma once
// The pupil's steps for the footprint trail: while the selected pupil moves on the
// ground, each frame counts as a step of "Walking" (or "Running" above kRunSpeed);
// the trail's own pause spaces the prints.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {
class FootprintSystem;
class QuestManager;
}  // namespace game

namespace scenes::level {

class StepTrail : public eng::Component {
 public:
  static constexpr float kWalkSpeed = 0.6f;  // slower is standing, shuffling or turning
  static constexpr float kRunSpeed = 4.5f;

  eng::Ref<game::QuestManager> director;
  eng::Ref<game::FootprintSystem> trail;

  void update() override;

 private:
  eng::GameObject* last_ = nullptr;
  eng::Vec3 lastAt_;
};

}  // namespace scenes::level
