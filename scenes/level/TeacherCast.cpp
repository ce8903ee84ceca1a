/*
 * Finds the scene's numbered teacher objects and, on a level change, switches the models of those
 * sharing a parent. collect fills the teachers list; lateUpdate watches the director's questId and
 * goes through that list.
 */
#include "scenes/level/TeacherCast.h"

#include <map>
#include <string>
#include <utility>

#include "cutscenes/LevelCutScenes.h"
#include "director/LevelTable.h"
#include "director/QuestManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace scenes::level {

namespace {
constexpr std::string_view kPrefix = "TeacherLevel";
constexpr std::string_view kSuffix = "Animator";

// n of "TeacherLevel<n>Animator", 0 for any other name.
int numberIn(const std::string& name) {
  // The <= asks for at least one character between prefix and suffix, and keeps the substr length
  // below from wrapping.
  if (name.size() <= kPrefix.size() + kSuffix.size() || !name.starts_with(kPrefix) ||
      !name.ends_with(kSuffix))
    return 0;
  const std::string digits = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  if (digits.find_first_not_of("0123456789") != std::string::npos) return 0;
  return std::stoi(digits);
}
}  // namespace

void TeacherCast::collect(const eng::Scene& scene) {
  teachers.clear();
  std::map<const eng::GameObject*, int> perRoom;
  std::vector<std::pair<eng::GameObject*, int>> found;
  for (eng::GameObject* o : scene.allObjects())
    if (const int n = numberIn(o->name())) {
      ++perRoom[o->parent()];
      found.emplace_back(o, n);
    }
  // Second pass, because a parent's count is final only once all objects are seen. Teachers
  // without a "Model" child count too but are not listed.
  for (const auto& [o, n] : found)
    if (eng::GameObject* model = o->findChild("Model"))
      teachers.push_back({n, model->ref(), perRoom[o->parent()] > 1});
}

int TeacherCast::teacherOf(int level) {
  return game::LevelCutScenes::dialogTeacher(game::LevelTable::dialogOf(game::LevelTable::variantOf(level)));
}

void TeacherCast::lateUpdate() {
  const int level = director ? director->questId : -1;
  // Without a director the level is -1, which equals the initial level_, so nothing is switched.
  if (level == level_) return;
  level_ = level;
  const int shown = teacherOf(level);
  for (const Teacher& t : teachers)
    if (t.model) t.model->setActive(!t.shared || t.number == shown);
}

}  // namespace scenes::level
