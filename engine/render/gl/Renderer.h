#pragma once
// The window's drawing, as the engine's last frame hook (render phase): the 3D pass,
// the UI pass (with touch controls and the advertising panel) into an off-screen
// frame, then that frame onto the window and a buffer swap. Drawing can be switched
// off (the window hides or loses focus); the last drawn frame stays readable.
// Built by WindowHost on its GL context; must not outlive it.

#include <functional>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/PngWriter.h"
#include "engine/render/gl/FrameTarget.h"

namespace eng {

class MeshPass;
class TextCache;
class TextureCache;
class UiPass;

struct RenderStats {
  uint64_t frames = 0;  // frames drawn so far
  int meshes = 0;       // in the last frame
  int drawCalls = 0;    // of the 3D pass
  size_t triangles = 0;
  int images = 0;
  int texts = 0;
  int controls = 0;
};

class Renderer : public FrameHook {
 public:
  static constexpr int kHookPriority = 1000;

  // `present` shows the finished frame (copies it to the window and swaps) and
  // answers the window's pixel size.
  using Present = std::function<void(const FrameTarget&)>;

  Renderer(Engine& engine, bool es, Present present);
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer() override;

  void render() override;
  // Draws the current state now, outside the frame loop.
  void drawFrame();

  void setDrawing(bool on) { drawing_ = on; }
  bool drawing() const { return drawing_; }
  const RenderStats& stats() const { return stats_; }
  // The last drawn frame (RGBA, top row first); empty before the first one.
  PixelImage readFrame() const { return target_.read(); }

 private:
  Engine& engine_;
  Present present_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<TextCache> text_;
  std::unique_ptr<MeshPass> meshes_;
  std::unique_ptr<UiPass> ui_;
  FrameTarget target_;
  RenderStats stats_;
  bool drawing_ = true;
};

}  // namespace eng
