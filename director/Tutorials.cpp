#include "director/Tutorials.h"

#include "director/PrefKeys.h"
#include "director/QuestManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"

namespace game {

void Tutorials::tutorialOk() {
  prefs().setInt(prefkeys::kTutorial, 0);
  eng::GameObject* panel = tutorialPanel.get();
  const int slides = panel ? int(panel->children().size()) : 0;
  if (progress > slides - 1) {
    QuestManager* qm = getComponent<QuestManager>();
    if (!qm) qm = scene().findObjectOfType<QuestManager>();
    if (qm) qm->setQuestID(prefs().getInt(prefkeys::kQuest));
    if (panel) panel->setActive(false);
    return;
  }
  panel->setActive(true);
  panel->children()[size_t(progress)]->setActive(true);
  if (progress > 0) panel->children()[size_t(progress - 1)]->setActive(false);
  ++progress;
}

}  // namespace game
