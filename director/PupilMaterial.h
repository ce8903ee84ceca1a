#pragma once
// The pupil's material as the director sees it: which texture it wears, and the
// outfit parts (cloth, hair, shoes: 0 or 1 each) that texture stands for. Shared
// between the player selection, the director and whatever draws the pupil.

#include <string>

namespace game {

class PupilMaterial {
 public:
  std::string mainTexture;
  int cloth = 0, hair = 0, shoes = 0;
};

}  // namespace game
