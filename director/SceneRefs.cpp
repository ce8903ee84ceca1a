/*
 * Finds and writes the text of an optional object; a null or textless object changes nothing.
 */
#include "director/SceneRefs.h"

#include "engine/ui/Text.h"

namespace game {

eng::Text* SceneRefs::textOf(eng::GameObject* obj) {
  return obj ? obj->getComponentInChildren<eng::Text>(true) : nullptr;
}

void SceneRefs::writeText(eng::GameObject* obj, const std::string& text) {
  if (eng::Text* t = textOf(obj)) t->text = text;
}

}  // namespace game
