#pragma once
// Draws the active scene's mesh renderers as the main camera sees them, lit by the
// scene's SceneLighting (or its defaults), over the sky colour. Opaque shapes first,
// then see-through ones (colour alpha below 1) blended on top. Without a main camera
// only the sky is drawn. Needs a current GL context for its whole life.

#include <array>
#include <memory>

#include "engine/render/MeshShape.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/ShaderProgram.h"

namespace eng {

class Scene;
class SceneLighting;
class TextureCache;
struct Color;

struct MeshPassStats {
  int drawn = 0;
};

class MeshPass {
 public:
  MeshPass(bool es, TextureCache& textures);

  // Clears to the sky and draws; the viewport is the current frame of w x h pixels.
  MeshPassStats draw(const Scene& scene, int w, int h);
  // The sky colour the scene asks for.
  static Color skyColor(const Scene& scene);

 private:
  ShaderProgram program_;
  TextureCache& textures_;
  std::array<std::unique_ptr<GpuMesh>, std::size(kAllMeshShapes)> meshes_;
};

}  // namespace eng
