#pragma once
// "Class Selection": the school yard with the main door (tap it twice to walk in)
// and the class-selection board, the arrival cutscene on the first visit, and the
// board's panel of twelve class doors, each with its lock and unlock offers. A door
// plays the stored level through "Loading".

namespace eng {
class Engine;
class Scene;
}  // namespace eng

namespace scenes::frontend {

class ClassSelectionScene {
 public:
  static void registerWith(eng::Engine& engine);
  static void build(eng::Scene& scene);
};

}  // namespace scenes::frontend
