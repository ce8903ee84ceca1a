#pragma once
// The picture quiz of the colour, animal and bird lessons, on the level director's
// object. The same question flow as the board quiz (MultipleChoice) with a picture per
// question and no hints: the level table calls Setting, the director's
// AnimalGuessStart calls Question once the panel is up; each question is drawn from
// the slice (never repeated, never 0), its answers are revealed over 3 s with the
// buttons off, a pressed answer is marked, and 2 s later the next question follows.
// CorrectAnswerToSuccess right answers report "Success" to the director at once;
// MaxTryNumber N allows N - 1 questions, then the director's GameOver follows.
//
// The draw, reveal and answer flow is the QuizRound both quizzes share. Every sound,
// teacher controller and UI reference is optional.

#include <array>
#include <string>
#include <vector>

#include "activities/QuizBoard.h"
#include "activities/QuizRound.h"
#include "director/GuessActivity.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
class AudioSource;
class GameObject;
class Text;
}  // namespace eng

namespace game {

class QuestManager;

class AnimalGuess : public eng::Component, public GuessActivity {
 public:
  struct Questions {
    std::string name = "Q1";
    std::string Ques;
    std::string AnimalImage;  // the picture's sprite name
    std::string OptionA, OptionB, OptionC, OptionD;
    std::string Answer;
  };

  using ObjectRef = eng::Ref<eng::GameObject>;

  AnimalGuess();

  std::vector<Questions> choice;
  QuizBoard::Slots DisplayQuestion;
  eng::Ref<eng::Text> QuestionNo;
  ObjectRef trydisplay;
  ObjectRef QuesAnimal;
  int value = 0;
  int CorrectAnswer = 0;
  int CorrectAnswerToSuccess = 0;
  int NumberofQuestions = 1;
  int MaxTryNumber = 0;
  int MinRange = 0;
  int MaxRange = 0;
  int ButtonNo = 0;
  std::array<ObjectRef, 4> CheckImage;
  std::string Correct = "Correct", Wrong = "Wrong";                      // pictures of the marks
  std::string FailedSound, SuccessSound, ApplauseSound, LevelFailSound;  // clips
  eng::Ref<eng::Animator> TeacherAnim1, TeacherAnim2, TeacherAnim3;
  int trydisplaynum = 0;
  std::vector<int> numbers;
  // Where the sounds play (the first audio source on this object when empty).
  eng::Ref<eng::AudioSource> soundSource;

  // ---- Level set-up (GuessActivity) ----
  void Setting(int MaxTryNumber1, int CorrectAnswerToSuccess1, int MinRange1, int MaxRange1) override;
  void Question() override;

  // ---- Buttons ----
  void SelectOptionA(const std::string& a = {});
  void SelectOptionB(const std::string& a = {});
  void SelectOptionC(const std::string& a = {});
  void SelectOptionD(const std::string& a = {});

  int GetRandom(int MinRange1, int MaxRange1);
  void Checkanswer(const std::string& Ans, int button);
  const Questions& current() const;

  void start() override;
  void update() override;

 private:
  friend class QuizRound<AnimalGuess>;
  // What the shared round needs to know of this quiz.
  static constexpr float kAnswerVolume = 0.4f;
  static constexpr const char* kLogName = "AnimalGuess";
  static constexpr const char* kItem = "picture";

  QuestManager* director() const;
  static ObjectRef& panel(QuestManager& qm);
  std::vector<eng::Ref<eng::Animator>> teachers() const;
  void marked() {}
  void selectOption(int button, const std::string& option);
  void writeTries();

  QuizRound<AnimalGuess> round_{*this};
};

}  // namespace game
