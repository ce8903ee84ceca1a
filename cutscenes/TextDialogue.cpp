/*
 * Maps a 1-based number to one of four stored lines; other numbers share one static empty string,
 * so the returned reference stays valid.
 */
#include "cutscenes/TextDialogue.h"

namespace game {

const std::string& TextDialogue::line(int number) const {
  static const std::string kNone;
  switch (number) {
    case 1: return textLine1;
    case 2: return textLine2;
    case 3: return textLine3;
    case 4: return textLine4;
    default: return kNone;
  }
}

}  // namespace game
