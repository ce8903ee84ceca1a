#pragma once
// The white-board quiz of the quiz lessons, on the level director's object. The level
// table sets it up (Setting, checkingnumberofhint, hintoff); the director's
// MultipleChoiceStart calls Question once the quiz panel is up. Each question is drawn
// from the level's slice (never repeated, never index 0), its four answers are
// revealed one by one over 3 s with the answer buttons off, and an answer is marked
// right or wrong; after 2 s the next question follows. The win comes as soon as
// CorrectAnswerToSuccess answers are right (a "Success" report to the director);
// MaxTryNumber N allows N - 1 questions, after which the director's GameOver follows.
//
// The hint button takes two wrong answers off the board, once per question, while the
// subject's stored counter (v stands for v - 1 hints) allows it; the "All" lesson
// counts the five subjects' counters together.
//
// The draw, reveal and answer flow is the QuizRound both quizzes share. Every sound,
// teacher controller and UI reference is optional.

#include <array>
#include <string>
#include <vector>

#include "activities/QuizBoard.h"
#include "activities/QuizRound.h"
#include "director/QuizActivity.h"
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

class MultipleChoice : public eng::Component, public QuizActivity {
 public:
  struct Questions {
    std::string name = "Q1";
    std::string Ques;
    std::string OptionA, OptionB, OptionC, OptionD;
    std::string Answer;
  };

  using ObjectRef = eng::Ref<eng::GameObject>;

  MultipleChoice();

  std::vector<Questions> choice;
  QuizBoard::Slots DisplayQuestion;
  eng::Ref<eng::Text> QuestionNo;
  int value = 0;
  int CorrectAnswer = 0;
  int CorrectAnswerToSuccess = 0;
  int NumberofQuestions = 1;
  int MaxTryNumber = 0;
  int MinRange = 0;
  int MaxRange = 0;
  int ButtonNo = 0;
  int numberofHint = 0;
  std::string subjectcheck;
  std::array<ObjectRef, 4> CheckImage;
  std::string Correct = "Correct", Wrong = "Wrong";  // pictures of the marks
  ObjectRef hintbtn;
  std::string FailedSound, SuccessSound, ApplauseSound, LevelFailSound;  // clips
  eng::Ref<eng::Animator> TeacherAnim1, TeacherAnim2, TeacherAnim3, TeacherAnim4;
  ObjectRef Nonpictrydisplay;
  bool hintfreeze = true;
  int Nonpictrydisplaynum = 0;
  std::vector<int> numbers;
  // Where the sounds play (the first audio source on this object when empty).
  eng::Ref<eng::AudioSource> soundSource;

  // ---- Level set-up (QuizActivity) ----
  void Setting(int MaxTryNumber1, int CorrectAnswerToSuccess1, int MinRange1, int MaxRange1) override;
  void checkingnumberofhint(const std::string& subject) override;
  void hintoff() override;
  void Question() override;

  // ---- Buttons ----
  void SelectOptionA(const std::string& a = {});
  void SelectOptionB(const std::string& a = {});
  void SelectOptionC(const std::string& a = {});
  void SelectOptionD(const std::string& a = {});
  void hntsetting();

  // ---- Hints ----
  void checkingnumberofhintremaining(const std::string& subject);
  void alldecrease();

  int GetRandom(int MinRange1, int MaxRange1);
  void Checkanswer(const std::string& Ans, int button);
  // The record being asked (an empty one when the table has no such index).
  const Questions& current() const;

  void start() override;
  void update() override;

 private:
  friend class QuizRound<MultipleChoice>;
  static constexpr const char* kAll = "All";
  // What the shared round needs to know of this quiz.
  static constexpr float kAnswerVolume = 0.5f;
  static constexpr const char* kLogName = "MultipleChoice";
  static constexpr const char* kItem = "question";

  QuestManager* director() const;
  static ObjectRef& panel(QuestManager& qm);
  std::vector<eng::Ref<eng::Animator>> teachers() const;
  // An answer was judged: the next question may take a hint again.
  void marked() { hintfreeze = true; }
  void selectOption(int button, const std::string& option);
  void writeTries();
  // The stored key of a single subject, or null ("All" and unknown names).
  static const char* hintKey(const std::string& subject);
  int allHints() const;
  void hideTwoWrong();
  void showHintCount();

  QuizRound<MultipleChoice> round_{*this};
};

}  // namespace game
