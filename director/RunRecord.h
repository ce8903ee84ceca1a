#pragma once
// The director's values that outlive a level scene: the failure counter that picks
// the game-over panel or the skip offer, and the first-start marker. One record per
// engine (engine.service<RunRecord>()), so a fresh engine starts a fresh run.

namespace eng {
class Engine;
}

namespace game {

class RunRecord {
 public:
  explicit RunRecord(eng::Engine&) {}

  // Failures since the counter was last cleared (next level, skip, Home).
  int skipvalue = 0;
  // Set to 1 by the first level start of the run; not read.
  int counting = 0;
};

}  // namespace game
