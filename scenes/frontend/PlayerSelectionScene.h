#pragma once
// "InAppPurchase", the player selection screen: four pupils on a stage with the
// camera's four viewing points, the stat bars, price tag and lock, Next and Back,
// buy and Play, the buy, not-enough-coins and not-available canvases, and the
// outfit tabs (cloth, hair, shoes). A not-enough-coins offer can open the shown
// pupil with a rewarded video.

namespace eng {
class Engine;
class Scene;
}  // namespace eng

namespace scenes::frontend {

class PlayerSelectionScene {
 public:
  static void registerWith(eng::Engine& engine);
  static void build(eng::Scene& scene);
};

}  // namespace scenes::frontend
