#pragma once
// The lab's formula quiz, on the level director's object next to the screen fade.
// Each question names a compound and shows four bottles; the pupil picks two (the
// bottle buttons report the bottles' names to Checkanswer) and the question is right
// when both picks are the compound's two elements. After `TotalQuestionNumber`
// questions at most, `RequiredCorrectAnswer` right ones end the lab in success (a
// "Success" report to the director), fewer in game over.
//
// A pick pours for 2 s (no other pick meanwhile). Once a question's two picks are
// judged, further picks wait for the next question: the 5 s pause before it (4 s, then
// the fade) takes no picks, so a child tapping on cannot score a question twice. A
// bottle already poured in a question cannot be picked again in it.
//
// Nothing in the level table starts it: `StartControl` (a "Formula quiz" button) shows
// while the lab table is open in a variant of `startLevels` and the lab is idle, and
// calls NewFormula. The formula table is content (assets/data/formulas.json, load):
//   { "bottles": [ {"name": "Hydrogen", "color": [r, g, b], "model": "bottle_x"?}, ... ],
//     "formulas": [ {"name": "Q1", "question": "Water (H2O)",
//                    "offered": [four bottle names], "elements": [two of them]}, ... ] }

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Color.h"

namespace eng {
class Text;
}

namespace game {

class QuestManager;

class ChemistryLab : public eng::Component {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;
  static constexpr double kPourSeconds = 2;
  static constexpr double kBeforeFade = 4;
  static constexpr double kFadeCut = 1;
  static constexpr const char* kFileName = "formulas.json";

  struct Formulas {
    std::string name = "Q1";
    std::string Ques;
    ObjectRef Elemt1, Elemt2, Elemt3, Elemt4;
    ObjectRef CorrectElemt1, CorrectElemt2;
    std::array<ObjectRef, 4> offered() const { return {Elemt1, Elemt2, Elemt3, Elemt4}; }
  };

  // The content table, by names; the scene builder turns it into bottles and records.
  struct Table {
    struct Bottle {
      std::string name;
      eng::Color color;
      std::string model;  // empty: a plain glass bottle of its colour
    };
    struct Row {
      std::string name, question;
      std::array<std::string, 4> offered;
      std::array<std::string, 2> elements;
    };
    std::vector<Bottle> bottles;
    std::vector<Row> formulas;
    std::string error;
    bool ok() const { return error.empty(); }
  };
  static Table parseTable(const std::string& text, const std::string& source);
  static Table loadTable(const std::filesystem::path& file);

  std::vector<ObjectRef> AllElements;
  std::vector<Formulas> Formula = std::vector<Formulas>(2);
  ObjectRef Panel;
  std::array<eng::Ref<eng::Text>, 4> DisplayStatement;
  int value = 0;
  int MinRange = 0, MaxRange = 0;
  int QuestionNumber = 1;
  int CorrectElemCount = 0;
  int CorrectQuestion = 0;
  int Element = 0;
  int RequiredCorrectAnswer = 2;
  int TotalQuestionNumber = 3;
  std::string SuccessParticles, FailedParticles;  // templates; optional
  ObjectRef ParticlePoint;

  // Scene controls: the start button and the four bottle buttons (slot i offers the
  // question's bottle i; its label shows the bottle's name).
  ObjectRef StartControl;
  std::array<ObjectRef, 4> BottleButtons;
  std::set<int> startLevels;  // director variants whose lab offers the quiz
  // The colour of each bottle, shown on its button's "Swatch" child so a child can
  // match the button to the bottle on the bench.
  std::map<std::string, eng::Color> bottleColors;

  void setting(int RequiredCorrectAnswer1, int TotalQuestionNumber1);
  void NewFormula();
  void Checkanswer(const std::string& Name);
  // The name of the bottle offered in slot 0..3 of the current question ("" if none).
  std::string offeredName(int slot) const;
  // Picks are taken now (a question is up, no pour or pause running).
  bool picking() const;
  bool finished() const { return finished_; }

  void start() override;
  void update() override;

 private:
  QuestManager* director() const;
  eng::Sequence judge(std::string name);
  eng::Sequence nextQuestion();
  void hideBottles();
  void tagBottles(const std::string& tag);
  void fill();
  void showButtons();
  void spawn(const std::string& effect);
  void closeTable();

  bool judged_ = false;  // the question's second pick is in
  bool pouring_ = false;
  bool finished_ = false;
  bool asked_ = false;  // a question has been shown
  std::vector<std::string> picked_;
};

}  // namespace game
