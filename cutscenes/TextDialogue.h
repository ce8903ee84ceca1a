#pragma once
// Four lines of dialog text kept on a scene object, for a scene's own dialogs to read
// (a sign, a note, a box of lines shown one after another).

#include <string>

#include "engine/core/Component.h"

namespace game {

class TextDialogue : public eng::Component {
 public:
  std::string textLine1, textLine2, textLine3, textLine4;

  // Line 1 to 4; any other number reads as empty.
  const std::string& line(int number) const;
};

}  // namespace game
