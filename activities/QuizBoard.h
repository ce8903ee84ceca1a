#pragma once
// The answer board the two quizzes share: seven text slots (0 the question, 1 to 4 the
// answers A to D, each on an answer button, 5 the right answers so far, 6 the right
// answers needed), four mark images beside the answers, and one-shot sounds. Every
// reference may be empty; that one step is then skipped.

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace eng {
class Animator;
class AudioSource;
class Button;
class Component;
class Text;
}  // namespace eng

namespace game {

class QuizBoard {
 public:
  using TextRef = eng::Ref<eng::Text>;
  using Slots = std::array<TextRef, 7>;
  using ObjectRef = eng::Ref<eng::GameObject>;

  // The button an answer slot's text sits on (on the text's object or above it).
  static eng::Button* answerButton(const TextRef& slot);
  // The object that carries the answer's button: hiding it hides answer and button.
  static eng::GameObject* answerObject(const TextRef& slot);
  static void setAnswersInteractable(const Slots& slots, bool on);
  static void showAnswers(const Slots& slots);
  static void hideAnswer(const Slots& slots, int slot);
  static void write(const TextRef& slot, const std::string& text);
  static std::string read(const TextRef& slot);

  // Writes the four answers into slots 1 to 4 one by one (1 s, then every 0.5 s) and
  // then lets the buttons be pressed: the reveal both quizzes play after a question.
  static eng::Sequence revealAnswers(Slots slots, std::array<std::string, 4> answers);

  static void hideMarks(const std::array<ObjectRef, 4>& marks);
  static constexpr const char* kAnswerStyle = "answer";
  // Puts the picture into mark `button` and shows it.
  static void mark(const std::array<ObjectRef, 4>& marks, int button, const std::string& picture);

  // What a child sees of an answer: the pressed answer's button turns the skin's
  // right (green) or wrong (red) face and pops with a burst of sparks, or shakes;
  // after a wrong answer the right one turns green too. hideMarks puts the answer
  // faces back.
  static void showOutcome(const Slots& slots, const std::array<ObjectRef, 4>& marks, int button, bool right,
                          const std::string& answer);

  // Plays `clip` once at `volume` on `source`, or on the first audio source of the
  // owner's object when `source` is empty; an empty clip is not assigned.
  static void playOnce(const eng::Component& owner, const eng::Ref<eng::AudioSource>& source,
                       const std::string& clip, float volume);
  static void setBoolOn(const std::vector<eng::Ref<eng::Animator>>& anims, const std::string& param,
                        bool value);
};

}  // namespace game
