/*
 * Runs a multiple-choice quiz: it holds the level's limits, the tries counter and the hint
 * counters, and leaves drawing, revealing and judging to round_. A question goes from Question to
 * round_.ask and round_.reveal; a pressed answer goes from a SelectOption method through
 * round_.select, which comes back by way of Checkanswer to round_.judge. The hint counters live in
 * the stored preferences, and numberofHint is a working copy of them. Setting has to come before
 * Question, because the draw reads MinRange and MaxRange, and checkingnumberofhint before hintoff,
 * which reads numberofHint.
 */
#include "activities/MultipleChoice.h"

#include "director/PrefKeys.h"
#include "director/QuestManager.h"
#include "director/SavedNumbers.h"
#include "director/SceneRefs.h"
#include "engine/anim/Animator.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

namespace keys = prefkeys;

// The order in which the "All" lesson spends the subjects' hints.
constexpr const char* kAllOrder[] = {keys::kGeneralKnowledge, keys::kGrammar, keys::kComputer, keys::kMath,
                                     keys::kPhysics};

// Questions a quiz level allows, plus one (the level's MaxTryNumber).
int triesOfLevel(int level) {
  switch (level) {
    case 2:
    case 5:
    case 7:
    case 16:
    case 23: return 9;
    case 18: return 5;
    case 26: return 20;
    default: return 0;
  }
}

}  // namespace

MultipleChoice::MultipleChoice() : choice(5) {}

QuestManager* MultipleChoice::director() const { return getComponent<QuestManager>(); }

MultipleChoice::ObjectRef& MultipleChoice::panel(QuestManager& qm) { return qm.MultipleChoicePanel; }

std::vector<eng::Ref<eng::Animator>> MultipleChoice::teachers() const {
  return {TeacherAnim1, TeacherAnim2, TeacherAnim3, TeacherAnim4};
}

// ---------------------------------------------------------------- set-up

void MultipleChoice::Setting(int MaxTryNumber1, int CorrectAnswerToSuccess1, int MinRange1, int MaxRange1) {
  MaxTryNumber = MaxTryNumber1;
  CorrectAnswerToSuccess = CorrectAnswerToSuccess1;
  MinRange = MinRange1;
  MaxRange = MaxRange1;
}

// Names are compared letter for letter, "Gramer" included, so a caller has to use these spellings
// or gets null.
const char* MultipleChoice::hintKey(const std::string& subject) {
  if (subject == "General") return keys::kGeneralKnowledge;
  if (subject == "computer") return keys::kComputer;
  if (subject == "Math") return keys::kMath;
  if (subject == "Gramer") return keys::kGrammar;
  if (subject == "Physics") return keys::kPhysics;
  return nullptr;
}

int MultipleChoice::allHints() const {
  int sum = 0;
  for (const char* key : kAllOrder) sum += prefs().getInt(key);
  return sum;
}

// A name that is neither a known subject nor "All" leaves numberofHint as it was, and the label is
// still rewritten.
void MultipleChoice::checkingnumberofhint(const std::string& subject) {
  subjectcheck = subject;
  if (const char* key = hintKey(subject))
    numberofHint = prefs().getInt(key);
  else if (subject == kAll)
    numberofHint = allHints();
  showHintCount();
}

void MultipleChoice::showHintCount() {
  // A stored 3 shows as 2.
  SceneRefs::writeText(hintbtn.get(), std::to_string(numberofHint - 1));
}

void MultipleChoice::hintoff() {
  QuestManager* qm = director();
  // The stored count is one above the hints left, so the button needs a count of at least 2.
  const bool offered = qm && qm->questId > 4 && numberofHint > 1;
  if (offered) qm->questiontutorialfunction();
  SceneRefs::setShown(hintbtn, offered);
}

// ---------------------------------------------------------------- lifecycle

void MultipleChoice::start() {
  Nonpictrydisplaynum = triesOfLevel(prefs().getInt(keys::kQuest));
  // Off until the end of the first reveal, so that the answers take no press before all four are
  // written.
  QuizBoard::setAnswersInteractable(DisplayQuestion, false);
  QuizBoard::hideMarks(CheckImage);
  // The table value is one too high for display: level 18 has 5 and starts at 4.
  --Nonpictrydisplaynum;
}

void MultipleChoice::update() { writeTries(); }

void MultipleChoice::writeTries() {
  SceneRefs::writeText(Nonpictrydisplay.get(), std::to_string(Nonpictrydisplaynum));
}

// ---------------------------------------------------------------- questions

int MultipleChoice::GetRandom(int MinRange1, int MaxRange1) { return round_.draw(MinRange1, MaxRange1); }

const MultipleChoice::Questions& MultipleChoice::current() const {
  // Static, because the method returns a reference that has to outlive the call.
  static const Questions kNone{};
  return value >= 0 && value < int(choice.size()) ? choice[size_t(value)] : kNone;
}

void MultipleChoice::Question() {
  // Without a drawn index nothing is revealed, so the answer buttons are not switched on.
  if (!round_.ask()) return;
  QuizBoard::showAnswers(DisplayQuestion);  // the answers a hint hid come back
  round_.reveal();
}

// ---------------------------------------------------------------- answers

void MultipleChoice::SelectOptionA(const std::string&) { selectOption(0, current().OptionA); }
void MultipleChoice::SelectOptionB(const std::string&) { selectOption(1, current().OptionB); }
void MultipleChoice::SelectOptionC(const std::string&) { selectOption(2, current().OptionC); }
void MultipleChoice::SelectOptionD(const std::string&) { selectOption(3, current().OptionD); }

void MultipleChoice::selectOption(int button, const std::string& option) {
  // The option text is a fallback for a slot without a text object; otherwise the text on the
  // board is judged.
  round_.select(button, option);
  --Nonpictrydisplaynum;
  writeTries();
}

void MultipleChoice::Checkanswer(const std::string& Ans, int button) { round_.judge(Ans, button); }

// ---------------------------------------------------------------- hints

void MultipleChoice::hntsetting() {
  // True means that a hint may be taken; marked sets it again once an answer is judged.
  if (!hintfreeze) return;
  if (numberofHint <= 0) {
    hintfreeze = false;
    return;
  }
  hideTwoWrong();
  // This refreshes numberofHint, so the test below sees the count after spending: 2 becomes 1 and
  // the button goes.
  checkingnumberofhintremaining(subjectcheck);
  hintfreeze = false;
  if (numberofHint == 1) SceneRefs::setShown(hintbtn, false);
}

void MultipleChoice::hideTwoWrong() {
  // Which two go for each place of the right answer, slots 1 to 4.
  static constexpr int kHide[4][2] = {{2, 3}, {1, 4}, {1, 4}, {2, 3}};
  const std::string& answer = current().Answer;
  // An empty answer would match the first blank slot and hide two others.
  if (answer.empty()) return;
  for (int slot = 1; slot <= 4; ++slot) {
    if (QuizBoard::read(DisplayQuestion[size_t(slot)]) != answer) continue;
    // With the right answer in slot 2, slots 1 and 4 go, and 2 and 3 stay.
    QuizBoard::hideAnswer(DisplayQuestion, kHide[slot - 1][0]);
    QuizBoard::hideAnswer(DisplayQuestion, kHide[slot - 1][1]);
    return;
  }
}

// Storage is changed first and then read back, so numberofHint and the label follow the stored
// value.
void MultipleChoice::checkingnumberofhintremaining(const std::string& subject) {
  if (const char* key = hintKey(subject))
    SavedNumbers::add(prefs(), key, -1);
  else if (subject == kAll)
    alldecrease();
  checkingnumberofhint(subject);
}

void MultipleChoice::alldecrease() {
  for (const char* key : kAllOrder) {
    const int v = prefs().getInt(key);
    // Takes one from the first counter that is not zero: 0, 2, 1, 1, 1 in this order becomes 0, 1,
    // 1, 1, 1.
    if (v != 0) {
      prefs().setInt(key, v - 1);
      break;
    }
  }
  --numberofHint;
}

}  // namespace game
