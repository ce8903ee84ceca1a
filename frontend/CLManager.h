#pragma once
// The level icons of the three category panels. levelseletiondivide(category) opens
// icon i of that category's panel while the category's progress counter p is at
// least i (and i is within the category's length array): its lock overlay goes clear
// and its button works. Icons past p get the lock picture and a dead button, and the
// icon at p (the next level to play) has its highlight animation switched on. On
// start it refreshes the category chosen last in this run, so coming back from a
// level shows the new icon open. An icon's button calls setLevel with its level
// number, which is stored in "Quest" before "Loading" is loaded.
//
// An icon is a child of its container's first child; its first child carries the
// highlight animator, and its overlay is the image on its child named "Overlay"
// (the icon's own image when it has none).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
}

namespace game {

class CLManager : public eng::Component {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;

  std::string levelKey = "Quest";
  // Icon containers of the sport, school and archery panels.
  ObjectRef container, Container1, Container2;
  // Sprite arrays of the sport, school and archery panels (only their lengths count).
  std::vector<std::string> levelIcons2, levelIcons, levelIcons1;
  std::string lockImage = "lock";

  void start() override;
  void update() override;

  void levelseletiondivide(const std::string& Selectionchecking);
  void setLevel(int selectedLevel);
  void AddPembrick();

  // The icons of a category's panel in child order (empty for an unknown category).
  std::vector<eng::GameObject*> iconsOf(const std::string& category) const;
  static eng::Image* overlayOf(eng::GameObject& icon);

 private:
  const std::vector<std::string>* lengthsOf(const std::string& category) const;
  const ObjectRef* containerOf(const std::string& category) const;
};

}  // namespace game
