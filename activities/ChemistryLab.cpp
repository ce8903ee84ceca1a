/*
 * Reads the formula table by bottle name and runs the quiz played with it. NewFormula draws a
 * question and shows its bottles, Checkanswer accepts a pick, and judge scores it after the pour.
 * The second pick starts nextQuestion, which ends the quiz or calls NewFormula again. These steps
 * are coroutines spread over several seconds, so they share the flags asked_, judged_, pouring_
 * and finished_, and call showButtons to bring the bottle buttons into line with them.
 */
#include "activities/ChemistryLab.h"

#include "activities/TouchObjects.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "cutscenes/Fadeinout.h"
#include "cutscenes/LevelCutScenes.h"
#include "director/QuestManager.h"
#include "director/SceneRefs.h"
#include "director/UiStrings.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/TextFile.h"
#include "engine/json/JsonText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
using R = SceneRefs;
}  // namespace

// ---------------------------------------------------------------- content

ChemistryLab::Table ChemistryLab::parseTable(const std::string& text, const std::string& source) {
  // Builds a fresh table, so bottles and formulas read before the fault are not returned.
  auto fail = [&](const std::string& what) {
    Table bad;
    bad.error = source + ": " + what;
    return bad;
  };
  auto doc = eng::JsonText::parse(text);
  if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
  if (!doc.contains("bottles") || !doc["bottles"].is_array() || doc["bottles"].empty())
    return fail("needs a list \"bottles\"");
  if (!doc.contains("formulas") || !doc["formulas"].is_array() || doc["formulas"].empty())
    return fail("needs a list \"formulas\"");
  Table t;
  // Filled by the bottle loop and consulted by the formula loop, so the bottles have to be read
  // first.
  std::set<std::string> names;
  for (size_t i = 0; i < doc["bottles"].size(); ++i) {
    const auto& b = doc["bottles"][i];
    const std::string where = "bottle " + std::to_string(i);
    if (!b.is_object() || !b.contains("name") || !b["name"].is_string() ||
        b["name"].get<std::string>().empty())
      return fail(where + " needs a text \"name\"");
    // A bottle without "color" keeps this light blue; the alpha is 1 in both cases.
    Table::Bottle bottle{b["name"].get<std::string>(), {0.75f, 0.9f, 1, 1}, b.value("model", "")};
    if (!names.insert(bottle.name).second) return fail(where + ": \"" + bottle.name + "\" twice");
    if (b.contains("color")) {
      const auto& c = b["color"];
      if (!c.is_array() || c.size() != 3 || !c[0].is_number() || !c[1].is_number() || !c[2].is_number())
        return fail(where + ": \"color\" must be [r, g, b]");
      bottle.color = {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), 1};
    }
    t.bottles.push_back(std::move(bottle));
  }
  for (size_t i = 0; i < doc["formulas"].size(); ++i) {
    const auto& f = doc["formulas"][i];
    const std::string where = "formula " + std::to_string(i);
    if (!f.is_object() || !f.contains("question") || !f["question"].is_string())
      return fail(where + " needs a text \"question\"");
    Table::Row row;
    // The fallback name counts from 1: formula 0 becomes "Q1".
    row.name = f.value("name", "Q" + std::to_string(i + 1));
    row.question = f["question"].get<std::string>();
    // A missing key gives a null value, which fails the array test below, so absent and wrongly
    // typed lists get the same message.
    const auto& offered = f.value("offered", nlohmann::json());
    const auto& elements = f.value("elements", nlohmann::json());
    if (!offered.is_array() || offered.size() != 4) return fail(where + " needs four \"offered\" bottles");
    if (!elements.is_array() || elements.size() != 2) return fail(where + " needs two \"elements\"");
    for (size_t k = 0; k < 4; ++k) {
      if (!offered[k].is_string() || !names.count(offered[k].get<std::string>()))
        return fail(where + ": offered bottle " + std::to_string(k) + " is not in \"bottles\"");
      row.offered[k] = offered[k].get<std::string>();
    }
    for (size_t k = 0; k < 2; ++k) {
      // Searches this row's offered bottles, not the whole bottle list. An element that exists as
      // a bottle but is not among the four could never be picked, so it is refused.
      if (!elements[k].is_string() || std::find(row.offered.begin(), row.offered.end(),
                                                elements[k].get<std::string>()) == row.offered.end())
        return fail(where + ": element " + std::to_string(k) + " is not one of the offered bottles");
      row.elements[k] = elements[k].get<std::string>();
    }
    // A bottle can be picked once per question, so a formula with the same element twice could
    // never reach two right picks.
    if (row.elements[0] == row.elements[1]) return fail(where + ": the two elements must differ");
    t.formulas.push_back(std::move(row));
  }
  return t;
}

ChemistryLab::Table ChemistryLab::loadTable(const std::filesystem::path& file) {
  std::optional<std::string> text = eng::readTextFile(file);
  if (!text) {
    Table bad;
    bad.error = file.string() + ": cannot be read";
    return bad;
  }
  return parseTable(*text, file.string());
}

// ---------------------------------------------------------------- play

QuestManager* ChemistryLab::director() const { return getComponent<QuestManager>(); }

// The panel is hidden before showButtons runs, because that method reads the panel's state to
// decide which buttons show.
void ChemistryLab::start() {
  R::setShown(Panel, false);
  hideBottles();
  showButtons();
  R::setShown(StartControl, false);
}

void ChemistryLab::setting(int RequiredCorrectAnswer1, int TotalQuestionNumber1) {
  RequiredCorrectAnswer = RequiredCorrectAnswer1;
  TotalQuestionNumber = TotalQuestionNumber1;
}

// Also runs between questions, so a bottle that comes back in a later one starts with its animator
// off and the "Element" tag restored.
void ChemistryLab::hideBottles() {
  for (const ObjectRef& b : AllElements) {
    if (!b) continue;
    b->setActive(false);
    if (auto* anim = b->getComponent<eng::Animator>()) anim->setEnabled(false);
    b->setTag("Element");
  }
}

void ChemistryLab::tagBottles(const std::string& tag) {
  for (const ObjectRef& b : AllElements) R::setTag(b, tag);
}

// The start button shows while the lab table waits for its first touch in a level
// that offers the quiz; touching the table instead starts the practical and hides it.
void ChemistryLab::update() {
  QuestManager* qm = director();
  const bool open = !asked_ && !finished_ && qm && startLevels.count(qm->levelno) && qm->Table &&
                    qm->Table->compareTag("Table");
  // Sets the state only when it differs, since this runs on every update.
  if (StartControl && StartControl->activeSelf() != open) StartControl->setActive(open);
}

// Retagging the table also makes the `open` test in update() false, as that test looks for the
// "Table" tag.
void ChemistryLab::closeTable() {
  QuestManager* qm = director();
  if (qm) R::setTag(qm->Table, "Untagged");
  if (auto* cs = getComponent<LevelCutScenes>()) {
    R::setShown(cs->TablePoint, false);
    R::setShown(cs->TablePoint22, false);
  }
  R::setShown(StartControl, false);
  if (auto* router = getComponent<TouchObjects>()) router->closeCamera();
}

void ChemistryLab::NewFormula() {
  if (finished_ || Formula.empty()) return;
  // asked_ is still false only for the first question, so the table is closed once and not on
  // later calls from nextQuestion.
  if (!asked_) closeTable();
  asked_ = true;
  Element = 0;
  CorrectElemCount = 0;
  judged_ = false;
  picked_.clear();
  // The clamp keeps the draw a valid index whatever range is set: with two formulas, 5 becomes 1
  // and -1 becomes 0. fill() and judge() index with `value` unchecked and rely on this.
  value = std::clamp(random().range(MinRange, MaxRange), 0, int(Formula.size()) - 1);
  // The panel must be up before showButtons at the end, which hides the buttons while the panel is
  // inactive.
  R::setShown(Panel, true);
  fill();
  for (const ObjectRef& b : Formula[size_t(value)].offered()) R::setShown(b, true);
  showButtons();
}

// Runs for each new question and again from judge when CorrectQuestion rises, so the score line
// changes before the next question appears.
void ChemistryLab::fill() {
  const Formulas& f = Formula[size_t(value)];
  UiStrings& words = engine().service<UiStrings>();
  const std::string lines[4] = {
      words.format("lab.questionOf", {{"number", std::to_string(QuestionNumber)},
                                      {"total", std::to_string(TotalQuestionNumber)}}),
      f.Ques, words.format("lab.right", {{"count", std::to_string(CorrectQuestion)}}),
      words.format("lab.need", {{"count", std::to_string(RequiredCorrectAnswer)}})};
  for (size_t i = 0; i < 4; ++i)
    if (DisplayStatement[i]) DisplayStatement[i]->text = lines[i];
}

// An empty name means there is nothing to offer: no question yet, a slot outside 0..3, or an empty
// reference. showButtons hides the button in that case.
std::string ChemistryLab::offeredName(int slot) const {
  if (!asked_ || slot < 0 || slot > 3 || value < 0 || size_t(value) >= Formula.size()) return "";
  const ObjectRef b = Formula[size_t(value)].offered()[size_t(slot)];
  return b ? b->name() : "";
}

// pouring_ covers the wait after each pick, judged_ the pause between the second pick and the next
// question.
bool ChemistryLab::picking() const { return asked_ && !finished_ && !judged_ && !pouring_; }

// A bottle button shows while its bottle can be picked; its label is the bottle's name.
void ChemistryLab::showButtons() {
  for (int i = 0; i < 4; ++i) {
    eng::GameObject* button = BottleButtons[size_t(i)].get();
    if (!button) continue;
    const std::string name = offeredName(i);
    // Hides the button of a bottle already picked, and all four once the question is judged.
    // During a pour the remaining buttons stay visible but cannot be pressed: after the first
    // pick, three are shown, and they work again when the pour ends.
    const bool on = !name.empty() && Panel && Panel->activeInHierarchy() && !judged_ &&
                    std::find(picked_.begin(), picked_.end(), name) == picked_.end();
    button->setActive(on);
    if (eng::Text* label = R::textOf(button)) label->text = name;
    if (eng::GameObject* swatch = button->findChild("Swatch"))
      if (auto* img = swatch->getComponent<eng::Image>(); img && bottleColors.count(name))
        img->color = bottleColors[name];
    if (auto* b = button->getComponent<eng::Button>()) b->interactable = on && !pouring_;
  }
}

void ChemistryLab::Checkanswer(const std::string& Name) {
  if (!picking() || std::find(picked_.begin(), picked_.end(), Name) != picked_.end()) return;
  // Recorded before the pour starts, so the same name is refused for the rest of the question.
  picked_.push_back(Name);
  startSequence(judge(Name), "Checkanswer");
}

// Takes the name by value because it is read after the wait, when the caller's string may be gone.
eng::Sequence ChemistryLab::judge(std::string name) {
  tagBottles("Untagged");
  pouring_ = true;
  showButtons();
  co_await eng::wait(kPourSeconds);
  pouring_ = false;
  ++Element;
  const Formulas& f = Formula[size_t(value)];
  const bool right = (f.CorrectElemt1 && name == f.CorrectElemt1->name()) ||
                     (f.CorrectElemt2 && name == f.CorrectElemt2->name());
  // The counter rises only for a right pick, and the order of the two does not matter. Two right
  // picks reach 2 and score the question; one right and one wrong leave it at 1, and the failure
  // effect follows below.
  if (right && ++CorrectElemCount == 2) {
    ++CorrectQuestion;
    spawn(SuccessParticles);
    fill();
  }
  if (Element == 2) {
    // Set before the closing showButtons call, so the buttons vanish for the pause before the next
    // question.
    judged_ = true;
    if (CorrectElemCount < 2) spawn(FailedParticles);
    startSequence(nextQuestion(), "NextQuestion");
  }
  tagBottles("Element");
  showButtons();
}

eng::Sequence ChemistryLab::nextQuestion() {
  // Raised before the limit is tested: with three questions, the number becomes 4 after the third,
  // and 4 > 3 ends the quiz.
  ++QuestionNumber;
  co_await eng::wait(kBeforeFade);
  if (auto* fade = getComponent<Fadeinout>()) fade->Enter();
  co_await eng::wait(kFadeCut);
  hideBottles();
  // Tested before the question limit, so a right answer to the last question can still win.
  // Equality is enough because the count rises by one per question and is checked after each.
  if (CorrectQuestion == RequiredCorrectAnswer) {
    finished_ = true;
    R::setShown(Panel, false);
    showButtons();
    if (QuestManager* qm = director()) qm->reportSuccess();
    co_return;
  }
  if (QuestionNumber > TotalQuestionNumber) {
    finished_ = true;
    R::setShown(Panel, false);
    showButtons();
    if (QuestManager* qm = director()) qm->GameOver();
    co_return;
  }
  // asked_ stays true here, so this call skips closeTable and just resets the picks and draws
  // again.
  NewFormula();
}

void ChemistryLab::spawn(const std::string& effect) {
  // The effect name, the spawn point and the template are all optional; without one of them
  // nothing is spawned.
  if (effect.empty() || !ParticlePoint || !scene().hasTemplate(effect)) return;
  scene().spawn(effect, ParticlePoint->transform().position());
}

}  // namespace game
