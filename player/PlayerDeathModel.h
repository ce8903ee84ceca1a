#pragma once
// The pupil's death model: of `models` (one per selected player number) only the
// chosen pupil's is shown.

#include <vector>

#include "engine/core/Component.h"

namespace game {

class PlayerDeathModel : public eng::Component {
 public:
  std::vector<eng::Ref<eng::GameObject>> models;

  void start() override;
};

}  // namespace game
