/*
 * Renders strings into GL textures through SDL_ttf and keeps them between frames. On a miss, get
 * opens the font if needed, renders and uploads; on a hit it just marks the text as used in this
 * frame. endFrame advances the frame counter and deletes textures left unused too long, so a
 * pointer from get shouldn't be kept past it. fit and width measure with the same fonts that
 * render draws with, and opened fonts stay until the destructor.
 */
#include "engine/render/gl/TextCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>

namespace eng {

TextCache::TextCache(std::string fontPath, Reporter report, std::string boldPath)
    : fontPath_(std::move(fontPath)), boldPath_(std::move(boldPath)), report_(std::move(report)) {
  // SDL_ttf counts its users: each cache holds one use while it lives.
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_ && report_) report_(std::string("Text off: ") + TTF_GetError());
}

TextCache::~TextCache() {
  for (auto& [key, e] : texts_) glDeleteTextures(1, &e.image.texture);
  // Fonts must be closed before TTF_Quit, which only balances an init that succeeded.
  for (auto& [size, f] : fonts_)
    if (f) TTF_CloseFont(f);
  if (ttfReady_) TTF_Quit();
}

TTF_Font* TextCache::font(int pixelSize, bool bold) {
  bold = bold && !boldPath_.empty();
  // Size and weight share one integer: 20 px regular is 40, 20 px bold 41, 21 px regular 42, so
  // none clash.
  const int key = pixelSize * 2 + (bold ? 1 : 0);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  if (!ttfReady_) return nullptr;
  const std::string& path = bold ? boldPath_ : fontPath_;
  TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
  if (!f && bold) return font(pixelSize, false);
  if (!f && !reported_ && report_) {
    report_("Font not loaded: " + path + " (" + TTF_GetError() + ")");
    reported_ = true;
  }
  // A failed open of the regular face is stored as null, so later calls for this size don't try
  // the file again.
  fonts_.emplace(key, f);
  return f;
}

TextImage TextCache::render(TTF_Font* f, const std::string& text, int wrapWidth, TextLineAlign align) {
  TTF_SetFontWrappedAlign(f, align == TextLineAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                             : align == TextLineAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                              : TTF_WRAPPED_ALIGN_RIGHT);
  // Glyphs are rendered white and the cache key holds no colour, so one texture can serve any
  // tint.
  SDL_Color white{255, 255, 255, 255};
  // The font has no glyph for a tab: draw it as spaces, as a label means it.
  std::string shown;
  for (char c : text) shown += c == '\t' ? std::string("  ") : std::string(1, c);
  // A wrap width of 0 breaks only at newlines; negative widths are raised to 0, since the unsigned
  // cast would make them huge.
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, shown.c_str(), white, Uint32(std::max(0, wrapWidth)));
  if (!s) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!rgba) return {};
  TextImage img;
  img.width = rgba->w;
  img.height = rgba->h;
  glGenTextures(1, &img.texture);
  glBindTexture(GL_TEXTURE_2D, img.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // GL counts row length in pixels, SDL pitch in bytes, 4 per pixel: a pitch of 256 gives 64. It
  // is reset after the upload because it would skew later uploads on this context.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  // Only level 0 is uploaded; the default minifying filter expects mipmaps and would leave the
  // texture incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  SDL_FreeSurface(rgba);
  return img;
}

const TextImage* TextCache::get(const std::string& text, int pixelSize, int wrapWidth, TextLineAlign align,
                                bool bold) {
  if (text.empty() || pixelSize <= 0) return nullptr;
  Key key{text, pixelSize * 2 + (bold ? 1 : 0), wrapWidth, int(align)};
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    TTF_Font* f = font(pixelSize, bold);
    if (!f) return nullptr;
    TextImage img = render(f, text, wrapWidth, align);
    if (!img.texture) return nullptr;
    it = texts_.emplace(key, Entry{img, frame_}).first;
  }
  it->second.lastUsed = frame_;
  return &it->second.image;
}

TextFit TextCache::fit(const std::string& text, int pixelSize, int maxWidth, int maxHeight, bool bold) {
  Key key{text, pixelSize * 2 + (bold ? 1 : 0), maxWidth, maxHeight};
  auto it = fits_.find(key);
  if (it != fits_.end()) return it->second;
  if (fits_.size() > 4096) fits_.clear();  // a ticking timer makes a new text each second
  auto measure = [this, bold](const std::string& line, int px) { return width(line, px, bold); };
  auto lineHeight = [this, bold](int px) { return this->lineHeight(px, bold); };
  TextFit result;
  if (!font(pixelSize, bold))
    result = {pixelSize, {text}, false};
  else
    result = TextLayout::fit(text, pixelSize, float(maxWidth), float(maxHeight), measure, lineHeight);
  fits_.emplace(key, result);
  return result;
}

float TextCache::width(const std::string& line, int pixelSize, bool bold) {
  TTF_Font* f = font(pixelSize, bold);
  int w = 0, h = 0;
  std::string shown;
  // Tabs become two spaces as in render, so the measured width matches the drawn text.
  for (char c : line) shown += c == '\t' ? std::string("  ") : std::string(1, c);
  if (!f || shown.empty() || TTF_SizeUTF8(f, shown.c_str(), &w, &h) != 0) return 0.0f;
  return float(w);
}

float TextCache::lineHeight(int pixelSize, bool bold) {
  TTF_Font* f = font(pixelSize, bold);
  return f ? float(TTF_FontLineSkip(f)) : float(pixelSize);
}

void TextCache::endFrame() {
  ++frame_;
  for (auto it = texts_.begin(); it != texts_.end();) {
    // The counter has already moved on, so a text used in the frame just ended has age 1 here.
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      glDeleteTextures(1, &it->second.image.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace eng
