#include "cutscenes/Fadeinout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

namespace {
// Frame times summed in floating point land a hair short of whole seconds.
constexpr double kEpsilon = 1e-7;
}  // namespace

void Fadeinout::start() {
  // A fade asked for before this start (an intro begun in the same frame) keeps its screen.
  if (!fading()) showScreen(false);
}

void Fadeinout::onDisable() {
  // Switching the object off ends the fade's sequence; never leave the screen white.
  if (!gameObject().activeInHierarchy() && fading()) {
    phase_ = Phase::Idle;
    setOpacity(0);
    showScreen(false);
  }
}

void Fadeinout::Enter() {
  stopSequence(running_);
  running_ = startSequence(fade(), "fade");
}

void Fadeinout::Exit() { Enter(); }

float Fadeinout::opacity() const { return WhiteScreen ? WhiteScreen->color.a : 0.0f; }

void Fadeinout::setOpacity(float a) {
  if (WhiteScreen) WhiteScreen->color.a = std::clamp(a, 0.0f, 1.0f);
}

void Fadeinout::showScreen(bool on) {
  if (WhiteScreen) WhiteScreen->gameObject().setActive(on);
}

// The opacity is stepped by the sequence itself, so it animates whatever this
// component's own enabled flag says, as long as its object is on.
eng::Sequence Fadeinout::fade() {
  showScreen(true);
  phase_ = Phase::Rising;
  const double riseStart = time().time();
  for (double t = 0; t + kEpsilon < kRiseSeconds; t = time().time() - riseStart) {
    setOpacity(float(t / kRiseSeconds));
    co_await eng::nextFrame();
  }
  setOpacity(1);
  // Clearing follows real time, so a pause cannot leave the screen white.
  phase_ = Phase::Falling;
  const double fallStart = time().time();
  const double fallStartReal = time().unscaledTime();
  while (time().time() - fallStart + kEpsilon < kFallSeconds) {
    co_await eng::nextFrame();
    setOpacity(1.0f - float((time().unscaledTime() - fallStartReal) / kFallSeconds));
  }
  phase_ = Phase::Idle;
  setOpacity(0);
  showScreen(false);
}

}  // namespace game
