#pragma once
// A sprite (by name; empty draws a plain rectangle) tinted by a colour whose alpha
// fades it. With a fill method other than None only fillAmount (0..1) of the image
// is drawn, as health bars and countdown rings do. A raycast target catches pointer
// presses: a panel's image keeps taps from reaching buttons or the 3D view behind it.

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Color.h"

namespace eng {

enum class FillMethod { None, Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Component {
 public:
  Image() = default;
  explicit Image(std::string spriteName, Color tint = Color::white())
      : sprite(std::move(spriteName)), color(tint) {}

  std::string sprite;
  Color color = Color::white();
  FillMethod fillMethod = FillMethod::None;
  bool raycastTarget = true;

  float fillAmount() const { return fillAmount_; }
  // Clamped into 0..1.
  void setFillAmount(float amount);

 private:
  float fillAmount_ = 1;
};

}  // namespace eng
