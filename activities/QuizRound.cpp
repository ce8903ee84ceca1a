/*
 * Carries one quiz from draw to verdict for the quiz classes instantiated at the end, working on
 * the quiz's own public fields. ask draws an index and fills the board, reveal starts the timed
 * answers, and select passes a press to judge through the quiz's Checkanswer. judge then starts
 * one of three sequences: success, failure or nextQuestion, which calls the quiz's Question and so
 * closes the loop. ask has to come before reveal, because it sets the value that current reads.
 */
#include "activities/QuizRound.h"

#include <array>

#include "activities/AnimalGuess.h"
#include "activities/MultipleChoice.h"
#include "activities/QuestionDraw.h"
#include "activities/QuizBoard.h"
#include "director/QuestManager.h"
#include "director/SceneRefs.h"
#include "director/UiStrings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace game {

template <class Quiz>
int QuizRound<Quiz>::draw(int min, int max) {
  bool restarted = false;
  auto n = QuestionDraw::draw(quiz_.random(), quiz_.numbers, min, max, &restarted);
  // The slice excludes max, so 3 and 6 are logged as "3 to 5".
  const std::string slice = std::to_string(min) + " to " + std::to_string(max - 1);
  const std::string who = std::string(Quiz::kLogName) + ": ";
  if (restarted)
    quiz_.log().write(who + "every " + Quiz::kItem + " of " + slice + " was asked; asking them again");
  if (!n) {
    quiz_.log().write(who + "no " + Quiz::kItem + " to ask in " + slice);
    // No index in a slice is expected to be negative, so ask takes a value below 0 as nothing to
    // ask.
    return -1;
  }
  return *n;
}

template <class Quiz>
bool QuizRound<Quiz>::ask() {
  auto& slots = quiz_.DisplayQuestion;
  const std::string number = std::to_string(quiz_.NumberofQuestions);
  QuizBoard::write(quiz_.QuestionNo, quiz_.engine().template service<UiStrings>().format(
                                         "quiz.questionLabel", {{"number", number}}));
  const int drawn = quiz_.GetRandom(quiz_.MinRange, quiz_.MaxRange);
  if (drawn < 0) return false;
  quiz_.value = drawn;
  // A missing record is logged but does not stop the round; current has to cope with such an
  // index.
  if (drawn >= int(quiz_.choice.size()))
    quiz_.log().write(std::string(Quiz::kLogName) + ": the " + Quiz::kItem + " table has no question " +
                      std::to_string(drawn));
  QuizBoard::write(slots[0], quiz_.current().Ques);
  // Blanked so that the previous answers do not stand under the new question until the reveal.
  for (int i = 1; i <= 4; ++i) QuizBoard::write(slots[size_t(i)], "");
  QuizBoard::write(slots[5], std::to_string(quiz_.CorrectAnswer));
  QuizBoard::write(slots[6], std::to_string(quiz_.CorrectAnswerToSuccess));
  return true;
}

template <class Quiz>
void QuizRound<Quiz>::reveal() {
  const auto& q = quiz_.current();
  std::array<std::string, 4> answers{q.OptionA, q.OptionB, q.OptionC, q.OptionD};
  quiz_.startSequence(QuizBoard::revealAnswers(quiz_.DisplayQuestion, answers), "reveal");
}

template <class Quiz>
void QuizRound<Quiz>::select(int button, const std::string& option) {
  // Slot 0 holds the question, so button 0 reads slot 1.
  const auto& slot = quiz_.DisplayQuestion[size_t(button + 1)];
  quiz_.Checkanswer(slot ? slot->text : option, button);
  quiz_.ButtonNo = button;
}

template <class Quiz>
void QuizRound<Quiz>::judge(const std::string& answer, int button) {
  // Switched off before anything else, so a second press cannot be judged until the next reveal
  // ends.
  QuizBoard::setAnswersInteractable(quiz_.DisplayQuestion, false);
  // The count starts at 1 and so runs one ahead of the answers: with MaxTryNumber 9, the eighth
  // answer makes it 9 and ends the quiz.
  ++quiz_.NumberofQuestions;
  const bool right = answer == quiz_.current().Answer;
  if (right) ++quiz_.CorrectAnswer;
  mark(right, button);
  // Tested before the limit, so a last allowed answer that reaches the target still wins.
  if (right && quiz_.CorrectAnswer == quiz_.CorrectAnswerToSuccess) {
    quiz_.startSequence(success(), "success");
    return;
  }
  if (quiz_.NumberofQuestions >= quiz_.MaxTryNumber) {
    if (QuestManager* qm = quiz_.director()) SceneRefs::setShown(quiz_.panel(*qm), false);
    quiz_.startSequence(failure(), "failure");
  } else {
    quiz_.startSequence(nextQuestion(), "nextQuestion");
  }
}

template <class Quiz>
void QuizRound<Quiz>::mark(bool right, int button) {
  const std::string& clip = right ? quiz_.SuccessSound : quiz_.FailedSound;
  QuizBoard::mark(quiz_.CheckImage, button, right ? quiz_.Correct : quiz_.Wrong);
  QuizBoard::showOutcome(quiz_.DisplayQuestion, quiz_.CheckImage, button, right, quiz_.current().Answer);
  QuizBoard::playOnce(quiz_, quiz_.soundSource, clip, Quiz::kAnswerVolume);
  // Tells the quiz that an answer was judged; MultipleChoice allows a new hint here.
  quiz_.marked();
}

template <class Quiz>
eng::Sequence QuizRound<Quiz>::nextQuestion() {
  co_await eng::wait(2);
  QuizBoard::write(quiz_.DisplayQuestion[0], "");
  QuizBoard::hideMarks(quiz_.CheckImage);
  // Goes through the quiz's own Question, so that its extra steps, such as bringing hidden answers
  // back, run too.
  quiz_.Question();
}

template <class Quiz>
eng::Sequence QuizRound<Quiz>::success() {
  QuizBoard::setBoolOn(quiz_.teachers(), "Appl", true);
  QuizBoard::playOnce(quiz_, quiz_.soundSource, quiz_.ApplauseSound, 1.0f);
  QuizBoard::write(quiz_.DisplayQuestion[5], std::to_string(quiz_.CorrectAnswer));
  co_await eng::wait(1);
  QuestManager* qm = quiz_.director();
  // Without a director the applause still plays, but there is no panel to hide and nobody to
  // report to.
  if (!qm) co_return;
  SceneRefs::setShown(quiz_.panel(*qm), false);
  qm->ControlsOff();
  qm->reportSuccess();
}

template <class Quiz>
eng::Sequence QuizRound<Quiz>::failure() {
  QuizBoard::setBoolOn(quiz_.teachers(), "Disa", true);
  QuizBoard::playOnce(quiz_, quiz_.soundSource, quiz_.LevelFailSound, 1.0f);
  if (QuestManager* qm = quiz_.director()) qm->ControlsOff();
  co_await eng::wait(2);
  // The director is looked up again after the wait instead of keeping a pointer across it.
  if (QuestManager* qm = quiz_.director()) qm->GameOver();
}

// The template bodies are in this source file, so a further quiz class needs its own line here to
// link.
template class QuizRound<MultipleChoice>;
template class QuizRound<AnimalGuess>;

}  // namespace game
