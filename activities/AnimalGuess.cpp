/*
 * Supplies the picture quiz's own parts around the shared QuizRound: the question records, the
 * picture and the count of tries on screen. Question() lets the round ask, sets the sprite from
 * current(), then lets the round reveal the answers; the option buttons go through selectOption to
 * the round.
 */
#include "activities/AnimalGuess.h"

#include "director/PrefKeys.h"
#include "director/QuestManager.h"
#include "director/SceneRefs.h"
#include "engine/anim/Animator.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// Questions a guessing level allows, plus one (the level's MaxTryNumber).
int triesOfLevel(int level) {
  // For level 0 this gives 6, and start() shows 5, the number of questions allowed.
  switch (level) {
    case 0: return 6;
    case 1:
    case 19: return 5;
    case 24:
    case 25: return 9;
    default: return 0;
  }
}

}  // namespace

AnimalGuess::AnimalGuess() : choice(5) {}

QuestManager* AnimalGuess::director() const { return getComponent<QuestManager>(); }

AnimalGuess::ObjectRef& AnimalGuess::panel(QuestManager& qm) { return qm.AnimalGuessPanel; }

std::vector<eng::Ref<eng::Animator>> AnimalGuess::teachers() const {
  return {TeacherAnim1, TeacherAnim2, TeacherAnim3};
}

void AnimalGuess::Setting(int MaxTryNumber1, int CorrectAnswerToSuccess1, int MinRange1, int MaxRange1) {
  MaxTryNumber = MaxTryNumber1;
  CorrectAnswerToSuccess = CorrectAnswerToSuccess1;
  MinRange = MinRange1;
  MaxRange = MaxRange1;
}

void AnimalGuess::start() {
  QuizBoard::setAnswersInteractable(DisplayQuestion, false);
  QuizBoard::hideMarks(CheckImage);
  trydisplaynum = triesOfLevel(prefs().getInt(prefkeys::kQuest)) - 1;
}

void AnimalGuess::update() { writeTries(); }

void AnimalGuess::writeTries() { SceneRefs::writeText(trydisplay.get(), std::to_string(trydisplaynum)); }

int AnimalGuess::GetRandom(int MinRange1, int MaxRange1) { return round_.draw(MinRange1, MaxRange1); }

// An out-of-range `value` yields a shared empty record, so callers can read fields unchecked.
// Otherwise the reference points into `choice` and is invalid once that vector reallocates.
const AnimalGuess::Questions& AnimalGuess::current() const {
  static const Questions kNone{};
  return value >= 0 && value < int(choice.size()) ? choice[size_t(value)] : kNone;
}

void AnimalGuess::Question() {
  // When the round declines to ask, the old picture stays and nothing is revealed.
  if (!round_.ask()) return;
  if (QuesAnimal)
    if (auto* image = QuesAnimal->getComponent<eng::Image>()) image->sprite = current().AnimalImage;
  round_.reveal();
}

// The string passed by the button is ignored; the option text comes from the current question,
// with slots 0 to 3 for A to D.
void AnimalGuess::SelectOptionA(const std::string&) { selectOption(0, current().OptionA); }
void AnimalGuess::SelectOptionB(const std::string&) { selectOption(1, current().OptionB); }
void AnimalGuess::SelectOptionC(const std::string&) { selectOption(2, current().OptionC); }
void AnimalGuess::SelectOptionD(const std::string&) { selectOption(3, current().OptionD); }

void AnimalGuess::selectOption(int button, const std::string& option) {
  round_.select(button, option);
  --trydisplaynum;
  writeTries();
}

void AnimalGuess::Checkanswer(const std::string& Ans, int button) { round_.judge(Ans, button); }

}  // namespace game
