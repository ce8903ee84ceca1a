#pragma once
// Draws the active scene's screen UI over the 3D view, in UiQuery's draw order:
// images (sprite from assets/sprites, colour and alpha, fill method and amount;
// an image on a button, toggle, slider or scroll bar looks darker while pressed and
// faded while not interactable), texts (SDL2_ttf, sized and aligned in their rects,
// wrapped to the rect width) and the on-screen touch controls. Pixel rects come from
// RectTransform, so everything follows the reference-resolution scaling. Last comes
// the advertising panel while an ad shows. Needs a current GL context.

#include <string>

#include "engine/core/Math.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/ui/Color.h"
#include "engine/ui/Rect.h"

namespace eng {

class Engine;
class GameObject;
class Image;
class Scene;
class Text;
class TextCache;
class TextureCache;
class TouchControl;

struct UiPassStats {
  int images = 0;
  int texts = 0;
  int controls = 0;
};

class UiPass {
 public:
  UiPass(bool es, TextureCache& textures, TextCache& text);
  UiPass(const UiPass&) = delete;
  UiPass& operator=(const UiPass&) = delete;
  ~UiPass();

  UiPassStats draw(Engine& engine, int w, int h);

 private:
  enum class Shape { Rect = 0, Disc = 1, Ring = 2 };
  struct Quad {
    Rect rect;
    Color color;
    GLuint texture = 0;
    Rect uv{0, 0, 1, 1};
    Shape shape = Shape::Rect;
    int fillMethod = 0;
    float fillAmount = 1;
  };
  void drawQuad(const Quad& q);
  void drawImage(const Image& image, Rect rect);
  void drawText(const Text& text, Rect rect, float scale);
  void drawLabel(const std::string& text, Rect rect, int pixelSize, Color color);
  void drawControl(const TouchControl& control);
  void drawAdPanel(Engine& engine);

  ShaderProgram program_;
  TextureCache& textures_;
  TextCache& text_;
  GLuint vao_ = 0, vbo_ = 0;
  float scale_ = 1;
};

}  // namespace eng
