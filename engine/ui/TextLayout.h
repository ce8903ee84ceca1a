#pragma once
// Lays a text out in a rect: lines broken at spaces (never inside a word) and, where
// a word is wider than the rect or the lines do not fit its height, the largest
// smaller font size at which they do, down to a floor of 40 % of the asked size
// (below that the text stays at the floor and may overflow). Pure arithmetic over a
// measuring function, so it runs headless; the window measures with its font.

#include <functional>
#include <string>
#include <vector>

namespace eng {

struct TextFit {
  int pixelSize = 0;
  std::vector<std::string> lines;
  bool fits = false;  // false: even the floor size overflows

  // The lines joined by newlines.
  std::string joined() const;
};

class TextLayout {
 public:
  // Width in pixels of one line of text at a pixel size.
  using Measure = std::function<float(const std::string& text, int pixelSize)>;
  // Height of one line at a pixel size.
  using LineHeight = std::function<float(int pixelSize)>;

  // Greedy word wrap at one size: newlines always break; a word wider than maxWidth
  // gets a line of its own. maxWidth <= 0 keeps each paragraph on one line.
  static std::vector<std::string> wrap(const std::string& text, float maxWidth, int pixelSize,
                                       const Measure& measure);
  // maxHeight <= 0: no height limit.
  static TextFit fit(const std::string& text, int pixelSize, float maxWidth, float maxHeight,
                     const Measure& measure, const LineHeight& lineHeight);
};

}  // namespace eng
