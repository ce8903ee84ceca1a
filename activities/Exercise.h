#pragma once
// The button-rhythm classes (guitar, dance, exercise, singing), on the level
// director's object. Each turn draws a pattern of three button names from the level's
// slice, shows it, and drains a 5 s time bar while the pupil presses the lesson's
// buttons in that order; the classmates perform the pattern's move and the pupil joins
// in on each right press. A turn is judged after its third press: three right is a
// perfect turn, anything else a failed one; a bar that runs out is a failed turn too.
// Five perfect turns win (a "Success" report to the director); the second failed turn
// loses (the director's GameOver). In the singing class (variant 17) the song starts
// on the first press of the level and presses make no sound.
//
// Won and lost are final: later presses, misses and time are ignored, so the
// director hears one outcome only. Every sound, controller and UI reference is
// optional.

#include <array>
#include <string>
#include <vector>

#include "director/RhythmActivity.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
class AudioSource;
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace game {

class QuestManager;

class Exercise : public eng::Component, public RhythmActivity {
 public:
  struct Questions {
    std::string name = "Q1";
    std::string First, Second, Third;
    std::string AnimationName;
  };

  using ObjectRef = eng::Ref<eng::GameObject>;
  using AnimatorRef = eng::Ref<eng::Animator>;

  static constexpr int kPerfectTurnsToWin = 5;
  static constexpr int kFailedTurnsToLose = 2;
  static constexpr float kDrainPerSecond = 0.2f;
  static constexpr int kSingingVariant = 17;

  Exercise();

  std::vector<Questions> choice;
  int value = 0;
  AnimatorRef Anim;
  std::vector<ObjectRef> ExerciseButtons;
  ObjectRef Panel;
  std::array<eng::Ref<eng::Text>, 3> ShowValue;
  int Count = 0;
  int SuccessCount = 0;
  int Miss = 3;
  eng::Ref<eng::Text> MissText;
  AnimatorRef KidAnim1, KidAnim2, KidAnim3, KidAnim4;
  AnimatorRef Kid1_Level2_Anim, Kid2_Level2_Anim;
  AnimatorRef Kid1_Level18_Anim, Kid2_Level18_Anim;
  eng::Ref<eng::Image> TimeFiller;
  bool TimeStart = false;
  int LevelSuccess = 0;
  int MinRange = 0;
  int MaxRange = 0;
  std::string FailedSound, SuccessSound, ApplauseSound, LevelFailSound;  // clips
  int levelfail = 0;
  bool singingbool = false;
  // The singing class's song. It belongs with the director's other class music; it
  // lives here until the director carries it.
  std::string SingingSong = "singing";
  // The component's audio source: the class music, the song and the press sounds
  // (the first audio source on this object when empty).
  eng::Ref<eng::AudioSource> audio;

  // ---- RhythmActivity ----
  void Setting(int MinRange1, int MaxRange1) override;
  void PlayGuitar() override;
  void PlayExercise() override;

  void CheckButtonClick(const std::string& ExerciseNo);
  // The UI strings key of a move word ("Up" -> "rhythm.up"): the buttons and the
  // pattern's words show the same text.
  static std::string wordKey(const std::string& word);
  void Missed();
  void Failed();
  // Won or lost: nothing more happens.
  bool finished() const { return finished_; }
  const Questions& current() const;

  void start() override;
  void update() override;

 private:
  QuestManager* director() const;
  eng::AudioSource* source() const;
  bool singingClass() const;
  std::string shownWord(const std::string& word);
  void playPress(const std::string& clip);
  void showPressMark(size_t word, const std::string& picture);
  void popButton();
  const std::string& expected(int press) const;
  void judgePress(int press, bool right);
  void endTurn();
  void turnFailed();
  void setButtonsShown(bool on);
  void setTextsShown(bool on);
  void clearMoves();
  void showMiss();
  eng::Sequence success();

  bool finished_ = false;
  std::string lastPressed_;
};

}  // namespace game
