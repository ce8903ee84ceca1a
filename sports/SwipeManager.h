#pragma once
// Recognises the swimming turn: while allowSwipe, a leftward, nearly horizontal
// swipe (within 30 degrees) that starts more than 250 pixels above the bottom of the
// screen turns the pupil (touches must also be longer than 20 pixels). Reads the
// first touch when mobileControls, else mouse button 0. Positions are kept in screen
// pixels counted from the bottom left, as the thresholds are.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class QuestManager;

class SwipeManager : public eng::Component {
 public:
  static constexpr float kMinTouchSwipe = 20;
  static constexpr float kMinStartHeight = 250;

  eng::Ref<QuestManager> QM;
  eng::Vec2 firstPressPos, secondPressPos, currentSwipe;
  bool mobileControls = true;
  bool allowSwipe = false;

  void start() override;
  void lateUpdate() override;

  // Whether a swipe from `from` by `swipe` (bottom-up pixels, normalised) turns.
  static bool isTurn(eng::Vec2 from, eng::Vec2 normalisedSwipe);

 private:
  void touchSwipe();
  void mouseSwipe();
  void finish(bool minLength);
  eng::Vec2 bottomUp(eng::Vec2 screen) const;
};

}  // namespace game
