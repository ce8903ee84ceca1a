/*
 * Breaks text greedily into lines and looks for a font size by stepping down one pixel at a time.
 * fit() calls wrap() again at each size, because the breaks move as the measured widths change,
 * and returns the first size where width and height both hold.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace eng {

std::string TextFit::joined() const {
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
  return out;
}

namespace {

std::vector<std::string> split(const std::string& text, char by) {
  // Starting with one piece means an empty text still gives one empty line, and "a\n\nb" gives
  // three.
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == by)
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

}  // namespace

std::vector<std::string> TextLayout::wrap(const std::string& text, float maxWidth, int pixelSize,
                                          const Measure& measure) {
  std::vector<std::string> lines;
  for (const std::string& paragraph : split(text, '\n')) {
    if (maxWidth <= 0) {
      lines.push_back(paragraph);
      continue;
    }
    std::string line;
    for (const std::string& word : split(paragraph, ' ')) {
      if (word.empty() && !line.empty()) continue;  // runs of spaces
      std::string candidate = line.empty() ? word : line + " " + word;
      // An empty line takes the word unmeasured, so a word wider than maxWidth is placed rather
      // than retried.
      if (line.empty() || measure(candidate, pixelSize) <= maxWidth) {
        line = std::move(candidate);
      } else {
        lines.push_back(line);
        line = word;
      }
    }
    lines.push_back(line);
  }
  return lines;
}

TextFit TextLayout::fit(const std::string& text, int pixelSize, float maxWidth, float maxHeight,
                        const Measure& measure, const LineHeight& lineHeight) {
  // Asked for 24, the floor is 9.6 rounded up to 10, so sizes 24 to 10 are tried. A pixelSize of 0
  // or less skips the loop and returns no lines, with fits false.
  const int floor = std::max(1, int(std::ceil(float(pixelSize) * 0.4f)));
  TextFit result;
  for (int size = pixelSize; size >= floor; --size) {
    std::vector<std::string> lines = wrap(text, maxWidth, size, measure);
    bool wide = false;
    if (maxWidth > 0)
      for (const std::string& l : lines) wide = wide || measure(l, size) > maxWidth;
    bool tall = maxHeight > 0 && lineHeight(size) * float(lines.size()) > maxHeight;
    result = {size, std::move(lines), !wide && !tall};
    if (result.fits) return result;
  }
  return result;
}

}  // namespace eng
