/*
 * Steps through the tutorial slides, with progress as the index of the next one to show; past the
 * last slide it sets up the stored quest and hides the panel.
 */
#include "director/Tutorials.h"

#include <vector>

#include "director/PrefKeys.h"
#include "director/QuestManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"

namespace game {

void Tutorials::tutorialOk() {
  prefs().setInt(prefkeys::kTutorial, 0);
  eng::GameObject* panel = tutorialPanel.get();
  // The panel holds its slides and, beside them, its own OK button.
  std::vector<eng::GameObject*> slideList;
  if (panel)
    for (eng::GameObject* c : panel->children())
      if (!c->getComponent<eng::Button>()) slideList.push_back(c);
  const int slides = int(slideList.size());
  // With 3 slides the fourth OK ends here. A missing panel counts as 0 slides and also ends here,
  // so panel is non-null below.
  if (progress > slides - 1) {
    QuestManager* qm = getComponent<QuestManager>();
    if (!qm) qm = scene().findObjectOfType<QuestManager>();
    if (qm) qm->setQuestID(prefs().getInt(prefkeys::kQuest));
    if (panel) panel->setActive(false);
    return;
  }
  panel->setActive(true);
  slideList[size_t(progress)]->setActive(true);
  if (progress > 0) slideList[size_t(progress - 1)]->setActive(false);
  ++progress;
}

}  // namespace game
