#pragma once
// A short animation of a UI element, drawn by the UI pass; it changes nothing a
// player or a test reads (rects, texts and hit tests stay where the layout put them).
//   Pop       grows a quarter and settles back (a pressed or right answer)
//   Shake     jiggles left and right, fading out (a wrong answer)
//   Burst     sparks fly out from the element's centre and fade (a right answer)
//   Confetti  coloured paper rains over the element (a success)
//   CoinFlight coins fly from the element to the `target` object (coins paid)
// Pop and Shake move the element together with everything it holds. An effect runs
// on unscaled time, so it plays while the world is paused or nearly stopped behind a
// panel. `playOnEnable` starts the effect each time the element is shown.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Color.h"

namespace eng {

class GameObject;

enum class UiEffectKind { Pop, Shake, Burst, Confetti, CoinFlight };

class UiEffect : public Component {
 public:
  UiEffectKind kind = UiEffectKind::Pop;
  bool playOnEnable = false;
  float duration = 0.5f;   // seconds
  Ref<GameObject> target;  // CoinFlight: where the coins land
  Color tint = Color::white();

  void play();
  void play(UiEffectKind k) {
    kind = k;
    play();
  }
  void onEnable() override;

  // Seconds since the effect started; negative before any start.
  double age() const;
  bool running() const;
  // 0..1 through the effect (1 when over).
  float progress() const;
  // How the element itself moves and grows now (pixels, factor).
  Vec2 offset(float scale) const;
  float growth() const;

 private:
  double startedAt_ = -1;
};

}  // namespace eng
