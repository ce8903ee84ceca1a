#pragma once
// The look of a scene's 3D view: the sky colour behind everything, one directional
// light (the direction it shines toward, its colour), an ambient level that keeps
// faces turned away from the light readable, and distance fog that fades far things
// into the fog colour (the sky colour when fogColor's alpha is 0) between fogStart
// and fogEnd metres from the eye. The renderer uses the first active, enabled one in
// the scene, and these defaults when there is none.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Color.h"

namespace eng {

class SceneLighting : public Component {
 public:
  Color skyColor{0.53f, 0.74f, 0.92f, 1};
  Vec3 lightDirection{-0.35f, -1.0f, 0.45f};
  Color lightColor{1, 0.97f, 0.9f, 1};
  float ambient = 0.45f;
  Color fogColor{0, 0, 0, 0};
  float fogStart = 35;
  float fogEnd = 140;
  bool shadows = true;  // soft shadows under the objects that carry a BlobShadow
};

}  // namespace eng
