#pragma once
// Draws the active scene's screen UI over the 3D view, in UiQuery's draw order:
// images (sprite by ImageFiles' rule, colour and alpha, fill method and amount,
// nine slices and a drop shadow; an image on or under a button, toggle, slider or
// scroll bar looks a little darker while pressed and greyed while not interactable;
// a held button with a shadow sinks onto it with everything it holds; an element
// whose animator plays "Pulse" breathes; UiEffect pops, shakes and particles), texts (SDL2_ttf, laid out in
// their rects by TextLayout, with an optional outline) and the on-screen touch controls. Pixel rects come
// from RectTransform, so everything follows the reference-resolution scaling. Last comes the advertising
// panel while an ad shows. Needs a current GL context.

#include <string>
#include <vector>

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
class Skin;
class Text;
class TextCache;
class TextureCache;
class TouchControl;
class UiEffect;
struct TextureInfo;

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
    Rect whole{};  // the whole image when this quad is one of its slices
    Shape shape = Shape::Rect;
    int fillMethod = 0;
    float fillAmount = 1;
  };
  void drawQuad(const Quad& q);
  void drawImage(const Image& image, Rect rect);
  // One quad of a sprite, in nine slices when the sprite has borders and `borderSize`
  // (reference units) is above 0.
  void drawSliced(Quad q, const std::string& sprite, float borderSize, const TextureInfo* tex);
  // The sparks, confetti or flying coins of a running effect.
  void drawParticles(const UiEffect& effect);
  // The handle of a scroll bar or the knob of a slider, in the skin's button look.
  void drawHandle(const GameObject& obj, Rect rect);
  void drawText(const Text& text, Rect rect, float scale);
  void drawLabel(const std::string& text, Rect rect, int pixelSize, Color color);
  void drawControl(const TouchControl& control);
  void drawAdPanel(Engine& engine);

  ShaderProgram program_;
  TextureCache& textures_;
  TextCache& text_;
  GLuint vao_ = 0, vbo_ = 0;
  float scale_ = 1;
  const Skin* skin_ = nullptr;
  Vec2 screen_{};
  std::vector<const UiEffect*> particles_;  // drawn over the whole UI, this frame
};

}  // namespace eng
