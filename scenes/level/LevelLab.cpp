#include "scenes/level/LevelLab.h"

#include "director/QuestManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "scenes/level/LevelBuild.h"
#include "scenes/level/LevelLayout.h"

namespace scenes::level {

namespace {

using eng::MeshShape;
constexpr eng::Color kPupil{0.3f, 0.5f, 0.9f, 1};

// Pupils walking in (with "run" controllers) and the same pupils seated.
void arrival(LevelBuild& b, eng::GameObject* lab, const std::string& level) {
  eng::GameObject* walking = b.group(level + "Models1", lab);
  eng::GameObject* seated = b.group(level + "Models2", lab);
  for (int i = 0; i < 3; ++i) {
    b.figure(level + "Walker" + std::to_string(i), walking, {-5, 0.85f, float(i) * 1.5f - 4}, kPupil);
    b.figure(level + "Seated" + std::to_string(i), seated, {float(i) * 2 - 2, 0.85f, 1}, kPupil)
        ->getComponent<eng::Animator>()
        ->setBool("Sit", true);
  }
  walking->setActive(false);
  seated->setActive(false);
}

}  // namespace

void LevelLab::build(LevelBuild& b) {
  eng::GameObject* lab = b.group("ChemistryClass", nullptr, LevelLayout::kLab);
  b.qm.ChemistryClass = b.ref(lab);
  b.collider("LabFloor", lab, {0, -0.05f, 0}, {14, 0.1f, 12});
  b.model("area_lab", "LabDressing", lab);
  // The benches are touched (the touch router reads the tag of the collider hit).
  eng::GameObject* table = b.collider("Table", lab, {0, 0.5f, 2}, {3, 1, 1.2f});
  b.model("lab_bench", "Bench", table);
  b.qm.Table = b.ref(table);
  b.model("lab_bench", "Bench", b.collider("Table22", lab, {4, 0.5f, 2}, {3, 1, 1.2f}));
  b.shape("TablePoint", lab, MeshShape::Cone, {1, 0.9f, 0.1f, 1}, {0, 2, 2}, {0.3f, 0.4f, 0.3f})->setActive(false);
  b.shape("TablePoint22", lab, MeshShape::Cone, {1, 0.9f, 0.1f, 1}, {4, 2, 2}, {0.3f, 0.4f, 0.3f})->setActive(false);
  b.qm.DirectionLight = b.ref(b.group("DirectionLight", lab, {0, 6, 0}));
  b.teacher(5, lab, {0, 0.85f, 4.5f});
  arrival(b, lab, "Level5");
  arrival(b, lab, "Level22");
  b.cameras("Level5Cameras", lab, {{-6, 2.5f, -5}, {0, 3, -5}}, {0, 1, 2});
  b.cameras("Level22Cameras", lab, {{6, 2.5f, -5}, {4, 3, -5}}, {4, 1, 2});
}

}  // namespace scenes::level
