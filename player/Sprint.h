#pragma once
// The sprint toggle on the pupil object and its two buttons (exactly one shown):
// OnSprint sets the speed mode to sprinting, OffSprint back to walking. Attacks
// that must end a sprint call OffSprint.

#include "engine/core/Component.h"

namespace game {

class Sprint : public eng::Component {
 public:
  eng::Ref<eng::GameObject> SprintOnButton, SprintOffButton;
  bool SprintOnOff = false;

  void start() override;
  void OnSprint();
  void OffSprint();
  void Sprintonoff() {}

 private:
  void set(bool on);
};

}  // namespace game
