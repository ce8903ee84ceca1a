#pragma once
// A line through world points, drawn as a flat ribbon that always faces the camera:
// `startWidth` wide at the first point narrowing or widening to `endWidth` at the last,
// its colour blending from `startColor` to `endColor` along it. Plain data: headless
// runs carry it too and only the window draws it. Drawn while the object is active
// and the component enabled, with at least two points.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Color.h"

namespace eng {

class LineRenderer : public Component {
 public:
  std::vector<Vec3> positions;
  float startWidth = 0.1f, endWidth = 0.1f;
  Color startColor = Color::white(), endColor = Color::white();

  int positionCount() const { return int(positions.size()); }
  void setColors(Color both) { startColor = endColor = both; }
};

}  // namespace eng
