#include "director/LevelTable.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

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
#include "engine/core/TextFile.h"

namespace game {

namespace {

using R = SceneRefs;
using nlohmann::json;
using Step = LevelTable::Step;

// ---------------------------------------------------------------- objects

// The director's objects a row may name, by their field names.
const std::map<std::string, QuestManager::ObjectRef QuestManager::*>& objectFields() {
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

const QuestManager::ObjectRef& objectOf(QuestManager& qm, const Step& s) {
  return qm.*(objectFields().at(s.name));
}

int whole(const Step& s, size_t i) { return int(s.numbers.at(i)); }

// ---------------------------------------------------------------- operations

struct RowRun {
  QuestManager& qm;
  LevelTable::Draws draws;
};

// What an operation takes after its name.
enum class Args { None, Whole, Number, Text, Object, Component, TwoWholes };

struct Operation {
  Args args;
  std::function<void(RowRun&, const Step&)> run;
};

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
const std::map<std::string, Operation>& rowOperations() {
  static const std::map<std::string, Operation> kOps{
      {"classesOff", {Args::None, [](RowRun& r, const Step&) { classesOff(r.qm); }}},
      {"seat", {Args::None, [](RowRun& r, const Step&) { seat(r.qm); }}},
      {"prop",
       {Args::Whole,
        [](RowRun& r, const Step& s) {
          if (eng::GameObject* m = R::at(r.qm.LevelCutSceneModels, whole(s, 0))) m->setActive(true);
        }}},
      {"show", {Args::Object, [](RowRun& r, const Step& s) { R::setShown(objectOf(r.qm, s), true); }}},
      {"hide", {Args::Object, [](RowRun& r, const Step& s) { R::setShown(objectOf(r.qm, s), false); }}},
      {"enable",
       {Args::Component,
        [](RowRun& r, const Step& s) {
          if (auto& c = r.qm.*(componentFields().at(s.name))) c->setEnabled(true);
        }}},
      {"timeleft", {Args::Number, [](RowRun& r, const Step& s) { r.qm.Timeleft = s.numbers.at(0); }}},
      {"log", {Args::Text, [](RowRun& r, const Step& s) { r.qm.log().write(s.name); }}},
      {"guess",
       {Args::TwoWholes,
        [](RowRun& r, const Step& s) {
          if (auto* g = r.qm.getComponent<GuessActivity>())
            g->Setting(whole(s, 0), whole(s, 1), r.draws.min, r.draws.max);
        }}},
      {"quiz",
       {Args::TwoWholes,
        [](RowRun& r, const Step& s) {
          if (auto* q = r.qm.getComponent<QuizActivity>())
            q->Setting(whole(s, 0), whole(s, 1), r.draws.min, r.draws.max);
        }}},
      {"hints",
       {Args::Text,
        [](RowRun& r, const Step& s) {
          if (auto* q = r.qm.getComponent<QuizActivity>()) q->checkingnumberofhint(s.name);
        }}},
      {"hintoff",
       {Args::None,
        [](RowRun& r, const Step&) {
          if (auto* q = r.qm.getComponent<QuizActivity>()) q->hintoff();
        }}},
      {"rhythm",
       {Args::None,
        [](RowRun& r, const Step&) {
          if (auto* a = r.qm.getComponent<RhythmActivity>()) a->Setting(r.draws.min, r.draws.max);
        }}},
      {"guitar",
       {Args::None,
        [](RowRun& r, const Step&) {
          if (auto* a = r.qm.getComponent<RhythmActivity>()) a->PlayGuitar();
        }}},
      {"intro", {Args::Whole, [](RowRun& r, const Step& s) { CutsceneCalls::intro(r.qm, whole(s, 0)); }}},
  };
  return kOps;
}

eng::GameObject* pupilInPlay(QuestManager& qm) {
  auto* controls = qm.getComponent<PupilControls>();
  return controls ? controls->germanshepherds() : nullptr;
}

void startTimer(QuestManager& qm) {
  qm.KeepTimming = true;
  R::setShown(qm.TimerBar, true);
}

// The play-start actions, run when the info box's OK is pressed.
const std::map<std::string, Operation>& playStartActions() {
  static const std::map<std::string, Operation> kActions{
      // The rhythm lessons ask for a rating first; their dialog follows the rate box.
      {"rateBox", {Args::None, [](RowRun& r, const Step&) { R::setShown(r.qm.rateBox, true); }}},
      {"markerAndTable",
       {Args::Text,
        [](RowRun& r, const Step& s) {
          if (eng::GameObject* m = CutsceneCalls::marker(r.qm, s.name)) m->setActive(true);
          R::setTag(r.qm.Table, "Table");
          r.qm.ControlsOn();
        }}},
      {"running",
       {Args::None,
        [](RowRun& r, const Step&) {
          if (eng::GameObject* pupil = pupilInPlay(r.qm))
            if (auto* run = pupil->getComponentInChildren<RunningActivity>(true)) run->Setting();
        }}},
      {"swimming",
       {Args::None,
        [](RowRun& r, const Step&) {
          if (eng::GameObject* pupil = pupilInPlay(r.qm))
            if (auto* swim = pupil->getComponentInChildren<SwimmingActivity>(true)) swim->Setting();
        }}},
      {"show", {Args::Object, [](RowRun& r, const Step& s) { R::setShown(objectOf(r.qm, s), true); }}},
      {"bike",
       {Args::None,
        [](RowRun& r, const Step&) {
          R::setShown(r.qm.Bikecontrolls, true);
          startTimer(r.qm);
        }}},
      {"shooting",
       {Args::Text,
        [](RowRun& r, const Step& s) {
          R::setShown(r.qm.FpsPlayer, true);
          if (r.qm.FpsPlayer)
            if (auto* rig = r.qm.FpsPlayer->getComponentInChildren<ShootingActivity>(true)) rig->Setting(s.name);
          startTimer(r.qm);
        }}},
      {"log", {Args::Text, [](RowRun& r, const Step& s) { r.qm.log().write(s.name); }}},
      {"countdown", {Args::None, [](RowRun& r, const Step&) { r.qm.CountdowntoStart(); }}},
  };
  return kActions;
}

// ---------------------------------------------------------------- parsing

struct EntryError {
  std::string what;
};

std::string inQuotes(const std::string& s) { return "'" + s + "'"; }

// An operation entry: [name, arguments...], checked against what the operation takes.
Step parseStep(const json& entry, const std::map<std::string, Operation>& ops) {
  if (!entry.is_array() || entry.empty() || !entry[0].is_string())
    throw EntryError{"must be a list that starts with an operation's name"};
  Step s;
  s.op = entry[0].get<std::string>();
  auto op = ops.find(s.op);
  if (op == ops.end()) throw EntryError{"unknown operation " + inQuotes(s.op)};
  const size_t given = entry.size() - 1;
  auto wantCount = [&](size_t n) {
    if (given != n)
      throw EntryError{inQuotes(s.op) + " takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s") + ", not " +
                       std::to_string(given)};
  };
  auto wantName = [&](const std::function<bool(const std::string&)>& known, const char* kind) {
    wantCount(1);
    if (!entry[1].is_string()) throw EntryError{inQuotes(s.op) + " takes " + kind};
    s.name = entry[1].get<std::string>();
    if (!known(s.name)) throw EntryError{inQuotes(s.op) + ": unknown " + kind + " " + inQuotes(s.name)};
  };
  auto wantNumbers = [&](size_t n, bool wholeOnly) {
    wantCount(n);
    for (size_t i = 1; i <= n; ++i) {
      const json& v = entry[i];
      if (wholeOnly ? !v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 100000
                    : !v.is_number() || v.get<double>() < 0 || v.get<double>() > 100000)
        throw EntryError{inQuotes(s.op) + " takes " + (wholeOnly ? "whole numbers" : "a number") + " of 0 or more"};
      s.numbers.push_back(v.get<float>());
    }
  };
  switch (op->second.args) {
    case Args::None: wantCount(0); break;
    case Args::Whole: wantNumbers(1, true); break;
    case Args::TwoWholes: wantNumbers(2, true); break;
    case Args::Number: wantNumbers(1, false); break;
    case Args::Text: wantName([](const std::string& t) { return !t.empty(); }, "text"); break;
    case Args::Object:
      wantName([](const std::string& n) { return objectFields().count(n) > 0; }, "object");
      break;
    case Args::Component:
      wantName([](const std::string& n) { return componentFields().count(n) > 0; }, "component");
      break;
  }
  return s;
}

LevelTable::Draws parseDraws(const json& d) {
  static const std::map<std::string, LevelTable::Content> kContent{{"questions", LevelTable::Content::Questions},
                                                                   {"pictures", LevelTable::Content::Pictures},
                                                                   {"patterns", LevelTable::Content::Patterns}};
  if (!d.is_object()) throw EntryError{"'draws' must be an object"};
  auto content = d.find("content");
  if (content == d.end() || !content->is_string() || !kContent.count(content->get<std::string>()))
    throw EntryError{"'draws': 'content' must be questions, pictures or patterns"};
  LevelTable::Draws out;
  out.content = kContent.at(content->get<std::string>());
  for (auto [key, field] : {std::pair{"min", &out.min}, std::pair{"max", &out.max}}) {
    auto v = d.find(key);
    if (v == d.end() || !v->is_number_integer() || v->get<long long>() < 0 || v->get<long long>() > 100000)
      throw EntryError{std::string("'draws': '") + key + "' must be a whole number of 0 or more"};
    *field = v->get<int>();
  }
  if (out.max < out.min) throw EntryError{"'draws': 'max' is below 'min'"};
  return out;
}

std::vector<std::string> parseLines(const json& lines) {
  if (!lines.is_array()) throw EntryError{"'success' must be a list of log lines"};
  std::vector<std::string> out;
  for (const json& l : lines) {
    if (!l.is_string() || l.get<std::string>().empty()) throw EntryError{"'success' must be a list of log lines"};
    out.push_back(l.get<std::string>());
  }
  return out;
}

LevelTable::Car parseCar(const json& c) {
  if (!c.is_object()) throw EntryError{"'car' must be an object"};
  LevelTable::Car out;
  auto parks = c.find("parks");
  if (parks == c.end() || !parks->is_string() || parks->get<std::string>().empty())
    throw EntryError{"'car': 'parks' must name the vehicle"};
  out.parks = parks->get<std::string>();
  for (auto [key, field] : {std::pair{"getsOut", &out.getsOut}, std::pair{"touchCounts", &out.touchCounts}}) {
    auto v = c.find(key);
    if (v == c.end()) continue;
    if (!v->is_boolean()) throw EntryError{std::string("'car': '") + key + "' must be true or false"};
    *field = v->get<bool>();
  }
  return out;
}

LevelTable::Level parseLevel(const json& row, size_t index) {
  if (!row.is_object()) throw EntryError{"must be an object"};
  auto level = row.find("level");
  if (level == row.end() || !level->is_number_integer() || level->get<long long>() != static_cast<long long>(index))
    throw EntryError{"'level' must be " + std::to_string(index) + " (levels are in order)"};
  LevelTable::Level out;
  out.level = int(index);
  auto variant = row.find("variant");
  if (variant == row.end() || !variant->is_number_integer() || variant->get<long long>() < 0 ||
      variant->get<long long>() > LevelTable::kLastLevel)
    throw EntryError{"'variant' must be a level number 0 to " + std::to_string(LevelTable::kLastLevel)};
  out.variant = variant->get<int>();
  auto steps = row.find("row");
  if (steps == row.end() || !steps->is_array()) throw EntryError{"'row' must be a list of operations"};
  for (size_t i = 0; i < steps->size(); ++i) {
    try {
      out.row.push_back(parseStep((*steps)[i], rowOperations()));
    } catch (const EntryError& e) {
      throw EntryError{"row entry " + std::to_string(i) + ": " + e.what};
    }
  }
  if (auto d = row.find("draws"); d != row.end()) out.draws = parseDraws(*d);
  if (auto p = row.find("playStart"); p != row.end()) {
    try {
      out.playStart = parseStep(*p, playStartActions());
    } catch (const EntryError& e) {
      throw EntryError{"'playStart': " + e.what};
    }
  }
  if (auto d = row.find("dialog"); d != row.end()) {
    if (!d->is_string() || d->get<std::string>().empty()) throw EntryError{"'dialog' must be a dialog's name"};
    out.dialog = d->get<std::string>();
  }
  if (auto s = row.find("success"); s != row.end()) out.success = parseLines(*s);
  if (auto c = row.find("car"); c != row.end()) out.car = parseCar(*c);
  if (auto d = row.find("destinationEndsLevel"); d != row.end()) {
    if (!d->is_boolean()) throw EntryError{"'destinationEndsLevel' must be true or false"};
    out.destinationEndsLevel = d->get<bool>();
  }
  // A level played as another one never reaches its own play start or dialog.
  if (out.variant != out.level && (!out.playStart.op.empty() || !out.dialog.empty()))
    throw EntryError{"plays as level " + std::to_string(out.variant) +
                     ", whose entry gives the play start and dialog; drop them here"};
  return out;
}

}  // namespace

// ---------------------------------------------------------------- the table

const LevelTable::Level* LevelTable::Table::find(int level) const {
  return level >= 0 && size_t(level) < levels.size() ? &levels[size_t(level)] : nullptr;
}

LevelTable::Table LevelTable::parse(const std::string& text, const std::string& source) {
  Table t;
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    t.error = source + ": not valid JSON";
    return t;
  }
  auto levels = doc.is_object() ? doc.find("levels") : doc.end();
  if (!doc.is_object() || levels == doc.end() || !levels->is_array()) {
    t.error = source + ": expected an object with a \"levels\" list";
    return t;
  }
  for (size_t i = 0; i < levels->size(); ++i) {
    try {
      t.levels.push_back(parseLevel((*levels)[i], i));
    } catch (const EntryError& e) {
      t.levels.clear();
      t.error = source + ": level " + std::to_string(i) + ": " + e.what;
      return t;
    }
  }
  return t;
}

LevelTable::Table LevelTable::load(const std::filesystem::path& file) {
  std::optional<std::string> text = eng::readTextFile(file);
  if (!text) {
    Table t;
    t.error = file.string() + ": cannot read the level table";
    return t;
  }
  return parse(*text, file.string());
}

LevelTable::Table LevelTable::shipped() { return load(AssetsRoot::dataFile(kFileName)); }

LevelTable::Draws LevelTable::drawsOf(int level) {
  const Table t = shipped();
  const Level* l = t.find(level);
  return l ? l->draws : Draws{};
}

int LevelTable::variantOf(int level) {
  const Table t = shipped();
  const Level* l = t.find(level);
  return l ? l->variant : level;
}

std::string LevelTable::dialogOf(int variant) {
  const Table t = shipped();
  const Level* l = t.find(variant);
  return l ? l->dialog : "";
}

std::vector<std::string> LevelTable::successLinesOf(int level) {
  const Table t = shipped();
  const Level* l = t.find(level);
  return l ? l->success : std::vector<std::string>{};
}

std::string LevelTable::successLineOf(int level) {
  std::string out;
  for (const std::string& line : successLinesOf(level)) out += (out.empty() ? "" : "\n") + line;
  return out;
}

// ---------------------------------------------------------------- the level's start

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

// A level past the table has no row: the quest rows decide between play and game complete.
void LevelTable::applyRow(QuestManager& qm, int questId) {
  const Table t = shipped();
  if (!t.ok()) {
    qm.log().write(t.error);
    return;
  }
  const Level* level = t.find(questId);
  if (!level) return;
  qm.levelno = level->variant;
  RowRun run{qm, level->draws};
  for (const Step& s : level->row) rowOperations().at(s.op).run(run, s);
}

void LevelTable::playStart(QuestManager& qm, int variant) {
  const Table t = shipped();
  const Level* level = t.find(variant);
  if (!level) return;
  RowRun run{qm, level->draws};
  if (!level->playStart.op.empty()) {
    playStartActions().at(level->playStart.op).run(run, level->playStart);
    if (level->playStart.op == "rateBox") return;  // its dialog follows the rate box
  }
  if (!level->dialog.empty()) CutsceneCalls::dialog(qm, level->dialog);
}

}  // namespace game
