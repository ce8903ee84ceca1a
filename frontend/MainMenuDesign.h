#pragma once
// The menu's background figures: 6 s after start and then every 4 s the two figures
// celebrate ("Celeb1", "Celeb2" set on their animators) and the jet is put back on
// its start placement.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class MainMenuDesign : public eng::Component {
 public:
  std::vector<eng::Ref<eng::GameObject>> Anim;
  eng::Ref<eng::GameObject> Jet, JetPosition;

  void start() override;

 private:
  eng::Sequence celebrate();
  void setCelebration(size_t figure, const char* parameter);
};

}  // namespace game
