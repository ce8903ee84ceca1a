#pragma once
// "CrazyLevelScene", the level selection: the mode strip (Career Mode, Free Mode
// with its lock and video offer), the category chooser with its scroll bar and
// scroll hint, and one level panel per category. Icon i of a category opens once
// that category's progress counter reaches i, and plays the level below:
//
//   category  counter   icons, in order (level numbers)
//   sport     "sport"   9 10 11 12 14 20 22             (running, football, rides, swim)
//   school    "school"  0 1 2 3 4 5 6 7 8 16 17 18 19 21 23 24 25 26   (classes)
//   archer    "archer"  13 15                           (archery, pellet shooting)
//
// Every level 0 to 26 is on exactly one icon. Coming back with a category chosen
// earlier in the run, the scene opens on that category's panel.

#include <vector>

namespace eng {
class Engine;
class Scene;
}  // namespace eng

namespace scenes::frontend {

class LevelSelectionScene {
 public:
  // Level numbers of the icons of chooser index 0 (sport), 1 (school), 2 (archer).
  static const std::vector<int>& levelsOf(int category);

  static void registerWith(eng::Engine& engine);
  static void build(eng::Scene& scene);
};

}  // namespace scenes::frontend
