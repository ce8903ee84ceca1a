#include "cutscenes/AnimatedDialog.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Text.h"

namespace game {

namespace {
constexpr double kEpsilon = 1e-7;  // frame times summed in floating point land a hair short
}

size_t AnimatedDialog::letterCount(const std::string& line) {
  return size_t(std::count_if(line.begin(), line.end(),
                              [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string AnimatedDialog::firstLetters(const std::string& line, size_t letters) {
  size_t i = 0, seen = 0;
  while (i < line.size()) {
    if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) {
      if (seen == letters) break;
      ++seen;
    }
    ++i;
  }
  return line.substr(0, i);
}

void AnimatedDialog::AnimateText(const std::string& text) {
  stopSequence(running_);
  running_ = startSequence(type(text), "AnimateText");
}

// Letters follow the clock, not the frames: at 60 frames a second a 0.01 s delay
// still shows a hundred letters a second.
eng::Sequence AnimatedDialog::type(std::string text) {
  const size_t total = letterCount(text);
  const double start = time().time();
  size_t shown = 0;
  while (shown < total) {
    const double delay = std::max(1e-4, double(DelayBetweenChars));
    const size_t want = std::min(total, 1 + size_t(std::floor((time().time() - start + kEpsilon) / delay)));
    if (want != shown && TextField) TextField->text = firstLetters(text, want);
    shown = want;
    if (shown < total) co_await eng::nextFrame();
  }
}

}  // namespace game
