#pragma once
// Small builders the sports areas share: trigger volumes, hidden objects, on-screen
// hold buttons of the touch-controls kit, and text references.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

namespace scenes::level {

class LevelBuild;

class SportsParts {
 public:
  // A box trigger volume of `size` at `at` (local to the parent), tagged `tag`.
  static eng::GameObject* trigger(LevelBuild& b, const std::string& name, eng::GameObject* parent,
                                  eng::Vec3 at, eng::Vec3 size, const std::string& tag);
  static eng::GameObject* hidden(eng::GameObject* o);
  // A hold button of the touch-controls kit holding the virtual button `input`.
  static eng::GameObject* holdButton(eng::GameObject* parent, const std::string& name,
                                     const std::string& input, eng::Vec2 anchor, eng::Vec2 at, eng::Vec2 size,
                                     const std::string& label);
  // A vertical power bar (a scroll bar only the game moves) with its green band from
  // bandMin to bandMax and a marker that follows its value.
  static eng::GameObject* powerBar(eng::GameObject* parent, const std::string& name, eng::Vec2 anchor,
                                   eng::Vec2 at, float bandMin, float bandMax);
  // The text on the object or its first text child.
  static eng::Ref<eng::Text> textOf(eng::GameObject* o);
  // Turns `o` about the vertical to face along world `direction`.
  static void face(eng::GameObject* o, eng::Vec3 direction);
};

}  // namespace scenes::level
