// The level table at work: the operations of the rows and play starts, and the
// lookups into the shipped table. Reading and checking the table is LevelTableRows.cpp.
#include "director/LevelTable.h"

#include <functional>
#include <map>
#include <string>

#include "director/AssetsRoot.h"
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
using Step = LevelTable::Step;

// Serves both as the key of a play-start action and as the mark that the dialog must wait:
// ratesFirst and performPlayStart compare against it, so the three uses have to keep the same
// spelling.
constexpr const char* kRateBox = "rateBox";

// ---------------------------------------------------------------- objects

// The director's objects a row may name, by their field names.
const std::map<std::string, QuestManager::ObjectRef QuestManager::*>& objectFields() {
  // Member pointers rather than objects, so one map built on first use serves whichever director
  // is passed in.
  static const std::map<std::string, QuestManager::ObjectRef QuestManager::*> kFields{
      {"Bag", &QuestManager::Bag},
      {"Bikecontrolls", &QuestManager::Bikecontrolls},
      {"ChemistryClass", &QuestManager::ChemistryClass},
      {"DanceClass", &QuestManager::DanceClass},
      {"ExerciseClass", &QuestManager::ExerciseClass},
      {"FootBallControlls", &QuestManager::FootBallControlls},
      {"FpsPlayer", &QuestManager::FpsPlayer},
      {"Front", &QuestManager::Front},
      {"GuitarModel", &QuestManager::GuitarModel},
      {"MainCam", &QuestManager::MainCam},
      {"MultipleChioceClass", &QuestManager::MultipleChioceClass},
      {"OutSide", &QuestManager::OutSide},
      {"School", &QuestManager::School},
      {"TimerBar", &QuestManager::TimerBar},
      {"rateBox", &QuestManager::rateBox},
  };
  return kFields;
}

// The director's components a row may switch on.
const std::map<std::string, eng::Ref<eng::Component> QuestManager::*>& componentFields() {
  static const std::map<std::string, eng::Ref<eng::Component> QuestManager::*> kFields{
      {"FootBallHitPoint", &QuestManager::FootBallHitPoint},
  };
  return kFields;
}

// An unknown name makes at() throw std::out_of_range, so each name accepted when the table is read
// must also have an entry in objectFields.
const QuestManager::ObjectRef& objectOf(QuestManager& qm, const Step& s) {
  return qm.*(objectFields().at(s.name));
}

// Drops any fraction and throws when the step has fewer numbers than the operation asks for.
int whole(const Step& s, size_t i) { return int(s.numbers.at(i)); }

// ---------------------------------------------------------------- operations

struct RowRun {
  // Carries what a step does not hold itself, the director and the level's draw slice, so that
  // handlers of rows and of play starts can share one signature.
  QuestManager& qm;
  LevelTable::Draws draws;
};

using Handler = std::function<void(RowRun&, const Step&)>;

// School is not in this list and keeps its state; a row that wants it gone has to name it in a
// "hide" step.
void classesOff(QuestManager& qm) {
  for (auto* o : {&qm.Front, &qm.ChemistryClass, &qm.MultipleChioceClass, &qm.OutSide, &qm.ExerciseClass,
                  &qm.DanceClass})
    R::setShown(*o, false);
}

void seat(QuestManager& qm) {
  R::setShown(qm.MultipleChioceClass, true);
  if (eng::GameObject* p = qm.selectedPlayer())
    if (auto* anim = p->getComponentInChildren<eng::Animator>(true)) anim->setBool("Sit", true);
}

// The row operations, each a no-op for a missing object or activity. The activities
// draw from the level's slice of their content table.
const std::map<std::string, Handler>& rowHandlers() {
  static const std::map<std::string, Handler> kOps{
      {"classesOff", [](RowRun& r, const Step&) { classesOff(r.qm); }},
      {"seat", [](RowRun& r, const Step&) { seat(r.qm); }},
      {"prop",
       [](RowRun& r, const Step& s) {
         // The number is an index into LevelCutSceneModels; a null result from the lookup skips
         // the step.
         if (eng::GameObject* m = R::at(r.qm.LevelCutSceneModels, whole(s, 0))) m->setActive(true);
       }},
      {"show", [](RowRun& r, const Step& s) { R::setShown(objectOf(r.qm, s), true); }},
      {"hide", [](RowRun& r, const Step& s) { R::setShown(objectOf(r.qm, s), false); }},
      {"enable",
       [](RowRun& r, const Step& s) {
         if (auto& c = r.qm.*(componentFields().at(s.name))) c->setEnabled(true);
       }},
      {"timeleft", [](RowRun& r, const Step& s) { r.qm.Timeleft = s.numbers.at(0); }},
      {"log", [](RowRun& r, const Step& s) { r.qm.log().write(s.name); }},
      {"guess",
       [](RowRun& r, const Step& s) {
         // The first two arguments come from the step, the range from the level's draws: ["guess",
         // 6, 3] with draws 20 to 33 becomes Setting(6, 3, 20, 33), so the last index drawn is 32.
         if (auto* g = r.qm.getComponent<GuessActivity>())
           g->Setting(whole(s, 0), whole(s, 1), r.draws.min, r.draws.max);
       }},
      {"quiz",
       [](RowRun& r, const Step& s) {
         if (auto* q = r.qm.getComponent<QuizActivity>())
           q->Setting(whole(s, 0), whole(s, 1), r.draws.min, r.draws.max);
       }},
      {"hints",
       [](RowRun& r, const Step& s) {
         if (auto* q = r.qm.getComponent<QuizActivity>()) q->checkingnumberofhint(s.name);
       }},
      {"hintoff",
       [](RowRun& r, const Step&) {
         if (auto* q = r.qm.getComponent<QuizActivity>()) q->hintoff();
       }},
      {"rhythm",
       [](RowRun& r, const Step&) {
         if (auto* a = r.qm.getComponent<RhythmActivity>()) a->Setting(r.draws.min, r.draws.max);
       }},
      {"guitar",
       [](RowRun& r, const Step&) {
         if (auto* a = r.qm.getComponent<RhythmActivity>()) a->PlayGuitar();
       }},
      {"intro", [](RowRun& r, const Step& s) { CutsceneCalls::intro(r.qm, whole(s, 0)); }},
  };
  return kOps;
}

// Null when the director has no PupilControls; the running and swimming actions then start
// nothing.
eng::GameObject* pupilInPlay(QuestManager& qm) {
  auto* controls = qm.getComponent<PupilControls>();
  return controls ? controls->germanshepherds() : nullptr;
}

// Only releases the clock. Timeleft must already hold the level's time, which a "timeleft" step of
// the row sets when the level is loaded, before play starts.
void startTimer(QuestManager& qm) {
  qm.KeepTimming = true;
  R::setShown(qm.TimerBar, true);
}

// The play-start actions, run when the info box's OK is pressed.
const std::map<std::string, Handler>& playStartHandlers() {
  static const std::map<std::string, Handler> kActions{
      // The rhythm lessons ask for a rating first; their dialog follows the rate box.
      {kRateBox, [](RowRun& r, const Step&) { R::setShown(r.qm.rateBox, true); }},
      {"markerAndTable",
       [](RowRun& r, const Step& s) {
         if (eng::GameObject* m = CutsceneCalls::marker(r.qm, s.name)) m->setActive(true);
         // HudPanels::controlsOn tags the board but not the table, so the table's tag is set
         // separately here.
         R::setTag(r.qm.Table, "Table");
         r.qm.ControlsOn();
       }},
      {"running",
       [](RowRun& r, const Step&) {
         if (eng::GameObject* pupil = pupilInPlay(r.qm))
           if (auto* run = pupil->getComponentInChildren<RunningActivity>(true)) run->Setting();
       }},
      {"swimming",
       [](RowRun& r, const Step&) {
         if (eng::GameObject* pupil = pupilInPlay(r.qm))
           if (auto* swim = pupil->getComponentInChildren<SwimmingActivity>(true)) swim->Setting();
       }},
      {"show", [](RowRun& r, const Step& s) { R::setShown(objectOf(r.qm, s), true); }},
      {"bike",
       [](RowRun& r, const Step&) {
         // Here the clock starts at once, while the "countdown" action leaves that to the end of
         // the HUD's start countdown.
         R::setShown(r.qm.Bikecontrolls, true);
         startTimer(r.qm);
       }},
      {"shooting",
       [](RowRun& r, const Step& s) {
         R::setShown(r.qm.FpsPlayer, true);
         if (r.qm.FpsPlayer)
           if (auto* rig = r.qm.FpsPlayer->getComponentInChildren<ShootingActivity>(true))
             rig->Setting(s.name);
         startTimer(r.qm);
       }},
      {"log", [](RowRun& r, const Step& s) { r.qm.log().write(s.name); }},
      {"countdown", [](RowRun& r, const Step&) { r.qm.CountdowntoStart(); }},
  };
  return kActions;
}

}  // namespace

// Calls load each time and keeps no copy, so the lookups below hold the result in a local: the
// pointer from find is used only while that local lives, and what they return is a copy.
LevelTable::Table LevelTable::shipped() { return load(AssetsRoot::dataFile(kFileName)); }

LevelTable::Draws LevelTable::drawsOf(int level) {
  const Table t = shipped();
  const Level* l = t.find(level);
  return l ? l->draws : Draws{};
}

int LevelTable::variantOf(int level) {
  const Table t = shipped();
  const Level* l = t.find(level);
  // A level without an entry plays as itself, so variantOf(30) gives 30.
  return l ? l->variant : level;
}

std::string LevelTable::dialogOf(int variant) {
  const Table t = shipped();
  // The variant number is looked up as a level number: level 23 has variant 0 and so gets the
  // dialog of level 0's entry.
  const Level* l = t.find(variant);
  return l ? l->dialog : "";
}

bool LevelTable::ratesFirst(int variant) {
  const Table t = shipped();
  const Level* l = t.find(variant);
  return l && l->playStart.op == kRateBox;
}

std::vector<std::string> LevelTable::successLinesOf(int level) {
  const Table t = shipped();
  const Level* l = t.find(level);
  return l ? l->success : std::vector<std::string>{};
}

std::string LevelTable::successLineOf(int level) {
  std::string out;
  // The separator goes before a line, and only once there is text, so "a" and "b" give "a\nb" with
  // no newline at the end.
  for (const std::string& line : successLinesOf(level)) out += (out.empty() ? "" : "\n") + line;
  return out;
}

// ---------------------------------------------------------------- the level's start

void LevelTable::getQuest(QuestManager& qm, int questId) {
  qm.questId = questId;
  Quests* quests = qm.quests();
  // The result is kept until the reset and the level's row are done, so the areas and props are
  // switched in both cases. Only then does a missing quest row lead to the game-complete panel
  // instead of play.
  const bool ok = quests && quests->setQuest(questId);
  resetContent(qm, questId);
  applyRow(qm, questId);
  if (ok) {
    qm.startQuest = true;
    qm.target = quests->targets;
    // LevelRun tallies through this field while Quests does the counting down, so it has to be set
    // anew for each level.
    qm.Amount = quests->Amount;
    qm.showTargets();
  } else {
    qm.gameCompleted();
  }
}

void LevelTable::resetContent(QuestManager& qm, int questId) {
  // All zones go off before the level's own is switched on, so the zone of the level played before
  // does not stay active.
  for (auto& z : qm.ZoneEnimies) R::setShown(z, false);
  qm.disableArrow();
  qm.carMission = false;
  qm.celebration = true;
  if (eng::GameObject* zone = R::at(qm.ZoneEnimies, questId)) zone->setActive(true);
  qm.disableArrow();
  eng::GameObject* pupil = qm.selectedPlayer();
  eng::GameObject* spot = R::at(qm.zonePositions, questId);
  // Position and rotation are taken together from the spot at index questId; without a pupil or a
  // spot the pupil stays where it is.
  if (pupil && spot) {
    pupil->transform().setPosition(spot->transform().position());
    pupil->transform().setRotation(spot->transform().rotation());
  }
}

// A level past the table has no row: the quest rows decide between play and game complete.
void LevelTable::applyRow(QuestManager& qm, int questId) {
  const Table t = shipped();
  // A bad table costs the level its row but does not stop it: the error is logged and getQuest
  // goes on with the quest's targets.
  if (!t.ok()) {
    qm.log().write(t.error);
    return;
  }
  if (const Level* level = t.find(questId)) performRow(qm, *level);
}

void LevelTable::performRow(QuestManager& qm, const Level& level) {
  // Holds the variant, not the level number, since hideRateUs looks up the dialog by it. Level 23
  // therefore sets 0 here, while its row and draws remain those of entry 23.
  qm.levelno = level.variant;
  RowRun run{qm, level.draws};
  // Order matters, as later steps override earlier ones: "classesOff" hides the multiple-choice
  // class and a following "seat" shows it again; swapped, the class would end up hidden.
  for (const Step& s : level.row) rowHandlers().at(s.op)(run, s);
}

void LevelTable::playStart(QuestManager& qm, int variant) {
  const Table t = shipped();
  // The entry is the variant's own, so its draws apply here too. A variant without an entry starts
  // nothing.
  if (const Level* level = t.find(variant)) performPlayStart(qm, *level);
}

void LevelTable::performPlayStart(QuestManager& qm, const Level& level) {
  RowRun run{qm, level.draws};
  // An empty op means no action, and looking it up would throw. The dialog below can still play
  // without one.
  if (!level.playStart.op.empty()) {
    playStartHandlers().at(level.playStart.op)(run, level.playStart);
    if (level.playStart.op == kRateBox) return;  // its dialog follows the rate box
  }
  if (!level.dialog.empty()) CutsceneCalls::dialog(qm, level.dialog);
}

}  // namespace game
