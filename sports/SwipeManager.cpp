/*
 * Turns a touch or mouse drag into the swimming turn. Once allowSwipe is set, lateUpdate reads one
 * input kind, stores the press and release points, and finish measures the swipe, tests it and
 * calls TurnPlayer on the same object.
 */
#include "sports/SwipeManager.h"

#include <cstdio>

#include "director/QuestManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "sports/SwimmingControlls.h"

namespace game {

void SwipeManager::start() {
  if (auto* qm = scene().findObjectOfType<QuestManager>()) QM = qm->ref<QuestManager>();
}

void SwipeManager::lateUpdate() {
  if (!allowSwipe) return;
  if (mobileControls)
    touchSwipe();
  else
    mouseSwipe();
}

eng::Vec2 SwipeManager::bottomUp(eng::Vec2 screen) const {
  // Flips the y axis: on a 1080 pixel high screen, y 300 becomes 780.
  return {screen.x, float(engine().screenHeight()) - screen.y};
}

void SwipeManager::touchSwipe() {
  const auto& input = engine().service<eng::Input>();
  if (input.touchCount() == 0) return;
  const eng::Touch& t = input.getTouch(0);
  if (t.phase == eng::TouchPhase::Began) firstPressPos = bottomUp(t.position);
  if (t.phase == eng::TouchPhase::Ended) {
    secondPressPos = bottomUp(t.position);
    finish(true);
  }
}

void SwipeManager::mouseSwipe() {
  const auto& input = engine().service<eng::Input>();
  if (input.getMouseButtonDown(0)) {
    firstPressPos = bottomUp(input.mousePosition());
    char line[64];
    std::snprintf(line, sizeof line, "First(%.1f, %.1f)", double(firstPressPos.x), double(firstPressPos.y));
    log().write(line);
  }
  if (input.getMouseButtonUp(0)) {
    secondPressPos = bottomUp(input.mousePosition());
    finish(false);
  }
}

void SwipeManager::finish(bool minLength) {
  currentSwipe = secondPressPos - firstPressPos;
  const float length = currentSwipe.length();
  // Short touches are dropped as taps; the mouse path passes false and skips this test.
  if (minLength && length <= kMinTouchSwipe) return;
  // Avoids dividing by a zero length; the zero vector then fails the leftward test.
  const eng::Vec2 n = length > 1e-6f ? currentSwipe / length : eng::Vec2{};
  currentSwipe = n;
  // A refused swipe leaves allowSwipe set, so the player can try again.
  if (!isTurn(firstPressPos, n)) return;
  if (auto* swim = getComponent<SwimmingControlls>()) swim->TurnPlayer();
  allowSwipe = false;
}

bool SwipeManager::isTurn(eng::Vec2 from, eng::Vec2 n) {
  // From (600, 400) to (400, 450) normalises to about (-0.97, 0.24) and turns; starting at height
  // 250 exactly does not.
  return from.y > kMinStartHeight && n.x < 0 && n.y > -0.5f && n.y < 0.5f;
}

}  // namespace game
