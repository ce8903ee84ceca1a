#pragma once
// "Loading": a full-screen loading picture with a bar, and the loader that brings up
// the level scene in the background.

namespace eng {
class Engine;
class Scene;
}  // namespace eng

namespace scenes::frontend {

class LoadingScene {
 public:
  static void registerWith(eng::Engine& engine);
  static void build(eng::Scene& scene);
};

}  // namespace scenes::frontend
