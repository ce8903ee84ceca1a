#pragma once
// A template the sports games spawn copies of: the scene template's name and the
// rotation the template itself carries (copies keep it unless told otherwise).

#include <string>

#include "engine/core/Math.h"

namespace game {

struct Prefab {
  std::string name;
  eng::Quat rotation;
  explicit operator bool() const { return !name.empty(); }
};

}  // namespace game
