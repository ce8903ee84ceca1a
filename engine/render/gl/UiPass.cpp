#include "engine/render/gl/UiPass.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Advertising.h"
#include "engine/render/AdPanel.h"
#include "engine/render/TouchControl.h"
#include "engine/render/gl/TextCache.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"

namespace eng {

namespace {

const char* kVertex = R"(
layout(location = 0) in vec2 aCorner;
uniform vec4 uRect;
uniform vec4 uUvRect;
uniform vec2 uScreen;
out vec2 vLocal;
out vec2 vUv;
void main() {
  vLocal = aCorner;
  vUv = uUvRect.xy + aCorner * uUvRect.zw;
  vec2 p = uRect.xy + aCorner * uRect.zw;
  gl_Position = vec4(p.x / uScreen.x * 2.0 - 1.0, 1.0 - p.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// vLocal runs 0..1 across the rect, y down. Fill methods: 1 horizontal (from the
// left), 2 vertical (from the bottom), 3 radial 90 (about the bottom-left corner),
// 4 radial 180 (about the bottom centre), 5 radial 360 (about the centre, clockwise
// from the top).
const char* kFragment = R"(
in vec2 vLocal;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform int uTextured;
uniform int uShape;
uniform int uFill;
uniform float uAmount;
out vec4 fragColor;
const float PI = 3.14159265;
void main() {
  if (uFill == 1 && vLocal.x > uAmount) discard;
  if (uFill == 2 && 1.0 - vLocal.y > uAmount) discard;
  if (uFill == 3 && atan(vLocal.x, 1.0 - vLocal.y) / (0.5 * PI) > uAmount) discard;
  if (uFill == 4 && atan(1.0 - vLocal.y, 0.5 - vLocal.x) / PI > uAmount) discard;
  if (uFill == 5) {
    float a = atan(vLocal.x - 0.5, 0.5 - vLocal.y) / (2.0 * PI);
    if (a < 0.0) a += 1.0;
    if (a > uAmount) discard;
  }
  vec4 c = uColor;
  if (uTextured == 1) c *= texture(uTexture, vUv);
  if (uShape != 0) {
    float r = length(vLocal - vec2(0.5)) * 2.0;
    float edge = fwidth(r) + 0.001;
    c.a *= 1.0 - smoothstep(1.0 - edge, 1.0, r);
    if (uShape == 2) c.a *= smoothstep(0.8 - edge, 0.8, r);
  }
  if (c.a <= 0.0) discard;
  fragColor = c;
}
)";

Color times(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// The colour-tint look of a selectable's image.
Color tinted(const GameObject& obj, Color c) {
  const Selectable* s = obj.getComponent<Selectable>();
  if (!s) return c;
  if (!s->isInteractable()) return {c.r * 0.78f, c.g * 0.78f, c.b * 0.78f, c.a * 0.5f};
  if (s->pressed()) return times(c, 0.7f);
  return c;
}

int fillIndex(FillMethod m) {
  switch (m) {
    case FillMethod::None: return 0;
    case FillMethod::Horizontal: return 1;
    case FillMethod::Vertical: return 2;
    case FillMethod::Radial90: return 3;
    case FillMethod::Radial180: return 4;
    case FillMethod::Radial360: return 5;
  }
  return 0;
}

TextLineAlign lineAlign(TextAlignment a) {
  switch (a) {
    case TextAlignment::UpperLeft: case TextAlignment::MiddleLeft: case TextAlignment::LowerLeft:
      return TextLineAlign::Left;
    case TextAlignment::UpperRight: case TextAlignment::MiddleRight: case TextAlignment::LowerRight:
      return TextLineAlign::Right;
    default: return TextLineAlign::Center;
  }
}

// 0 top / left, 1 middle / centre, 2 bottom / right.
int rowOf(TextAlignment a) { return int(a) / 3; }
int columnOf(TextAlignment a) { return int(a) % 3; }

}  // namespace

UiPass::UiPass(bool es, TextureCache& textures, TextCache& text)
    : program_(kVertex, kFragment, es), textures_(textures), text_(text) {
  const float corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glBindVertexArray(0);
}

UiPass::~UiPass() {
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void UiPass::drawQuad(const Quad& q) {
  if (q.rect.width <= 0 || q.rect.height <= 0 || q.color.a <= 0) return;
  glUniform4f(program_.uniform("uRect"), q.rect.x, q.rect.y, q.rect.width, q.rect.height);
  glUniform4f(program_.uniform("uUvRect"), q.uv.x, q.uv.y, q.uv.width, q.uv.height);
  glUniform4f(program_.uniform("uColor"), q.color.r, q.color.g, q.color.b, q.color.a);
  glUniform1i(program_.uniform("uTextured"), q.texture ? 1 : 0);
  if (q.texture) glBindTexture(GL_TEXTURE_2D, q.texture);
  glUniform1i(program_.uniform("uShape"), int(q.shape));
  glUniform1i(program_.uniform("uFill"), q.fillMethod);
  glUniform1f(program_.uniform("uAmount"), q.fillAmount);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void UiPass::drawImage(const Image& image, Rect rect) {
  Quad q;
  q.rect = rect;
  q.color = tinted(image.gameObject(), image.color);
  q.texture = image.sprite.empty() ? 0 : textures_.get("sprites", image.sprite);
  q.fillMethod = fillIndex(image.fillMethod);
  q.fillAmount = image.fillAmount();
  drawQuad(q);
}

void UiPass::drawText(const Text& text, Rect rect, float scale) {
  int px = int(std::lround(float(text.fontSize) * scale));
  int wrap = int(std::floor(rect.width));
  const TextImage* img = text_.get(text.text, px, wrap > 0 ? wrap : 0, lineAlign(text.alignment));
  if (!img) return;
  float w = float(img->width), h = float(img->height);
  float x = rect.x + (rect.width - w) * 0.5f * float(columnOf(text.alignment));
  float y = rect.y + (rect.height - h) * 0.5f * float(rowOf(text.alignment));
  Quad q;
  // Whole pixels keep glyphs crisp.
  q.rect = {std::round(x), std::round(y), w, h};
  q.color = text.color;
  q.texture = img->texture;
  drawQuad(q);
}

void UiPass::drawLabel(const std::string& label, Rect rect, int pixelSize, Color color) {
  const TextImage* img = text_.get(label, pixelSize, 0, TextLineAlign::Center);
  if (!img) return;
  Quad q;
  q.rect = {std::round(rect.x + (rect.width - float(img->width)) / 2),
            std::round(rect.y + (rect.height - float(img->height)) / 2), float(img->width),
            float(img->height)};
  q.color = color;
  q.texture = img->texture;
  drawQuad(q);
}

void UiPass::drawControl(const TouchControl& c) {
  Rect r = c.drawRect();
  Quad base;
  base.rect = r;
  base.shape = c.kind == TouchControlKind::Joystick ? Shape::Ring : Shape::Disc;
  base.color = c.held() ? times(c.color, 0.7f).withAlpha(std::min(1.0f, c.color.a + 0.2f)) : c.color;
  drawQuad(base);
  if (c.kind == TouchControlKind::Joystick) {
    // The knob: a disc a third of the size, at the stick's offset (y up on screen).
    float d = std::min(r.width, r.height) * 0.4f;
    Vec2 centre = r.center() + Vec2{c.stick().x, -c.stick().y} * (std::min(r.width, r.height) * 0.3f);
    Quad knob;
    knob.rect = {centre.x - d / 2, centre.y - d / 2, d, d};
    knob.shape = Shape::Disc;
    knob.color = c.color.withAlpha(std::min(1.0f, c.color.a + 0.25f));
    drawQuad(knob);
  } else if (!c.label.empty()) {
    drawLabel(c.label, r, int(std::lround(28 * scale_)), Color{0.1f, 0.1f, 0.1f, 0.9f});
  }
}

void UiPass::drawAdPanel(Engine& engine) {
  const Advertising* ads = engine.findService<Advertising>();
  if (!ads || !ads->isShowing()) return;
  AdPanelLayout layout = AdPanel::layout(engine);
  drawQuad({layout.panel, Color{0.08f, 0.08f, 0.12f, 0.96f}});
  drawLabel(AdPanel::title(*ads), layout.title, int(std::lround(48 * scale_)), Color::white());
  drawLabel(AdPanel::countdown(*ads), layout.countdown, int(std::lround(32 * scale_)),
            Color{0.85f, 0.85f, 0.85f, 1});
  Quad close;
  close.rect = layout.close;
  close.shape = Shape::Disc;
  close.color = Color{0.9f, 0.9f, 0.9f, 1};
  drawQuad(close);
  drawLabel("X", layout.close, int(std::lround(44 * scale_)), Color{0.1f, 0.1f, 0.1f, 1});
}

UiPassStats UiPass::draw(Engine& engine, int w, int h) {
  UiPassStats stats;
  scale_ = Canvas::scaleFactor(engine);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  // Colour blends as usual; alpha accumulates so the frame stays opaque.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_.use();
  glUniform2f(program_.uniform("uScreen"), float(w), float(h));
  glUniform1i(program_.uniform("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);

  for (GameObject* obj : UiQuery::drawOrder(engine.scene())) {
    Rect rect = RectTransform::screenRectOf(*obj);
    if (const Image* img = obj->getComponent<Image>(); img && img->isActiveAndEnabled()) {
      drawImage(*img, rect);
      ++stats.images;
    }
    if (const TouchControl* c = obj->getComponent<TouchControl>(); c && c->shown()) {
      drawControl(*c);
      ++stats.controls;
    }
    if (const Text* t = obj->getComponent<Text>(); t && t->isActiveAndEnabled()) {
      drawText(*t, rect, scale_);
      ++stats.texts;
    }
  }
  drawAdPanel(engine);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  return stats;
}

}  // namespace eng
