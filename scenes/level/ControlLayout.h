#pragma once
// Shows a level only the on-screen controls its play uses, and none while a panel
// is up. Every frame, after the game's own updates: each control the level's
// activity does not list (ControlSets) is switched off, whoever switched it on; and
// while an end, pause or instruction panel is up, the sports controls and the
// pupil's controls are hidden by their canvases (their state is kept, so they come
// back as they were when the panel goes).

#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "scenes/level/ControlSets.h"

namespace eng {
class Canvas;
}

namespace game {
class QuestManager;
}

namespace scenes::level {

class ControlLayout : public eng::Component {
 public:
  ControlSets sets;
  eng::Ref<game::QuestManager> director;
  // Hidden while any of `panels` is up.
  std::vector<eng::Ref<eng::Canvas>> controlCanvases;
  std::vector<eng::Ref<eng::GameObject>> panels;

  void lateUpdate() override;

  // The UI objects a control name of the table stands for.
  static std::vector<eng::GameObject*> find(const eng::Scene& scene, const std::string& name);

 private:
  void collect();
  bool panelUp() const;

  int level_ = -1;
  std::vector<eng::Ref<eng::GameObject>> suppressed_;
};

}  // namespace scenes::level
