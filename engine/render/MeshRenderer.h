#pragma once
// Shows a primitive shape at its object's placement: the shape (see MeshShape.h),
// a colour, an optional texture (a PNG found by ImageFiles, tinted by the colour)
// and a visible flag. `size` scales the shape and `offset` moves it, both in the
// object's own frame, without touching the object's transform (so children are not
// scaled with it). Plain data: headless runs carry it too and only the window draws
// it. Drawn while the object is active, the component enabled and `visible` set.
// A renderer with a `mesh` (a model's part, see engine/model) draws those triangles
// instead of the shape, with `image` (decoded texture pixels) when it has one.
// `depthBias` pulls a surface toward the camera in depth only (a floor marking, the
// water on a pool floor) so coplanar surfaces never fight.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshShape.h"
#include "engine/render/TextureImage.h"
#include "engine/ui/Color.h"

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
  std::shared_ptr<const MeshData> mesh;
  std::shared_ptr<const TextureImage> image;
  int depthBias = 0;  // 0 none; 1, 2 ... nearer layers

  bool shown() const { return visible && isActiveAndEnabled(); }
};

}  // namespace eng
