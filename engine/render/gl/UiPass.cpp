/*
 * Draws the UI of a frame as textured or plain quads in screen pixels, y down, through one shader
 * and one unit square. draw sets the scale, skin, screen size and GL state that the helpers read,
 * so they work only within it. It walks the objects in draw order, works out a rectangle from
 * pulse, effects and press shift, and passes it to the image, handle and text helpers, which build
 * Quads for drawQuad. Touch controls bring their own rectangle. Particles are collected on the way
 * and drawn after the walk, then the advertising panel.
 */
#include "engine/render/gl/UiPass.h"

#include <cmath>

#include "engine/anim/Animator.h"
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
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Skin.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEffect.h"
#include "engine/ui/UiQuery.h"

namespace eng {

namespace {

// aCorner runs 0..1 over the unit square and is stretched to uRect in pixels. Clip space has y up,
// so y is flipped: on a screen 1080 high, pixel row 270 lands at 1 - 0.5 = 0.5.
const char* kVertex = R"(
layout(location = 0) in vec2 aCorner;
uniform vec4 uRect;
uniform vec4 uWhole;
uniform vec4 uUvRect;
uniform vec2 uScreen;
out vec2 vLocal;
out vec2 vUv;
void main() {
  vUv = uUvRect.xy + aCorner * uUvRect.zw;
  vec2 p = uRect.xy + aCorner * uRect.zw;
  // Fills and shapes run across the whole image, also when it is drawn in slices.
  vLocal = (p - uWhole.xy) / uWhole.zw;
  gl_Position = vec4(p.x / uScreen.x * 2.0 - 1.0, 1.0 - p.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// vLocal runs 0..1 across the whole image's rect, y down. Fill methods: 1 horizontal
// (from the left), 2 vertical (from the bottom), 3 radial 90 (about the bottom-left corner),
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

// Alpha is kept, so darkening does not make an image more see-through.
Color times(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// The selectable an image belongs to: on its own object, else on its parent (the art
// of a level icon, a button's picture).
const Selectable* ownerOf(const GameObject& obj) {
  if (const Selectable* s = obj.getComponent<Selectable>()) return s;
  // Only one level up is searched; an image deeper inside a button gets no tint from it.
  const GameObject* parent = obj.parent();
  return parent ? parent->getComponent<Selectable>() : nullptr;
}

// The colour-tint look of a selectable's image: greyed while it cannot be used,
// a little darker while held.
Color tinted(const GameObject& obj, Color c) {
  const Selectable* s = ownerOf(obj);
  if (!s) return c;
  // With greyWhenOff unset, an unusable control keeps its plain colour.
  if (!s->isInteractable() && !s->greyWhenOff) return c;
  if (!s->isInteractable()) {
    float grey = (c.r + c.g + c.b) / 3;
    // Pulls a channel 65% of the way to the average, then darkens it. Pure red (1, 0, 0) has grey
    // 0.333 and becomes about (0.45, 0.17, 0.17).
    auto mix = [grey](float v) { return (v * 0.35f + grey * 0.65f) * 0.8f; };
    return {mix(c.r), mix(c.g), mix(c.b), c.a};
  }
  if (s->pressed()) return times(c, 0.8f);
  return c;
}

// How far a held button's face (and all it holds) sinks towards its shadow, pixels.
Vec2 pressShift(const GameObject& obj, float scale) {
  // Walks from the object towards its canvas and stops at the first usable selectable with a
  // shadowed image, so a label or icon inside a button gets the same shift as its face. A shadow
  // 10 units down at scale 1 gives 7 pixels when fully pressed.
  for (const GameObject* o = &obj; o; o = o->parent()) {
    const Selectable* s = o->getComponent<Selectable>();
    const Image* img = o->getComponent<Image>();
    if (s && img && s->isInteractable() && img->shadowColor.a > 0)
      return img->shadowOffset * (0.7f * scale * s->pressAmount());
    // The canvas object itself is still tested before the walk ends here.
    if (o->getComponent<Canvas>()) break;
  }
  return {};
}

// Pop and shake of the element or of a box holding it: each grows its box about the
// box's centre and moves it.
Rect effected(const GameObject& obj, Rect r, float scale) {
  for (const GameObject* o = &obj; o; o = o->parent()) {
    for (const UiEffect* e : o->getComponents<UiEffect>()) {
      if (!e->isActiveAndEnabled() || !e->running()) continue;
      float k = e->growth();
      Vec2 shift = e->offset(scale);
      if (k != 1) {
        // Growing about the centre of the box that carries the effect, not of the element, keeps
        // the contents in place relative to it. With the centre at 100 and k = 1.5, an element
        // from 60 to 140 becomes 40 to 160.
        Vec2 c = RectTransform::screenRectOf(*o).center();
        r = {c.x + (r.x - c.x) * k, c.y + (r.y - c.y) * k, r.width * k, r.height * k};
      }
      // The shift comes after the growth, so it is not enlarged by this effect's own k.
      r.x += shift.x;
      r.y += shift.y;
    }
    if (o->getComponent<Canvas>()) break;
  }
  return r;
}

// A UI element whose animator is switched on in a "Pulse" state breathes: it grows
// and shrinks a little about its centre, twice a second.
Rect pulsed(const GameObject& obj, Rect r, double now) {
  // Only the element's own animator counts: children of a pulsing object do not pulse with it.
  const Animator* a = obj.getComponent<Animator>();
  if (!a || !a->isActiveAndEnabled() || !a->currentState().isName("Pulse")) return r;
  // The factor swings between 0.94 and 1.06, at 1.6 cycles per second.
  float k = 1.0f + 0.06f * float(std::sin(now * 2.0 * 3.14159265 * 1.6));
  Vec2 c = r.center();
  return {c.x - r.width * k / 2, c.y - r.height * k / 2, r.width * k, r.height * k};
}

// The border size an image asks for in reference units; 0 draws it whole.
float slicedSize(const Image& image) { return image.type == ImageType::Sliced ? image.sliceBorderSize : 0; }

// These numbers must match the uFill tests in the fragment shader. With 1 and an amount of 0.3,
// fragments whose vLocal.x is above 0.3 are discarded; 0 passes all the tests.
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
    case TextAlignment::UpperLeft:
    case TextAlignment::MiddleLeft:
    case TextAlignment::LowerLeft: return TextLineAlign::Left;
    case TextAlignment::UpperRight:
    case TextAlignment::MiddleRight:
    case TextAlignment::LowerRight: return TextLineAlign::Right;
    default: return TextLineAlign::Center;
  }
}

// 0 top / left, 1 middle / centre, 2 bottom / right.
int rowOf(TextAlignment a) { return int(a) / 3; }
// Both helpers need TextAlignment to list its values row by row, three columns to a row: value 5
// is row 1, column 2. Reordering the enum would misplace texts.
int columnOf(TextAlignment a) { return int(a) % 3; }

}  // namespace

UiPass::UiPass(bool es, TextureCache& textures, TextCache& text)
    : program_(kVertex, kFragment, es), textures_(textures), text_(text) {
  // Top left, top right, bottom left, bottom right: the order a four-vertex triangle strip needs
  // to cover the square.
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

// Expects the program in use, the vertex array bound and uScreen set, as draw leaves them. Every
// other uniform a quad needs is written on each call, so nothing carries over from the quad
// before.
void UiPass::drawQuad(const Quad& q) {
  // Empty and fully transparent quads are dropped here, so callers need not test for them.
  if (q.rect.width <= 0 || q.rect.height <= 0 || q.color.a <= 0) return;
  glUniform4f(program_.uniform("uRect"), q.rect.x, q.rect.y, q.rect.width, q.rect.height);
  // A quad without a whole is its own whole, which makes fills and shapes span just its rectangle.
  Rect whole = q.whole.width > 0 && q.whole.height > 0 ? q.whole : q.rect;
  glUniform4f(program_.uniform("uWhole"), whole.x, whole.y, whole.width, whole.height);
  glUniform4f(program_.uniform("uUvRect"), q.uv.x, q.uv.y, q.uv.width, q.uv.height);
  glUniform4f(program_.uniform("uColor"), q.color.r, q.color.g, q.color.b, q.color.a);
  // Texture 0 means plain colour, which is how a sprite that could not be loaded still shows as a
  // coloured box.
  glUniform1i(program_.uniform("uTextured"), q.texture ? 1 : 0);
  if (q.texture) glBindTexture(GL_TEXTURE_2D, q.texture);
  glUniform1i(program_.uniform("uShape"), int(q.shape));
  glUniform1i(program_.uniform("uFill"), q.fillMethod);
  glUniform1f(program_.uniform("uAmount"), q.fillAmount);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

// Paints back to front: the screen-wide backdrop, the shadow, then the image itself.
void UiPass::drawImage(const Image& image, Rect rect) {
  Quad q;
  q.rect = rect;
  q.color = tinted(image.gameObject(), image.color);
  q.fillMethod = fillIndex(image.fillMethod);
  q.fillAmount = image.fillAmount();
  const TextureInfo* tex = image.sprite.empty() ? nullptr : &textures_.info(ImageKind::Sprite, image.sprite);
  q.texture = tex ? tex->texture : 0;
  if (image.backdropColor.a > 0) {
    Quad dim;
    dim.rect = {0, 0, screen_.x, screen_.y};
    dim.color = image.backdropColor;
    drawQuad(dim);
  }
  if (image.shadowColor.a > 0) {
    // Copying the quad gives the shadow the same sprite, slices and fill as the image, so a
    // half-filled bar casts a half-filled shadow.
    Quad shadow = q;
    shadow.rect = {rect.x + image.shadowOffset.x * scale_, rect.y + image.shadowOffset.y * scale_, rect.width,
                   rect.height};
    // The shadow fades with its image: shadow alpha 0.5 under image alpha 0.5 gives 0.25.
    shadow.color = image.shadowColor.withAlpha(image.shadowColor.a * image.color.a);
    drawSliced(shadow, image.sprite, slicedSize(image), tex);
  }
  drawSliced(q, image.sprite, slicedSize(image), tex);
}

void UiPass::drawSliced(Quad q, const std::string& sprite, float borderSize, const TextureInfo* tex) {
  // The skin's border is in texture pixels, while borderSize is the drawn width in reference
  // units. Both must be above 0 for slicing.
  const float border = borderSize > 0 ? skin_->sliceBorder(sprite) : 0;
  if (border <= 0 || !tex || tex->width <= 0) {
    drawQuad(q);
    return;
  }
  // Nine slices: corners keep their size, edges stretch one way, the middle both.
  const Rect r = q.rect;
  // Capped at half the box so opposite corners cannot overlap: 20 units at scale 1.5 ask for 30
  // pixels, but a box 40 high allows only 20.
  float d = std::min({borderSize * scale_, r.width / 2, r.height / 2});
  // The border as a fraction of the texture: 32 pixels of a 128 wide image give 0.25, so the
  // columns split at 0.25 and 0.75.
  float bu = std::min(0.5f, border / float(tex->width));
  float bv = std::min(0.5f, border / float(tex->height));
  const float xs[4] = {r.x, r.x + d, r.x + r.width - d, r.x + r.width};
  const float ys[4] = {r.y, r.y + d, r.y + r.height - d, r.y + r.height};
  const float us[4] = {0, bu, 1 - bu, 1};
  const float vs[4] = {0, bv, 1 - bv, 1};
  // Without this, a fill would restart in every slice instead of running once across the image.
  q.whole = r;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      // Columns and rows 0 and 2 are d wide, the middle takes the rest. A middle squeezed to zero
      // size is skipped by drawQuad.
      q.rect = {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      q.uv = {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]};
      drawQuad(q);
    }
}

void UiPass::drawText(const Text& text, Rect rect, float scale) {
  int px = int(std::lround(float(text.fontSize) * scale));
  int wrap = std::max(0, int(std::floor(rect.width)));
  int tall = std::max(0, int(std::floor(rect.height)));
  // fit wraps the text and shrinks it to the box first; get then receives finished lines, hence
  // its wrap width of 0. The bold flag must be the same in both calls, or the measured lines would
  // not match the drawn ones.
  TextFit laid = text_.fit(text.text, px, wrap, tall, text.bold);
  const TextImage* img = text_.get(laid.joined(), laid.pixelSize, 0, lineAlign(text.alignment), text.bold);
  if (!img) return;
  float w = float(img->width), h = float(img->height);
  // Column 0, 1 or 2 puts none, half or all of the spare width on the left: a 120 pixel text in a
  // 200 pixel box starts at 0, 40 or 80. Rows do the same for height.
  float x = std::round(rect.x + (rect.width - w) * 0.5f * float(columnOf(text.alignment)));
  float y = std::round(rect.y + (rect.height - h) * 0.5f * float(rowOf(text.alignment)));
  Quad q;
  q.texture = img->texture;
  if (text.outlineColor.a > 0 && text.outlineWidth > 0) {
    // The rim: the letters drawn in the outline colour around their place.
    float o = std::max(1.0f, std::round(text.outlineWidth * scale));
    q.color = text.outlineColor.withAlpha(text.outlineColor.a * text.color.a);
    // Eight copies at 45 degree steps. For o = 2 the diagonal 1.41 rounds to 1, so that copy sits
    // at (1, 1) and stays on whole pixels.
    for (int k = 0; k < 8; ++k) {
      float a = float(k) * 3.14159265f / 4;
      q.rect = {x + std::round(std::cos(a) * o), y + std::round(std::sin(a) * o), w, h};
      drawQuad(q);
    }
  }
  // Whole pixels keep glyphs crisp.
  q.rect = {x, y, w, h};
  q.color = text.color;
  drawQuad(q);
}

// The skin icon for a control labelled with an arrow character; "" for other labels.
static std::string arrowIcon(const std::string& label) {
  // Only a label that is exactly one of these characters matches; "<<" is drawn as text.
  if (label == "^") return "arrowUp";
  if (label == "v") return "arrowDown";
  if (label == "<") return "arrowLeft";
  if (label == ">") return "arrowRight";
  return "";
}

// Where a value 0..1 puts a handle of `length` (a fraction of the track) along it.
static Rect handleRect(Rect track, UiDirection dir, float value, float length) {
  // The handle travels the track minus its own length, so it stays inside for values 0..1: on a
  // track 200 wide, length 0.25 is a 50 pixel handle, and value 0.5 puts it at 75. Screen y runs
  // down, so BottomToTop is a flipped case.
  const bool across = dir == UiDirection::LeftToRight || dir == UiDirection::RightToLeft;
  const bool flipped = dir == UiDirection::RightToLeft || dir == UiDirection::BottomToTop;
  float t = flipped ? 1 - value : value;
  if (across) {
    float w = track.width * length;
    return {track.x + (track.width - w) * t, track.y, w, track.height};
  }
  float h = track.height * length;
  return {track.x, track.y + (track.height - h) * t, track.width, h};
}

void UiPass::drawHandle(const GameObject& obj, Rect rect) {
  const Scrollbar* bar = obj.getComponent<Scrollbar>();
  const Slider* slider = obj.getComponent<Slider>();
  // draw calls this for every object, so those without a live scroll bar or slider leave here.
  if (!(bar && bar->isActiveAndEnabled()) && !(slider && slider->isActiveAndEnabled())) return;
  const ButtonStyle& style = skin_->button("primary");
  Quad q;
  q.texture = textures_.info(ImageKind::Sprite, style.sprite).texture;
  q.color = tinted(obj, style.face);
  // The track is inset by 6 reference units on each side, which leaves a rim visible around a
  // scroll bar's handle.
  Rect inner{rect.x + 6 * scale_, rect.y + 6 * scale_, rect.width - 12 * scale_, rect.height - 12 * scale_};
  if (bar) {
    // The floor of 0.08 keeps the handle of very long content large enough to see and grab.
    q.rect = handleRect(inner, bar->direction, bar->value(), std::max(bar->size(), 0.08f));
  } else {
    // A slider's knob: a round face as tall as the track, centred on the value.
    float d = std::min(rect.width, rect.height) * 1.2f;
    // Length 0 gives a rectangle with no extent along the track, so its centre is exactly the
    // point of the value.
    Rect line = handleRect(inner, slider->direction, slider->normalizedValue(), 0);
    Vec2 c = line.center();
    q.rect = {c.x - d / 2, c.y - d / 2, d, d};
    q.texture = textures_.info(ImageKind::Sprite, "buttonRound").texture;
  }
  Quad shadow = q;
  shadow.rect.y += style.shadowOffset.y * scale_;
  shadow.color = style.shadow;
  const std::string sprite = bar ? style.sprite : "buttonRound";
  // Half the handle's height, divided by scale_ because drawSliced takes reference units and
  // multiplies by it again.
  const float border = std::min(style.borderSize, q.rect.height / scale_ / 2);
  const TextureInfo& tex = textures_.info(ImageKind::Sprite, sprite);
  drawSliced(shadow, sprite, border, &tex);
  drawSliced(q, sprite, border, &tex);
}

void UiPass::drawParticles(const UiEffect& e) {
  static constexpr Color kConfetti[] = {{1, 0.79f, 0.24f, 1},    {0.31f, 0.64f, 0.88f, 1},
                                        {0.5f, 0.84f, 0.56f, 1}, {1, 0.54f, 0.5f, 1},
                                        {0.7f, 0.5f, 0.95f, 1},  {1, 1, 1, 1}};
  const Rect box = RectTransform::screenRectOf(e.gameObject());
  const Vec2 c = box.center();
  const float t = e.progress();
  const float age = float(e.age());
  Quad q;
  switch (e.kind) {
    case UiEffectKind::Burst: {
      q.texture = textures_.info(ImageKind::Sprite, skin_->icon("spark")).texture;
      for (int i = 0; i < 12; ++i) {
        float a = float(i) * 3.14159265f / 6;
        // Twelve sparks, 30 degrees apart, fly from 20 to 110 units out while shrinking from 30 to
        // 16 and fading away. Odd ones are yellow, even ones take the effect's tint.
        float d = (20 + 90 * t) * scale_;
        float size = (30 - 14 * t) * scale_;
        Vec2 p = c + Vec2{std::cos(a), std::sin(a)} * d;
        q.rect = {p.x - size / 2, p.y - size / 2, size, size};
        Color col = i % 2 ? Color{1, 0.85f, 0.2f, 1} : e.tint;
        q.color = col.withAlpha(1 - t);
        drawQuad(q);
      }
      break;
    }
    case UiEffectKind::Confetti: {
      q.texture = textures_.info(ImageKind::Sprite, skin_->icon("confetti")).texture;
      for (int i = 0; i < 48; ++i) {
        // Fixed per piece, so the rain looks the same every time.
        float u = std::fmod(float(i) * 0.618034f, 1.0f);
        float speed = (260 + 180 * std::fmod(float(i) * 0.3819f, 1.0f)) * scale_;
        // The spread reaches 60 units past either side of the box, and the sine sways a piece by
        // up to 24 units, out of step with its neighbours.
        float x =
            box.x - 60 * scale_ + u * (box.width + 120 * scale_) + std::sin(age * 3 + float(i)) * 24 * scale_;
        // Pieces start 40 to 265 units above the box's top in six staggered rows, then fall at
        // their own steady speed.
        float y = box.y - (40 + float(i % 6) * 45) * scale_ + speed * age;
        float w = (i % 3 ? 18.0f : 12.0f) * scale_, h = (i % 3 ? 11.0f : 18.0f) * scale_;
        q.rect = {x, y, w, h};
        // Opaque until 80% of the run, then a linear fade: t = 0.9 gives alpha 0.5.
        q.color = kConfetti[i % 6].withAlpha(t > 0.8f ? (1 - t) * 5 : 1);
        drawQuad(q);
      }
      break;
    }
    case UiEffectKind::CoinFlight: {
      const GameObject* to = e.target.get();
      // Without a target there is nowhere to fly, so no coins are drawn.
      if (!to) break;
      const Vec2 end = RectTransform::screenRectOf(*to).center();
      q.texture = textures_.info(ImageKind::Sprite, skin_->icon("coin")).texture;
      for (int i = 0; i < 8; ++i) {
        // Coins leave 0.09 s apart and fly for 0.7 s, so the last, number 7, starts at 0.63 s and
        // lands at 1.33 s. Those waiting or landed are skipped.
        float f = std::clamp((age - float(i) * 0.09f) / 0.7f, 0.0f, 1.0f);
        if (f <= 0 || f >= 1) continue;
        float ease = f * f * (3 - 2 * f);
        Vec2 p = c + (end - c) * ease;
        // Lifts the path into an arc, 120 units high halfway; minus because y runs down.
        p.y -= std::sin(f * 3.14159265f) * 120 * scale_;
        float size = (56 - 16 * f) * scale_;
        q.rect = {p.x - size / 2, p.y - size / 2, size, size};
        q.color = Color::white();
        drawQuad(q);
      }
      break;
    }
    default: break;
  }
}

// Centres a single text at the given size. Unlike drawText it neither wraps nor shrinks, so a long
// label can run past the rectangle.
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
  // The shader draws Disc as a filled circle and Ring as only the outer fifth of its radius, both
  // with softened edges.
  base.shape = c.kind == TouchControlKind::Joystick ? Shape::Ring : Shape::Disc;
  base.color = c.held() ? times(c.color, 0.7f).withAlpha(std::min(1.0f, c.color.a + 0.2f)) : c.color;
  if (c.kind != TouchControlKind::Joystick) {
    // A round button in the skin's look: its shadow, then the rimmed face, which
    // sinks onto the shadow while held.
    const ButtonStyle& style = skin_->button("round");
    base.shape = Shape::Rect;
    base.texture = textures_.info(ImageKind::Sprite, style.sprite).texture;
    Quad shadow = base;
    shadow.rect.y += style.shadowOffset.y * scale_;
    shadow.color = style.shadow.withAlpha(style.shadow.a * c.color.a);
    drawQuad(shadow);
    if (c.held()) base.rect.y += style.shadowOffset.y * 0.7f * scale_;
    // The icon or label below is placed in r, so it sinks together with the face.
    r = base.rect;
  }
  drawQuad(base);
  if (c.kind == TouchControlKind::Joystick) {
    // The knob: a disc a third of the size, at the stick's offset (y up on screen).
    float d = std::min(r.width, r.height) * 0.4f;
    // The knob's radius is 0.2 of the side and its travel 0.3, so a stick of length 1 just touches
    // the ring's outer edge: for a side of 200, 60 + 40 = 100.
    Vec2 centre = r.center() + Vec2{c.stick().x, -c.stick().y} * (std::min(r.width, r.height) * 0.3f);
    Quad knob;
    knob.rect = {centre.x - d / 2, centre.y - d / 2, d, d};
    knob.shape = Shape::Disc;
    knob.color = c.color.withAlpha(std::min(1.0f, c.color.a + 0.25f));
    drawQuad(knob);
  } else if (std::string icon = arrowIcon(c.label); !icon.empty()) {
    // Arrow labels are drawn as the skin's arrows.
    Quad q;
    float d = std::min(r.width, r.height) * 0.5f;
    q.rect = {r.center().x - d / 2, r.center().y - d / 2, d, d};
    q.texture = textures_.info(ImageKind::Sprite, skin_->icon(icon)).texture;
    q.color = Color::white();
    drawQuad(q);
  } else if (!c.label.empty()) {
    drawLabel(c.label, r, int(std::lround(28 * scale_)), Color{0.1f, 0.1f, 0.1f, 0.9f});
  }
}

void UiPass::drawAdPanel(Engine& engine) {
  const Advertising* ads = engine.findService<Advertising>();
  // No advertising service counts the same as no ad showing.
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
  // The helpers read these three members, so they must be set before anything is drawn.
  scale_ = Canvas::scaleFactor(engine);
  skin_ = &engine.service<Skin>();
  screen_ = {float(w), float(h)};
  // With depth testing off, later quads cover earlier ones, so draw order alone decides what is on
  // top. It is still off when draw returns.
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  // Colour blends as usual; alpha accumulates so the frame stays opaque.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_.use();
  glUniform2f(program_.uniform("uScreen"), float(w), float(h));
  // The sampler reads unit 0, and drawQuad binds to the active unit, so both must name the same
  // one.
  glUniform1i(program_.uniform("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);

  const double now = engine.time().unscaledTime();
  for (GameObject* obj : UiQuery::drawOrder(engine.scene())) {
    // The pulse is applied first, about the element's own centre; the effects then move and grow
    // the pulsed box.
    Rect rect = effected(*obj, pulsed(*obj, RectTransform::screenRectOf(*obj), now), scale_);
    for (const UiEffect* e : obj->getComponents<UiEffect>())
      if (e->isActiveAndEnabled() && e->running()) particles_.push_back(e);
    Vec2 shift = pressShift(*obj, scale_);
    rect.x += shift.x;
    rect.y += shift.y;
    if (const Image* img = obj->getComponent<Image>(); img && img->isActiveAndEnabled()) {
      drawImage(*img, rect);
      ++stats.images;
    }
    drawHandle(*obj, rect);
    // A control is drawn in its own drawRect, so the pulse, effects and press shift above do not
    // move it.
    if (const TouchControl* c = obj->getComponent<TouchControl>(); c && c->shown()) {
      drawControl(*c);
      ++stats.controls;
    }
    if (const Text* t = obj->getComponent<Text>(); t && t->isActiveAndEnabled()) {
      drawText(*t, rect, scale_);
      ++stats.texts;
    }
  }
  for (const UiEffect* e : particles_) drawParticles(*e);
  // The pointers are only good for this frame; kept, they would be drawn again and could outlive
  // their effects.
  particles_.clear();
  drawAdPanel(engine);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  return stats;
}

}  // namespace eng
