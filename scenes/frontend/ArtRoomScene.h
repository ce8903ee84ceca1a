#pragma once
// The art room ("ArtRoom"), a play corner off the main menu: a drawing board (draw
// with the finger; the line turns red where it runs into itself), balls on a shelf
// to drag and drop so they bounce, a schoolbag to drag about in front of the board,
// a chair to grab and slide over the floor with a Drop button, toy engine and train
// switched on as the room opens, a timed "Quick draw" prompt and a Back button.

namespace eng {
class Engine;
class Scene;
}  // namespace eng

namespace scenes::frontend {

class ArtRoomScene {
 public:
  static void registerWith(eng::Engine& engine);
  static void build(eng::Scene& scene);
};

}  // namespace scenes::frontend
