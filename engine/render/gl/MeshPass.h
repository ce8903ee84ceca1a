#pragma once
// Draws the active scene's mesh renderers as the main camera sees them, lit by the
// scene's SceneLighting (or its defaults) and faded into its fog, over the sky
// colour: opaque shapes and model meshes first (those outside the view are skipped),
// shaded by the light's shadow map (the opaque things in view cast into the area
// ahead of the camera),
// then the soft shadows of BlobShadow objects, then see-through ones (colour alpha
// below 1) blended on top, then every ParticleEmitter's particles in one batch.
// Model meshes and their textures are uploaded on first use and dropped when no
// renderer holds them any more. Without a main camera only the sky is drawn. Needs a
// current GL context for its whole life.

#include <array>
#include <memory>
#include <unordered_map>

#include "engine/render/MeshShape.h"
#include "engine/render/TextureImage.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/ShaderProgram.h"

namespace eng {

class Scene;
class SceneLighting;
class TextureCache;
class MeshRenderer;
struct Color;
struct Mat4;

struct MeshPassStats {
  int drawn = 0;      // mesh renderers drawn
  int drawCalls = 0;  // including shadows and particles
  size_t triangles = 0;
};

class MeshPass {
 public:
  MeshPass(bool es, TextureCache& textures);
  ~MeshPass();

  // Clears to the sky and draws; the viewport is the current frame of w x h pixels.
  MeshPassStats draw(const Scene& scene, int w, int h);
  // The sky colour the scene asks for.
  static Color skyColor(const Scene& scene);

 private:
  struct Uploaded {
    std::weak_ptr<const MeshData> source;
    std::unique_ptr<GpuMesh> gpu;
    Vec3 centre;
    float radius = 0;
    size_t triangles = 0;
    uint64_t lastFrame = 0;
  };
  struct UploadedImage {
    std::weak_ptr<const TextureImage> source;
    GLuint tex = 0;
  };
  const Uploaded& upload(const std::shared_ptr<const MeshData>& mesh);
  GLuint upload(const std::shared_ptr<const TextureImage>& image);
  void sweep();
  void drawShadows(const Scene& scene, const Mat4& viewProj, MeshPassStats& stats);
  void drawParticles(const Scene& scene, const Mat4& viewProj, Vec3 right, Vec3 up, MeshPassStats& stats);
  void drawLines(const Scene& scene, const Mat4& viewProj, Vec3 eye, MeshPassStats& stats);

  static constexpr int kShadowSize = 1024;      // texels of the light's depth map
  static constexpr float kSmallCaster = 0.12f;  // metres: smaller meshes cast no shadow
  static constexpr float kShadowHalf = 15;      // metres either side of the shadowed area's centre
  void makeShadowTarget();

  ShaderProgram program_;
  ShaderProgram depthProgram_;
  GLuint shadowFbo_ = 0, shadowTex_ = 0;
  TextureCache& textures_;
  std::array<std::unique_ptr<GpuMesh>, std::size(kAllMeshShapes)> meshes_;
  std::array<size_t, std::size(kAllMeshShapes)> shapeTriangles_{};
  std::unordered_map<const MeshData*, Uploaded> uploaded_;
  std::unordered_map<const TextureImage*, UploadedImage> images_;
  std::unique_ptr<GpuMesh> disc_;
  std::unique_ptr<GpuMesh> particles_;
  std::unique_ptr<GpuMesh> lines_;
  GLuint instances_ = 0;  // per-copy placements and colours of instanced draws
  uint64_t frame_ = 0;
};

}  // namespace eng
