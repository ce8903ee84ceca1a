#pragma once
// Shows a primitive shape at its object's placement: the shape (see MeshShape.h),
// a colour, an optional texture (a PNG found by ImageFiles, tinted by the colour)
// and a visible flag. `size` scales the shape and `offset` moves it, both in the
// object's own frame, without touching the object's transform (so children are not
// scaled with it). Plain data: headless runs carry it too and only the window draws
// it. Drawn while the object is active, the component enabled and `visible` set.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Color.h"
#include "engine/render/MeshShape.h"

namespace eng {

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(MeshShape s, Color c = Color::white(), Vec3 sz = Vec3::one())
      : shape(s), color(c), size(sz) {}

  MeshShape shape = MeshShape::Box;
  Color color = Color::white();
  std::string texture;
  bool visible = true;
  Vec3 size = Vec3::one();
  Vec3 offset{};

  bool shown() const { return visible && isActiveAndEnabled(); }
};

}  // namespace eng
