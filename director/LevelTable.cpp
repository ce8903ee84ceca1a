#include "director/LevelTable.h"

#include <string>

#include "director/CutsceneCalls.h"
#include "director/GuessActivity.h"
#include "director/PupilControls.h"
#include "director/QuestManager.h"
#include "director/Quests.h"
#include "director/QuizActivity.h"
#include "director/RhythmActivity.h"
#include "director/RunningActivity.h"
#include "director/SceneRefs.h"
#include "director/ShootingActivity.h"
#include "director/SwimmingActivity.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

namespace {

using R = SceneRefs;

// The row operations of the table, each a no-op for a missing object or activity.
class Row {
 public:
  Row(QuestManager& qm, int level) : qm_(qm), draws_(LevelTable::drawsOf(level)) {}

  Row& variant(int v) {
    qm_.levelno = v;
    return *this;
  }
  Row& classesOff() {
    for (auto* o : {&qm_.Front, &qm_.ChemistryClass, &qm_.MultipleChioceClass, &qm_.OutSide,
                    &qm_.ExerciseClass, &qm_.DanceClass})
      R::setShown(*o, false);
    return *this;
  }
  Row& seat() {
    R::setShown(qm_.MultipleChioceClass, true);
    if (eng::GameObject* p = qm_.selectedPlayer())
      if (auto* anim = p->getComponentInChildren<eng::Animator>(true)) anim->setBool("Sit", true);
    return *this;
  }
  Row& prop(int k) {
    if (eng::GameObject* m = R::at(qm_.LevelCutSceneModels, k)) m->setActive(true);
    return *this;
  }
  Row& show(const QuestManager::ObjectRef& o) {
    R::setShown(o, true);
    return *this;
  }
  Row& hide(const QuestManager::ObjectRef& o) {
    R::setShown(o, false);
    return *this;
  }
  Row& timeleft(float seconds) {
    qm_.Timeleft = seconds;
    return *this;
  }
  Row& log(const std::string& line) {
    qm_.log().write(line);
    return *this;
  }
  // The activities draw from the level's slice of their content table (drawsOf).
  Row& guess(int tries, int right) {
    if (auto* g = qm_.getComponent<GuessActivity>()) g->Setting(tries, right, draws_.min, draws_.max);
    return *this;
  }
  Row& quiz(int tries, int right) {
    if (auto* q = qm_.getComponent<QuizActivity>()) q->Setting(tries, right, draws_.min, draws_.max);
    return *this;
  }
  Row& hints(const std::string& subject) {
    if (auto* q = qm_.getComponent<QuizActivity>()) q->checkingnumberofhint(subject);
    return *this;
  }
  Row& hintoff() {
    if (auto* q = qm_.getComponent<QuizActivity>()) q->hintoff();
    return *this;
  }
  Row& rhythm() {
    if (auto* r = qm_.getComponent<RhythmActivity>()) r->Setting(draws_.min, draws_.max);
    return *this;
  }
  Row& guitar() {
    if (auto* r = qm_.getComponent<RhythmActivity>()) r->PlayGuitar();
    return *this;
  }
  Row& intro(int n) {
    CutsceneCalls::intro(qm_, n);
    return *this;
  }
  // The quiz lessons' shared row.
  Row& quizBlock(const std::string& subject, int tries, int right) {
    return classesOff().seat().prop(0).hide(qm_.Bag).quiz(tries, right).hints(subject)
        .hintoff().intro(1);
  }

 private:
  QuestManager& qm_;
  LevelTable::Draws draws_;
};

eng::GameObject* pupilInPlay(QuestManager& qm) {
  auto* controls = qm.getComponent<PupilControls>();
  return controls ? controls->germanshepherds() : nullptr;
}

void startTimer(QuestManager& qm) {
  qm.KeepTimming = true;
  R::setShown(qm.TimerBar, true);
}

void setUpShooting(QuestManager& qm, const std::string& sport) {
  R::setShown(qm.FpsPlayer, true);
  if (qm.FpsPlayer)
    if (auto* rig = qm.FpsPlayer->getComponentInChildren<ShootingActivity>(true)) rig->Setting(sport);
  startTimer(qm);
}

void showMarkerAndTable(QuestManager& qm, const std::string& marker) {
  if (eng::GameObject* m = CutsceneCalls::marker(qm, marker)) m->setActive(true);
  R::setTag(qm.Table, "Table");
  qm.ControlsOn();
}

}  // namespace

LevelTable::Draws LevelTable::drawsOf(int level) {
  switch (level) {
    case 0: return {Content::Pictures, 20, 33};
    case 1: return {Content::Pictures, 10, 15};
    case 2: return {Content::Questions, 16, 26};
    case 3: return {Content::Patterns, 12, 15};
    case 5: return {Content::Questions, 0, 14};
    case 6: return {Content::Patterns, 6, 10};
    case 7: return {Content::Questions, 31, 44};
    case 8: return {Content::Patterns, 0, 5};
    case 16: return {Content::Questions, 61, 75};
    case 17: return {Content::Patterns, 12, 15};
    case 18: return {Content::Questions, 76, 81};
    case 19: return {Content::Pictures, 15, 19};
    case 23: return {Content::Questions, 46, 60};
    case 24: return {Content::Pictures, 0, 10};
    case 25: return {Content::Pictures, 20, 29};
    case 26: return {Content::Questions, 0, 45};
    default: return {};
  }
}

int LevelTable::variantOf(int level) {
  if (level == 23) return 0;
  if (level == 24) return 1;
  return level;
}

void LevelTable::getQuest(QuestManager& qm, int questId) {
  qm.questId = questId;
  Quests* quests = qm.quests();
  const bool ok = quests && quests->setQuest(questId);
  resetContent(qm, questId);
  applyRow(qm, questId);
  if (ok) {
    qm.startQuest = true;
    qm.target = quests->targets;
    qm.Amount = quests->Amount;
    qm.showTargets();
  } else {
    qm.gameCompleted();
  }
}

void LevelTable::resetContent(QuestManager& qm, int questId) {
  for (auto& z : qm.ZoneEnimies) R::setShown(z, false);
  qm.disableArrow();
  qm.carMission = false;
  qm.celebration = true;
  if (eng::GameObject* zone = R::at(qm.ZoneEnimies, questId)) zone->setActive(true);
  qm.disableArrow();
  eng::GameObject* pupil = qm.selectedPlayer();
  eng::GameObject* spot = R::at(qm.zonePositions, questId);
  if (pupil && spot) {
    pupil->transform().setPosition(spot->transform().position());
    pupil->transform().setRotation(spot->transform().rotation());
  }
}

void LevelTable::applyRow(QuestManager& qm, int questId) {
  Row row(qm, questId);
  switch (questId) {
    case 0:
      row.variant(0).classesOff().seat().timeleft(120).prop(23).hide(qm.Bag).guess(6, 3)
          .show(qm.OutSide).hide(qm.MainCam).intro(0);
      break;
    case 1: row.variant(1).classesOff().seat().prop(1).hide(qm.Bag).guess(5, 3).intro(2); break;
    case 2:
      row.variant(2).log("checking for math").classesOff().seat().timeleft(120).prop(0)
          .quiz(9, 5).intro(4).hintoff().hide(qm.Bag);
      break;
    case 3:
      row.variant(3).show(qm.School).prop(2).rhythm().guitar().intro(3).hide(qm.Bag)
          .show(qm.GuitarModel);
      break;
    case 4: row.variant(4).classesOff().show(qm.ChemistryClass).prop(4).intro(5).hide(qm.Bag); break;
    case 5: row.variant(5).quizBlock("General", 9, 4); break;
    case 6: row.variant(6).prop(6).rhythm().intro(7).hide(qm.Bag); break;
    case 7:
      row.variant(7).classesOff().hide(qm.Bag).seat().prop(7).quiz(9, 4).hints("Gramer")
          .hintoff().intro(8).timeleft(120);
      break;
    case 8: row.variant(8).prop(8).rhythm().intro(9).hide(qm.Bag).timeleft(120); break;
    case 9: row.variant(9).hide(qm.School).hide(qm.ChemistryClass).show(qm.Front).prop(9).intro(10); break;
    case 10:
      row.variant(10).hide(qm.School).classesOff().show(qm.OutSide).prop(10).intro(11).timeleft(120);
      break;
    case 11:
      row.variant(11).prop(11).intro(12);
      if (qm.FootBallHitPoint) qm.FootBallHitPoint->setEnabled(true);
      break;
    case 12: row.variant(12).timeleft(90).prop(12).intro(13); break;
    case 13: row.variant(13).classesOff().show(qm.OutSide).timeleft(90).prop(13).intro(14); break;
    case 14: row.variant(14).classesOff().show(qm.OutSide).timeleft(90).prop(14).intro(15); break;
    case 15: row.variant(15).classesOff().show(qm.OutSide).timeleft(90).prop(15).intro(16); break;
    case 16:
      row.variant(16).classesOff().hide(qm.Bag).seat().prop(16).hints("Math").hintoff()
          .quiz(9, 6).intro(17).timeleft(120);
      break;
    case 17:
      row.variant(17).show(qm.School).prop(17).rhythm().guitar().intro(18).hide(qm.Bag)
          .show(qm.GuitarModel);
      break;
    case 18: row.variant(18).quizBlock("Physics", 5, 3); break;
    case 19:
      row.variant(19).log("Checking").classesOff().seat().prop(19).hide(qm.Bag).guess(5, 3)
          .intro(20);
      break;
    case 20: row.variant(20).timeleft(90).prop(20).intro(21); break;
    case 21: row.variant(21).classesOff().show(qm.ChemistryClass).prop(21).intro(22).hide(qm.Bag); break;
    case 22:
      row.variant(22).hide(qm.School).classesOff().show(qm.OutSide).prop(22).intro(23).timeleft(120);
      break;
    case 23: row.variant(0).quizBlock("computer", 9, 4); break;
    case 24: row.variant(1).classesOff().seat().prop(1).hide(qm.Bag).guess(9, 6).intro(2); break;
    case 25:
      row.variant(25).classesOff().seat().timeleft(120).prop(5).guess(9, 6).intro(6)
          .hide(qm.Bag);
      break;
    case 26: row.variant(26).quizBlock("All", 20, 10); break;
    default: break;  // no row: the quest rows decide between play and game complete
  }
}

const char* LevelTable::dialogOf(int variant) {
  switch (variant) {
    case 0:
    case 25:
    case 26: return "Level6Second";
    case 1: return "Level2Second";
    case 2: return "Level4Second";
    case 3: return "Level3Second";
    case 5: return "Level1Second";
    case 6: return "Level7Second";
    case 7: return "Level8Second";
    case 8: return "Level9Second";
    case 9: return "Level10Second";
    case 16: return "Level17Second";
    case 17: return "Level18Second";
    case 18: return "Level19Second";
    case 19: return "Level20Second";
    default: return "";
  }
}

void LevelTable::playStart(QuestManager& qm, int variant) {
  switch (variant) {
    case 3:
    case 8: R::setShown(qm.rateBox, true); return;  // its dialog follows the rate box
    case 4: showMarkerAndTable(qm, "TablePoint"); break;
    case 10:
    case 22:
      if (eng::GameObject* pupil = pupilInPlay(qm))
        if (auto* run = pupil->getComponentInChildren<RunningActivity>(true)) run->Setting();
      break;
    case 11: R::setShown(qm.FootBallControlls, true); break;
    case 12:
      R::setShown(qm.Bikecontrolls, true);
      startTimer(qm);
      break;
    case 13: setUpShooting(qm, "Archery"); break;
    case 14:
      if (eng::GameObject* pupil = pupilInPlay(qm))
        if (auto* swim = pupil->getComponentInChildren<SwimmingActivity>(true)) swim->Setting();
      break;
    case 15: setUpShooting(qm, "Pellet"); break;
    case 19: qm.log().write("done"); break;
    case 20: qm.CountdowntoStart(); break;
    case 21: showMarkerAndTable(qm, "TablePoint22"); break;
    default: break;
  }
  if (const std::string dialog = dialogOf(variant); !dialog.empty()) CutsceneCalls::dialog(qm, dialog);
}

}  // namespace game
