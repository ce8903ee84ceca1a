#pragma once
// The pupil's material as the director sees it: which texture it wears. Shared
// between the director and whatever draws the pupil.

#include <string>

namespace game {

class PupilMaterial {
 public:
  std::string mainTexture;
};

}  // namespace game
