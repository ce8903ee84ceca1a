/*
 * Keeps a colour and a depth render buffer behind one frame buffer object, created on the first
 * bind and again when the size changes. A frame runs bind, drawing, then present; read fetches the
 * same pixels afterwards. Creating, using and freeing it all need the current GL context.
 */
#include "engine/render/gl/FrameTarget.h"

#include <cstring>
#include <stdexcept>

namespace eng {

FrameTarget::~FrameTarget() { release(); }

// Zeroing the names makes a second call harmless and tells bind to create the buffers again.
void FrameTarget::release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (color_) glDeleteRenderbuffers(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  fbo_ = color_ = depth_ = 0;
}

void FrameTarget::bind(int w, int h) {
  if (!fbo_ || w != width_ || h != height_) {
    release();
    width_ = w;
    height_ = h;
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      throw std::runtime_error("off-screen frame buffer is incomplete");
  }
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, w, h);
}

// Leaves the window's own frame buffer bound, so the next frame has to call bind before drawing
// off screen.
void FrameTarget::present(int windowW, int windowH) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowW, windowH, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

PixelImage FrameTarget::read() const {
  PixelImage img;
  // Before the first bind the result is a 0 x 0 image with no pixels.
  if (!fbo_) return img;
  img.width = width_;
  img.height = height_;
  img.channels = 4;
  img.pixels.resize(size_t(width_) * size_t(height_) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, img.pixels.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // GL's rows start at the bottom.
  size_t stride = size_t(width_) * 4;
  std::vector<uint8_t> row(stride);
  // Swaps rows from both ends inward. With a height of 5, rows 0 and 4 and rows 1 and 3 trade
  // places, while row 2 stays where it is.
  for (int y = 0; y < height_ / 2; ++y) {
    uint8_t* a = img.pixels.data() + stride * size_t(y);
    uint8_t* b = img.pixels.data() + stride * size_t(height_ - 1 - y);
    std::memcpy(row.data(), a, stride);
    std::memcpy(a, b, stride);
    std::memcpy(b, row.data(), stride);
  }
  // The frame is opaque; alpha left by blending is not part of the picture.
  for (size_t i = 3; i < img.pixels.size(); i += 4) img.pixels[i] = 255;
  return img;
}

}  // namespace eng
