#pragma once
// The outfit and hint part of the player selection screen, beside `gameplay`. On
// start it refills the quiz hint counters ("GeranelKnowledge" and "Gramer" to 4;
// "Math", "Physics" and "computer" to 1 where they hold 0) and opens tab 0.
//
// Each of cloth, hair and shoes is 0 or 1. Changing one puts a texture of that
// part's own array on the pupil's material, at index 2 × (2 × (a XOR b) + a) + the
// new value, where (a, b) are the other two parts: (shoes, hair) for cloth,
// (shoes, cloth) for hair, (cloth, hair) for shoes. Any other number changes nothing.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
}

namespace game {

class PupilMaterial;

class PlayerOutfit : public eng::Component {
 public:
  std::shared_ptr<PupilMaterial> playermaterial;
  std::vector<std::string> clothtexture, hairtexture, shoestexture;  // 8 each
  int cloth = 0, hair = 0, shoes = 0;
  std::vector<eng::Ref<eng::GameObject>> panels;  // 5 tabs
  std::vector<eng::Ref<eng::Image>> Gadgetbtn;    // 5 tab buttons
  std::string Gadgetsimplebtn = "tab", Gadgetarrowbtn = "tabSelected";

  void start() override;

  void clothschange(int number);
  void hairchange(int number);
  void shoeschange(int number);
  void gadgetpanelsOnOff(int number);

  static int textureIndex(int a, int b, int value) { return 2 * (2 * (a ^ b) + a) + value; }

 private:
  void wear(const std::vector<std::string>& textures, int index);
};

}  // namespace game
