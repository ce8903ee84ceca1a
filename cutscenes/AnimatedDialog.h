#pragma once
// A typewriter for one text element: AnimateText(text) empties `TextField`, shows the
// first letter at once and each further letter `DelayBetweenChars` seconds later.
// A new AnimateText replaces the line being typed.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

namespace game {

class AnimatedDialog : public eng::Component {
 public:
  float DelayBetweenChars = 0.01f;
  eng::Ref<eng::Text> TextField;

  void AnimateText(const std::string& text);
  bool typing() const { return isSequenceRunning(running_); }

  // Letters of a UTF-8 line (a lead byte and its continuation bytes count as one) and
  // the first `letters` of them: typewriters never split a letter.
  static size_t letterCount(const std::string& line);
  static std::string firstLetters(const std::string& line, size_t letters);

 private:
  eng::Sequence type(std::string text);
  eng::SequenceId running_ = 0;
};

}  // namespace game
