#pragma once
// The off-screen frame every pass draws into (colour + depth), copied to the window
// at the end of each frame. Keeping the frame off screen means the last drawn frame
// can be read back at any time (screenshots), whatever the window's buffers do.

#include "engine/render/PngWriter.h"
#include "engine/render/gl/GlApi.h"

namespace eng {

class FrameTarget {
 public:
  FrameTarget() = default;
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;
  ~FrameTarget();

  // Makes it `w` x `h` (re-creating it on a size change) and binds it for drawing.
  void bind(int w, int h);
  // Copies it onto the window's back buffer, stretched to `w` x `h`.
  void present(int windowW, int windowH) const;
  // The frame's pixels as RGBA, top row first; empty before the first frame.
  PixelImage read() const;
  bool ready() const { return fbo_ != 0; }

 private:
  void release();

  GLuint fbo_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace eng
