/*
 * Keeps the chosen part values and writes them, with a matching texture, to the shared pupil
 * material. Each change handler checks its number, stores it and computes an index from the other
 * two parts, then wear copies the result over. start leaves the material as it was.
 */
#include "frontend/PlayerOutfit.h"

#include "director/PrefKeys.h"
#include "director/PupilMaterial.h"
#include "director/SceneRefs.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Image.h"

namespace game {

namespace keys = prefkeys;

void PlayerOutfit::start() {
  eng::Prefs& p = prefs();
  p.setInt(keys::kGeneralKnowledge, 4);
  p.setInt(keys::kGrammar, 4);
  for (const char* key : {keys::kMath, keys::kPhysics, keys::kComputer})
    if (p.getInt(key) == 0) p.setInt(key, 1);
  gadgetpanelsOnOff(0);
}

void PlayerOutfit::clothschange(int number) {
  if (number != 0 && number != 1) return;
  cloth = number;
  // With shoes 1, hair 0 and number 1 the index is 2 × (2 × 1 + 1) + 1 = 7, the last of eight.
  wear(clothtexture, textureIndex(shoes, hair, number));
}

void PlayerOutfit::hairchange(int number) {
  if (number != 0 && number != 1) return;
  hair = number;
  wear(hairtexture, textureIndex(shoes, cloth, number));
}

void PlayerOutfit::shoeschange(int number) {
  if (number != 0 && number != 1) return;
  shoes = number;
  wear(shoestexture, textureIndex(cloth, hair, number));
}

void PlayerOutfit::wear(const std::vector<std::string>& textures, int index) {
  if (!playermaterial) return;
  // An index outside the array keeps the old texture, but the three part values are still stored.
  if (index >= 0 && index < int(textures.size())) playermaterial->mainTexture = textures[size_t(index)];
  playermaterial->cloth = cloth;
  playermaterial->hair = hair;
  playermaterial->shoes = shoes;
}

void PlayerOutfit::gadgetpanelsOnOff(int number) {
  if (number < 0 || number >= int(panels.size())) return;
  for (size_t i = 0; i < panels.size(); ++i) SceneRefs::setShown(panels[i], false);
  SceneRefs::setShown(panels[size_t(number)], true);
  for (size_t i = 0; i < Gadgetbtn.size(); ++i)
    if (Gadgetbtn[i]) Gadgetbtn[i]->sprite = int(i) == number ? Gadgetarrowbtn : Gadgetsimplebtn;
}

}  // namespace game
