/*
 * Turns a shared text panel into a speech bubble over a speaker and hands it back afterwards. say
 * and hold first save the panel's own look, then put on the speaking one; update types the line on
 * and moves the bubble with the speaker each frame. The text last written is remembered in
 * `written_`, and a difference between it and the panel's text is how update learns that another
 * writer has taken over. stop then restores the saved look. The table of speaker names is read
 * separately and answers a bad file with an error text.
 */
#include "cutscenes/SpeechBubble.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/TextFile.h"
#include "engine/core/Time.h"
#include "engine/json/JsonText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// The first `letters` letters of a UTF-8 line (a letter is a lead byte and its
// continuation bytes).
std::string firstLetters(const std::string& line, size_t letters) {
  // Stops at the lead byte of the first letter not wanted, so the continuation bytes of the last
  // wanted letter are kept. For "né!" and 2 letters it stops at byte 3 and returns the three bytes
  // of "né", never half a letter.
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

// Uses the same lead-byte test as firstLetters, so the two agree on where a letter starts: "né" is
// 3 bytes but 2 letters.
size_t letterCount(const std::string& line) {
  return size_t(std::count_if(line.begin(), line.end(),
                              [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

constexpr float kMargin = 12;  // the bubble keeps this far from the screen's edges

}  // namespace

// All or nothing: one value that is not text makes the result an error with no names in it, even
// if earlier entries were good. An empty object is valid and gives an empty table.
SpeechBubble::Names SpeechBubble::parseNames(const std::string& text, const std::string& source) {
  Names n;
  auto doc = eng::JsonText::parse(text);
  if (doc.is_discarded() || !doc.is_object()) {
    n.error = source + ": not a JSON object";
    return n;
  }
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    if (!it.value().is_string()) {
      Names bad;
      bad.error = source + ": the name of '" + it.key() + "' must be text";
      return bad;
    }
    n.byId[it.key()] = it.value().get<std::string>();
  }
  return n;
}

SpeechBubble::Names SpeechBubble::loadNames(const std::filesystem::path& file) {
  std::optional<std::string> text = eng::readTextFile(file);
  if (!text) {
    Names bad;
    bad.error = file.string() + ": cannot be read";
    return bad;
  }
  return parseNames(*text, file.string());
}

// Taken once, before the first speaking look goes on. Without the flag a second say during speech
// would save the bubble's look as the panel's own, and stop could never bring the panel back. If
// the panel lacks its RectTransform or Image nothing is saved, and stop skips the restore.
void SpeechBubble::keepOwnLook() {
  if (hasOwnLook_) return;
  auto* rt = getComponent<eng::RectTransform>();
  auto* img = getComponent<eng::Image>();
  if (!rt || !img) return;
  own_.anchorMin = rt->anchorMin;
  own_.anchorMax = rt->anchorMax;
  own_.pivot = rt->pivot;
  own_.position = rt->anchoredPosition;
  own_.size = rt->sizeDelta;
  if (eng::Text* t = text.get())
    if (auto* trt = t->getComponent<eng::RectTransform>()) {
      own_.textMin = trt->anchorMin;
      own_.textMax = trt->anchorMax;
      own_.textPivot = trt->pivot;
      own_.textPosition = trt->anchoredPosition;
      own_.textSize = trt->sizeDelta;
      own_.ink = t->color;
      own_.align = int(t->alignment);
    }
  own_.sprite = img->sprite;
  own_.face = img->color;
  own_.shadow = img->shadowColor;
  own_.shadowOffset = img->shadowOffset;
  own_.border = img->sliceBorderSize;
  hasOwnLook_ = true;
}

void SpeechBubble::applyLook(const Look& look) {
  if (auto* rt = getComponent<eng::RectTransform>()) {
    rt->anchorMin = look.anchorMin;
    rt->anchorMax = look.anchorMax;
    rt->pivot = look.pivot;
    rt->anchoredPosition = look.position;
    rt->sizeDelta = look.size;
  }
  if (eng::Text* t = text.get()) {
    if (auto* trt = t->getComponent<eng::RectTransform>()) {
      trt->anchorMin = look.textMin;
      trt->anchorMax = look.textMax;
      trt->pivot = look.textPivot;
      trt->anchoredPosition = look.textPosition;
      trt->sizeDelta = look.textSize;
    }
    t->color = look.ink;
    t->alignment = eng::TextAlignment(look.align);
  }
  if (auto* img = getComponent<eng::Image>()) {
    img->sprite = look.sprite;
    img->color = look.face;
    img->shadowColor = look.shadow;
    img->shadowOffset = look.shadowOffset;
    if (look.border > 0) img->slice(look.border);
  }
}

void SpeechBubble::showSpeakingLook() {
  Look l = own_;
  // Anchors in the parent's top-left corner and a pivot at the bubble's bottom centre let place()
  // write its result straight into anchoredPosition. y grows downwards here.
  l.anchorMin = l.anchorMax = {0, 0};
  l.pivot = {0.5f, 1};
  l.size = {kWidth, kHeight};
  // The line fills the bubble under the name.
  l.textMin = l.textMax = {0.5f, 0.5f};
  l.textPivot = {0.5f, 0.5f};
  // The text box is 80 high and centred 16 below the bubble's middle: it spans 41 to 121 of the
  // 130 units, which leaves the top free of the line.
  l.textPosition = {0, 16};
  l.textSize = {kWidth - 40, kHeight - 50};
  l.sprite = speaking.sprite;
  l.face = speaking.face;
  l.shadow = speaking.shadow;
  l.shadowOffset = speaking.shadowOffset;
  l.border = speaking.borderSize;
  l.ink = speaking.text;
  // Left-aligned, so letters appear where they stay.
  l.align = int(eng::TextAlignment::MiddleLeft);
  applyLook(l);
  if (eng::Text* n = name.get()) n->color = speaking.text;
  if (eng::GameObject* t = tail.get())
    if (auto* img = t->getComponent<eng::Image>()) img->color = speaking.face;
}

// Can be called again while a line is showing; the new line replaces the old one. The own look has
// to be saved before the speaking look goes on. A null anchor puts the bubble at the bottom centre
// without a tail, and an id not in `names` shows an empty name.
void SpeechBubble::say(const std::string& speaker, eng::GameObject* anchor, float lift,
                       const std::string& line) {
  keepOwnLook();
  anchor_ = anchor ? anchor->ref() : eng::Ref<eng::GameObject>();
  lift_ = lift;
  line_ = line;
  letters_ = 0;
  speakingNow_ = true;
  held_ = false;
  showSpeakingLook();
  if (eng::Text* n = name.get()) {
    auto it = names.find(speaker);
    n->text = it != names.end() ? it->second : std::string();
    n->gameObject().setActive(true);
  }
  // The first letter shows at once: the bubble is never empty.
  reveal(1);
  place();
}

void SpeechBubble::hold(const std::string& speaker, eng::GameObject* anchor, float lift) {
  say(speaker, anchor, lift, "");
  // Set after say, which clears it. While it is set, update skips the comparison with `written_`,
  // so the owner's typing does not end the bubble.
  held_ = true;
}

// The text shown and `written_` must change together, or the next update takes the difference for
// another writer and stops.
void SpeechBubble::reveal(size_t letters) {
  written_ = firstLetters(line_, letters);
  if (eng::Text* t = text.get()) t->text = written_;
}

// Leaves the text itself alone, so words just written by someone else stay visible in the restored
// panel. Does nothing when no one is speaking, so switching off an idle panel changes nothing.
void SpeechBubble::stop() {
  if (!speakingNow_) return;
  speakingNow_ = false;
  held_ = false;
  anchor_ = {};
  if (hasOwnLook_) applyLook(own_);
  if (eng::Text* n = name.get()) n->gameObject().setActive(false);
  if (eng::GameObject* t = tail.get()) t->setActive(false);
}

void SpeechBubble::update() {
  if (!speakingNow_) return;
  if (held_) {
    place();
    return;
  }
  eng::Text* t = text.get();
  // Someone else wrote the strip: it is theirs again.
  if (!t || t->text != written_) {
    stop();
    return;
  }
  // With 40 letters a second, `letters_` is 20 after half a second and 21 letters show, because
  // the first one is there from the start. The count is capped at the line's length, and a
  // finished line stays until the text changes or the panel is switched off.
  letters_ += time().deltaTime() * kLettersPerSecond;
  const size_t want = std::min(letterCount(line_), std::max<size_t>(1, size_t(letters_) + 1));
  if (want != letterCount(written_)) reveal(want);
  place();
}

void SpeechBubble::onDisable() { stop(); }

// Over the speaker's head where the main camera shows it; the tail points at them.
void SpeechBubble::place() {
  auto* rt = getComponent<eng::RectTransform>();
  eng::GameObject* parent = gameObject().parent();
  if (!rt || !parent) return;
  // `area` is in the parent's own units and `screen` is where it lies on the screen; the speaker's
  // projected point is converted from the second to the first.
  const eng::Rect area = eng::RectTransform::rectOf(*parent);
  const eng::Rect screen = eng::RectTransform::screenRectOf(*parent);
  eng::Camera* cam = eng::Camera::main(scene());
  bool onScreen = false;
  eng::Vec2 at{area.width / 2, area.height - kMargin};  // no speaker in view: bottom centre
  if (eng::GameObject* a = anchor_.get(); a && cam && screen.width > 0 && screen.height > 0) {
    const eng::Vec3 p = cam->worldToScreenPoint(a->transform().position() + eng::Vec3{0, lift_, 0});
    // A point behind the camera also projects to some x and y, so only a positive depth counts.
    if (p.z > 0) {
      // If a parent 1920 units wide covers 960 pixels from x = 0, a head at pixel 240 lands at
      // unit 480. A head past an edge keeps its position, so the clamps below push the bubble to
      // that side, without a tail.
      at = {(p.x - screen.x) * area.width / screen.width, (p.y - screen.y) * area.height / screen.height};
      onScreen = at.x >= 0 && at.x <= area.width && at.y >= 0 && at.y <= area.height;
    }
  }
  // The bubble's bottom centre, kept inside the area.
  eng::Vec2 bottom{at.x, onScreen ? at.y - kTail : at.y};
  // In a 1920 by 1080 area x stays within 322 to 1598 and y within 142 to 1068. std::max keeps the
  // upper limit from falling below the lower one in a small area, which std::clamp does not allow.
  bottom.x = std::clamp(bottom.x, kWidth / 2 + kMargin,
                        std::max(kWidth / 2 + kMargin, area.width - kWidth / 2 - kMargin));
  bottom.y = std::clamp(bottom.y, kHeight + kMargin, std::max(kHeight + kMargin, area.height - kMargin));
  rt->anchoredPosition = bottom;
  eng::GameObject* tailObj = tail.get();
  if (!tailObj) return;
  // The tail hangs from the bubble towards the speaker, only when they are in view
  // below it.
  const bool showTail = onScreen && at.y > bottom.y;
  tailObj->setActive(showTail);
  if (auto* trt = tailObj->getComponent<eng::RectTransform>(); trt && showTail) {
    // Keeps the tail's middle at most 270 units from the bubble's centre, so it stays clear of the
    // corners when the bubble is held at a screen edge.
    const float dx = std::clamp(at.x - bottom.x, -kWidth / 2 + 40, kWidth / 2 - 40);
    trt->anchorMin = trt->anchorMax = {0.5f, 1};
    trt->pivot = {0.5f, 0};
    trt->anchoredPosition = {dx, -2};
    // Normally the full 34. A head at y = 150 would put the bubble's bottom at 116, the clamp
    // moves it to 142, and the remaining gap of 8 is drawn as 12.
    trt->sizeDelta = {44, std::clamp(at.y - bottom.y, 12.0f, kTail)};
  }
}

}  // namespace game
