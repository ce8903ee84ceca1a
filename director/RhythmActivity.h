#pragma once
// What the level director and the class dialogs need from the button-rhythm classes
// (exercise, dance, guitar, singing) on the director's object: the slice of patterns
// to draw from, the guitar mode, and the first turn.

namespace game {

class RhythmActivity {
 public:
  virtual ~RhythmActivity() = default;
  virtual void Setting(int MinRange1, int MaxRange1) = 0;
  virtual void PlayGuitar() = 0;
  virtual void PlayExercise() = 0;
};

}  // namespace game
