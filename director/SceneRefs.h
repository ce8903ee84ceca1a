#pragma once
// Small operations on optional scene references, so "a missing reference makes that
// one step a no-op" stays one call at every use.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

namespace game {

class SceneRefs {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;

  static void setShown(const ObjectRef& obj, bool on) {
    if (obj) obj->setActive(on);
  }
  static void setTag(const ObjectRef& obj, const std::string& tag) {
    if (obj) obj->setTag(tag);
  }
  // Entry `i` of a list, or null when out of range or empty.
  static eng::GameObject* at(const std::vector<ObjectRef>& list, int i) {
    return i >= 0 && i < int(list.size()) ? list[size_t(i)].get() : nullptr;
  }
  // The first text on the object or under it (switched-off children count).
  static eng::Text* textOf(eng::GameObject* obj);
  // Writes into the first text on or under the object; no text, nothing written.
  static void writeText(eng::GameObject* obj, const std::string& text);
};

}  // namespace game
