#pragma once
// A sprite (by name; empty draws a plain rectangle) tinted by a colour whose alpha
// fades it. With a fill method other than None only fillAmount (0..1) of the image
// is drawn, as health bars and countdown rings do. A raycast target catches pointer
// presses: a panel's image keeps taps from reaching buttons or the 3D view behind it.
// A sliced image is drawn in nine parts when its sprite has slice borders (the skin
// gives them per sprite): the border pixels at each edge keep their shape (drawn
// `sliceBorderSize` reference units wide) while the middle stretches, so one rounded
// sprite makes buttons and panels of any size; a sprite without borders (an icon put
// in later) is drawn whole. A
// shadow colour with alpha draws the same shape below it, `shadowOffset` away.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Color.h"

namespace eng {

enum class FillMethod { None, Horizontal, Vertical, Radial90, Radial180, Radial360 };
enum class ImageType { Simple, Sliced };

class Image : public Component {
 public:
  Image() = default;
  explicit Image(std::string spriteName, Color tint = Color::white())
      : sprite(std::move(spriteName)), color(tint) {}

  std::string sprite;
  Color color = Color::white();
  FillMethod fillMethod = FillMethod::None;
  bool raycastTarget = true;
  ImageType type = ImageType::Simple;
  float sliceBorderSize = 0;  // reference units
  Color shadowColor = Color::clear();
  Vec2 shadowOffset{};  // reference units, y down
  // Laid over the whole screen just below the image while it shows: a dialog box
  // dims the scene behind it. Drawing only; taps are not caught by it.
  Color backdropColor = Color::clear();

  // Nine-slice drawing, the sprite's borders drawn this wide.
  void slice(float borderSize) {
    type = ImageType::Sliced;
    sliceBorderSize = borderSize;
  }

  float fillAmount() const { return fillAmount_; }
  // Clamped into 0..1.
  void setFillAmount(float amount);

 private:
  float fillAmount_ = 1;
};

}  // namespace eng
