#pragma once
// The story scene ("Story"): a street of the city, the research lab beside it, the
// actors of the six shots, the story camera and the orbiting second rig, the story
// panel as a speech bubble at each shot's speaker, and a Skip button.

namespace eng {
class Engine;
class Scene;
}  // namespace eng

namespace scenes::frontend {

class StorySceneBuilder {
 public:
  static void registerWith(eng::Engine& engine);
  static void build(eng::Scene& scene);
};

}  // namespace scenes::frontend
