#pragma once
// The screen fade that hides a cut between two views. Enter() shows the white
// full-screen image `WhiteScreen` at opacity 0, raises it to opaque over 1 s of game
// time (held while the game is paused), then lowers it to clear over the next 1 s of
// real time, and hides it after that second. Callers cut 1 s after Enter(), under the
// white. A new Enter() while a fade runs starts the fade over, so the screen is white
// 1 s after the latest call. Exit() runs the same fade. On start the image is hidden.

#include "director/CutscenePlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
}

namespace game {

class Fadeinout : public eng::Component, public ScreenFade {
 public:
  static constexpr double kRiseSeconds = 1.0;
  static constexpr double kFallSeconds = 1.0;

  eng::Ref<eng::Image> WhiteScreen;

  void Enter() override;
  void Exit();
  bool fading() const { return phase_ != Phase::Idle; }
  // The white image's opacity now (0 without an image).
  float opacity() const;

  void start() override;
  void onDisable() override;

 private:
  enum class Phase { Idle, Rising, Falling };
  eng::Sequence fade();
  void setOpacity(float a);
  void showScreen(bool on);

  Phase phase_ = Phase::Idle;
  eng::SequenceId running_ = 0;
};

}  // namespace game
