#pragma once
// The first scene ("Logo"): the game's name over a filling logo bar, the
// advertising services that then live for the whole run, and the timer that loads
// the main menu after 5 s.

namespace eng {
class Engine;
class Scene;
}  // namespace eng

namespace scenes::frontend {

class LogoScene {
 public:
  static void registerWith(eng::Engine& engine);
  static void build(eng::Scene& scene);
};

}  // namespace scenes::frontend
