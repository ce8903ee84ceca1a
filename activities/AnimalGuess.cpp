#include "activities/AnimalGuess.h"

#include <array>

#include "activities/QuestionDraw.h"
#include "director/PrefKeys.h"
#include "director/QuestManager.h"
#include "director/SceneRefs.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// Questions a guessing level allows, plus one (the level's MaxTryNumber).
int triesOfLevel(int level) {
  switch (level) {
    case 0: return 6;
    case 1: case 19: return 5;
    case 24: case 25: return 9;
    default: return 0;
  }
}

}  // namespace

AnimalGuess::AnimalGuess() : choice(5) {}

QuestManager* AnimalGuess::director() const { return getComponent<QuestManager>(); }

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

int AnimalGuess::GetRandom(int MinRange1, int MaxRange1) {
  bool restarted = false;
  auto n = QuestionDraw::draw(random(), numbers, MinRange1, MaxRange1, &restarted);
  const std::string slice = std::to_string(MinRange1) + " to " + std::to_string(MaxRange1 - 1);
  if (restarted) log().write("AnimalGuess: every picture of " + slice + " was asked; asking them again");
  if (!n) {
    log().write("AnimalGuess: no picture to ask in " + slice);
    return -1;
  }
  return *n;
}

const AnimalGuess::Questions& AnimalGuess::current() const {
  static const Questions kNone{};
  return value >= 0 && value < int(choice.size()) ? choice[size_t(value)] : kNone;
}

void AnimalGuess::Question() {
  QuizBoard::write(QuestionNo, "Q\t" + std::to_string(NumberofQuestions));
  const int drawn = GetRandom(MinRange, MaxRange);
  if (drawn < 0) return;
  value = drawn;
  if (value >= int(choice.size()))
    log().write("AnimalGuess: the picture table has no question " + std::to_string(value));
  QuizBoard::write(DisplayQuestion[0], current().Ques);
  if (QuesAnimal)
    if (auto* image = QuesAnimal->getComponent<eng::Image>()) image->sprite = current().AnimalImage;
  for (int i = 1; i <= 4; ++i) QuizBoard::write(DisplayQuestion[size_t(i)], "");
  QuizBoard::write(DisplayQuestion[5], std::to_string(CorrectAnswer));
  QuizBoard::write(DisplayQuestion[6], std::to_string(CorrectAnswerToSuccess));
  std::array<std::string, 4> answers{current().OptionA, current().OptionB, current().OptionC,
                                     current().OptionD};
  startSequence(QuizBoard::revealAnswers(DisplayQuestion, answers), "reveal");
}

void AnimalGuess::SelectOptionA(const std::string&) { selectOption(0, current().OptionA); }
void AnimalGuess::SelectOptionB(const std::string&) { selectOption(1, current().OptionB); }
void AnimalGuess::SelectOptionC(const std::string&) { selectOption(2, current().OptionC); }
void AnimalGuess::SelectOptionD(const std::string&) { selectOption(3, current().OptionD); }

void AnimalGuess::selectOption(int button, const std::string& option) {
  const auto& slot = DisplayQuestion[size_t(button + 1)];
  Checkanswer(slot ? slot->text : option, button);
  ButtonNo = button;
  --trydisplaynum;
  writeTries();
}

void AnimalGuess::Checkanswer(const std::string& Ans, int button) {
  QuizBoard::setAnswersInteractable(DisplayQuestion, false);
  ++NumberofQuestions;
  if (Ans == current().Answer) {
    ++CorrectAnswer;
    QuizBoard::mark(CheckImage, button, Correct);
    QuizBoard::showOutcome(DisplayQuestion, CheckImage, button, true, current().Answer);
    QuizBoard::playOnce(*this, soundSource, SuccessSound, 0.4f);
    if (CorrectAnswer == CorrectAnswerToSuccess) {
      startSequence(success(), "success");
      return;
    }
  } else {
    QuizBoard::playOnce(*this, soundSource, FailedSound, 0.4f);
    QuizBoard::mark(CheckImage, button, Wrong);
    QuizBoard::showOutcome(DisplayQuestion, CheckImage, button, false, current().Answer);
  }
  if (NumberofQuestions >= MaxTryNumber) {
    if (QuestManager* qm = director()) SceneRefs::setShown(qm->AnimalGuessPanel, false);
    startSequence(failure(), "failure");
  } else {
    startSequence(nextQuestion(), "nextQuestion");
  }
}

eng::Sequence AnimalGuess::nextQuestion() {
  co_await eng::wait(2);
  QuizBoard::write(DisplayQuestion[0], "");
  QuizBoard::hideMarks(CheckImage);
  Question();
}

eng::Sequence AnimalGuess::success() {
  QuizBoard::setBoolOn(teachers(), "Appl", true);
  QuizBoard::playOnce(*this, soundSource, ApplauseSound, 1.0f);
  QuizBoard::write(DisplayQuestion[5], std::to_string(CorrectAnswer));
  co_await eng::wait(1);
  QuestManager* qm = director();
  if (!qm) co_return;
  SceneRefs::setShown(qm->AnimalGuessPanel, false);
  qm->ControlsOff();
  qm->reportSuccess();
}

eng::Sequence AnimalGuess::failure() {
  QuizBoard::setBoolOn(teachers(), "Disa", true);
  QuizBoard::playOnce(*this, soundSource, LevelFailSound, 1.0f);
  if (QuestManager* qm = director()) qm->ControlsOff();
  co_await eng::wait(2);
  if (QuestManager* qm = director()) qm->GameOver();
}

}  // namespace game
