#pragma once
// A soft round shadow on the ground under its object: a dark disc of `radius` metres
// centred below the object's origin, `height` above the object's own height (its feet
// for a character), fading to nothing at the rim. Plain data; the window draws it
// when the scene's lighting has shadows on. Drawn while the object is active and the
// component enabled.

#include "engine/core/Component.h"

namespace eng {

class BlobShadow : public Component {
 public:
  BlobShadow() = default;
  explicit BlobShadow(float r) : radius(r) {}

  float radius = 0.4f;
  float height = 0.02f;
  float darkness = 0.45f;  // alpha at the centre
};

}  // namespace eng
