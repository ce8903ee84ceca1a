#pragma once
// The pupil chosen on the player selection screen and the player family of the main
// menu, kept for the whole run (engine.service<PlayerSelection>()). Every level
// component that needs the pupil indexes its per-pupil arrays with `count`.

namespace eng {
class Engine;
}

namespace game {

class PlayerSelection {
 public:
  static constexpr int kPupils = 4;

  explicit PlayerSelection(eng::Engine&) {}

  // Selected player number, 0 to 3.
  int count = 0;
  // Player family, 0 or 1.
  int choice = 0;
};

}  // namespace game
