/*
 * Keeps a list of the control objects the current level may not show and enforces it once a frame.
 * The level number comes from the director and the names from the sets table; a change of level
 * rebuilds the list before it is applied in the same frame. The panel check then decides whether
 * the control canvases draw.
 */
#include "scenes/level/ControlLayout.h"

#include "director/QuestManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace scenes::level {

std::vector<eng::GameObject*> ControlLayout::find(const eng::Scene& scene, const std::string& name) {
  const size_t slash = name.find('/');
  const std::string parent = slash == std::string::npos ? "" : name.substr(0, slash);
  const std::string leaf = slash == std::string::npos ? name : name.substr(slash + 1);
  std::vector<eng::GameObject*> out;
  for (eng::GameObject* o : scene.allObjects()) {
    if (o->name() != leaf || !o->getComponent<eng::RectTransform>()) continue;
    if (!parent.empty() && (!o->parent() || o->parent()->name() != parent)) continue;
    out.push_back(o);
  }
  return out;
}

void ControlLayout::collect() {
  suppressed_.clear();
  const std::set<std::string> allowed = sets.allowed(level_);
  for (const std::string& name : sets.known())
    if (!allowed.count(name))
      for (eng::GameObject* o : find(scene(), name)) suppressed_.push_back(o->ref());
}

bool ControlLayout::panelUp() const {
  for (const auto& p : panels)
    if (p && p->activeInHierarchy()) return true;
  return false;
}

void ControlLayout::lateUpdate() {
  // The level can be set up again in the same scene (the tutorials do), so follow it.
  const int level = director ? director->questId : -1;
  // With no director set yet the number is -1, equal to the starting level_, so nothing is
  // collected.
  if (level != level_) {
    level_ = level;
    collect();
  }
  for (const auto& o : suppressed_)
    if (o && o->activeSelf()) o->setActive(false);
  const bool up = panelUp();
  // A canvas whose enabled state equals `up` is the wrong way round; others are not set again.
  for (const auto& c : controlCanvases)
    if (c && c->enabled() == up) c->setEnabled(!up);
}

}  // namespace scenes::level
