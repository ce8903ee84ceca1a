#pragma once
// Keeps its (root) object alive across scene loads from the moment it exists.

#include "engine/core/Component.h"

namespace game {

class DontDestroyOnloadC : public eng::Component {
 public:
  void awake() override;
};

}  // namespace game
