#pragma once
// Text drawn by SDL2_ttf into GL textures, white on transparent, so one texture
// serves every tint. Fonts are opened per pixel size from one font file; texts are
// cached by (text, size, wrap width, alignment) and a text unused for kKeepFrames
// frames is dropped, so a ticking timer does not pile up textures. A font that
// cannot be opened is reported once; its texts are then not drawn.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "engine/render/gl/GlApi.h"
#include "engine/ui/TextLayout.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

enum class TextLineAlign { Left, Center, Right };

struct TextImage {
  GLuint texture = 0;
  int width = 0, height = 0;
};

class TextCache {
 public:
  using Reporter = std::function<void(const std::string&)>;
  static constexpr uint64_t kKeepFrames = 120;

  // `boldPath` empty: bold texts use the regular font.
  TextCache(std::string fontPath, Reporter report, std::string boldPath = "");
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;
  ~TextCache();

  // Null for an empty text or when the font is unusable. wrapWidth 0: one line per
  // newline, no wrapping.
  const TextImage* get(const std::string& text, int pixelSize, int wrapWidth, TextLineAlign align,
                       bool bold = false);
  // The text laid out in a box of pixels (word wrap, shrunk to fit), measured with
  // the font; cached. Without a usable font: the text unchanged at its size.
  TextFit fit(const std::string& text, int pixelSize, int maxWidth, int maxHeight, bool bold = false);
  // One line's width and a line's height in pixels, measured with the font (0 and the
  // size itself without one). Needs no GL context, so a headless check can measure.
  float width(const std::string& line, int pixelSize, bool bold = false);
  float lineHeight(int pixelSize, bool bold = false);
  // Ends a frame: forgets the texts not used lately.
  void endFrame();
  size_t size() const { return texts_.size(); }

 private:
  TTF_Font* font(int pixelSize, bool bold = false);
  TextImage render(TTF_Font* f, const std::string& text, int wrapWidth, TextLineAlign align);

  struct Entry {
    TextImage image;
    uint64_t lastUsed = 0;
  };
  using Key = std::tuple<std::string, int, int, int>;
  std::string fontPath_;
  std::string boldPath_;
  Reporter report_;
  bool reported_ = false;
  bool ttfReady_ = false;
  std::map<int, TTF_Font*> fonts_;
  std::map<Key, Entry> texts_;
  std::map<Key, TextFit> fits_;
  uint64_t frame_ = 0;
};

}  // namespace eng
