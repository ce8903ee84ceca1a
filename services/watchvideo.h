#pragma once
// The level-skip component beside the level director, bound to the buttons of the
// game-over and skip dialogs: watchVideo sends the skip event ("Watching Video to
// Skip Level from " and the stored level + 1), ifVideoWatched skips the level
// through the director on the same object (or the scene's one), ifVideoNotWatched
// loads "Class Selection".

#include <string>

#include "engine/core/Component.h"

namespace game {

class watchvideo : public eng::Component {
 public:
  static constexpr const char* kSkipEvent = "Watching Video to Skip Level from ";

  // Scene settings, not used by the operations.
  std::string levelname;
  bool completed = false;

  void watchVideo();
  void ifVideoWatched();
  void ifVideoNotWatched();
};

}  // namespace game
