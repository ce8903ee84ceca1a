/*
 * Forwards the director's cutscene requests to the components on its own object, looked up by
 * interface at each call. When no cutscene player is there, intro() opens the info box itself so
 * the level can go on.
 */
#include "director/CutsceneCalls.h"

#include "director/CutscenePlayer.h"
#include "director/QuestManager.h"
#include "director/Quests.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace game {

void CutsceneCalls::intro(QuestManager& qm, int number) {
  if (auto* cutscenes = qm.getComponent<CutscenePlayer>()) {
    cutscenes->intro(number);
    return;
  }
  qm.log().write("Intro Level" + std::to_string(number) + ": no cutscene player");
  qm.ControlsOff();
  Quests* q = qm.quests();
  // Without a Quests object the box still opens, with an empty statement.
  qm.showInfoBox(q ? q->statementOf(qm.questId) : std::string(), qm.questId);
}

void CutsceneCalls::dialog(QuestManager& qm, const std::string& name) {
  if (auto* cutscenes = qm.getComponent<CutscenePlayer>()) {
    cutscenes->dialog(name);
    return;
  }
  qm.log().write("Dialog " + name + ": no cutscene player");
}

eng::GameObject* CutsceneCalls::marker(QuestManager& qm, const std::string& name) {
  if (auto* cutscenes = qm.getComponent<CutscenePlayer>()) {
    // These three names are answered by the cutscene player alone, even when it returns null;
    // other names go on to the scene search.
    if (name == "WhiteBoardPoint" || name == "TablePoint" || name == "TablePoint22")
      return cutscenes->marker(name);
  }
  // The first object with a matching name wins, so duplicates depend on the order of allObjects().
  for (eng::GameObject* o : qm.scene().allObjects())
    if (o->name() == name) return o;
  return nullptr;
}

void CutsceneCalls::fade(QuestManager& qm) {
  if (auto* f = qm.getComponent<ScreenFade>()) f->Enter();
}

}  // namespace game
