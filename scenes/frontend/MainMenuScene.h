#pragma once
// "MainMenu": the privacy notice (first visit only), the loading bar, then the menu
// with Play, the two player buttons, the free-coin button paid by rewarded videos,
// the daily-reward window, rate, more games, the maker's other game, the class
// selection, reset and exit, each button named after the operation it calls.

namespace eng {
class Engine;
class Scene;
}  // namespace eng

namespace scenes::frontend {

class MainMenuScene {
 public:
  static void registerWith(eng::Engine& engine);
  static void build(eng::Scene& scene);
};

}  // namespace scenes::frontend
