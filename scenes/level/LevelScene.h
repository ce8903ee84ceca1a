#pragma once
// The level scene ("GamePlay"): every level is played in it by switching that level's
// objects on. build() lays out the director with its companions, the pupils, the HUD
// and panels, every area, and wires the director's and the cutscenes' references;
// the quest rows come from assets/data/quests.json (a malformed table is one log
// line naming the file and row, and the scene then has no quest rows).

namespace eng {
class Engine;
class Scene;
}  // namespace eng

namespace scenes::level {

class LevelScene {
 public:
  static constexpr const char* kDirectorName = "QuestManager";

  static void registerWith(eng::Engine& engine);
  static void build(eng::Scene& scene);
};

}  // namespace scenes::level
