#pragma once
// The endless ground of the outdoor levels: at start the level number picks a ground
// kind (jungle, snow, desert, water), whose sky and terrain are shown and whose
// ground strip is laid here every 32 s (water strips 5 units lower). Strips
// (tagged "Plane") that reach this volume are removed; Exit lays the next.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

namespace game {

class QuestManager;

class Enter : public eng::Component {
 public:
  enum Kind { Jungle = 0, Snow = 1, Desert = 2, Water = 3, None = -1 };
  static constexpr double kStripEvery = 32;
  static constexpr float kWaterDrop = 5;

  std::vector<eng::Ref<eng::GameObject>> Skyboxes;  // one sky per kind; the chosen one is shown
  eng::Ref<QuestManager> QuestM;
  std::vector<std::string> PlanePrefab;  // strip templates, one per kind
  std::vector<eng::Ref<eng::GameObject>> Terrain;
  eng::Ref<eng::GameObject> SnowParticles;
  int kind = None;

  // The ground kind of a level number (None outside the four lists).
  static int groundKind(int level);

  void start() override;
  void onTriggerEnter(eng::GameObject& other) override;

 private:
  void layStrip();
};

}  // namespace game
