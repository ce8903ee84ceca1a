/*
 * Works out where the advertising panel's parts go and what they say, straight from the engine and
 * the advertising service, keeping no state of its own. Pointer presses are offered to it first,
 * and it uses the same layout to test the close button, so what is drawn and what can be pressed
 * agree.
 */
#include "engine/render/AdPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/platform/Advertising.h"
#include "engine/ui/Canvas.h"

namespace eng {

AdPanelLayout AdPanel::layout(const Engine& engine) {
  float k = Canvas::scaleFactor(engine);
  Vec2 ref = Canvas::referenceSize(engine);
  AdPanelLayout out;
  out.panel = Rect{0, 0, ref.x, ref.y}.scaled(k);
  // Rectangles are laid out in reference units and scaled to pixels last.
  out.title = Rect{0, ref.y * 0.35f, ref.x, 80}.scaled(k);
  out.countdown = Rect{0, ref.y * 0.35f + 100, ref.x, 60}.scaled(k);
  out.close = Rect{ref.x - kCloseSize - 30, 30, kCloseSize, kCloseSize}.scaled(k);
  return out;
}

std::string AdPanel::title(const Advertising& ads) {
  const AdShow* show = ads.showing();
  if (!show) return {};
  switch (show->kind) {
    case AdKind::Video: return "Advertisement (video)";
    case AdKind::Rewarded: return "Advertisement (rewarded video)";
    case AdKind::Interstitial: return "Advertisement";
  }
  return "Advertisement";
}

std::string AdPanel::countdown(const Advertising& ads) {
  // The tiny subtraction absorbs rounding noise: 3.0000000001 shows 3, not 4, while 2.1 still
  // shows 3. A negative time shows 0.
  int left = int(std::ceil(std::max(0.0, ads.secondsLeft()) - 1e-9));
  return "Closes in " + std::to_string(left);
}

bool AdPanel::showing(const Engine& engine) {
  const Advertising* ads = engine.findService<Advertising>();
  return ads && ads->isShowing();
}

bool AdPanel::pointerDown(Engine& engine, Vec2 screen) {
  Advertising* ads = engine.findService<Advertising>();
  if (!ads || !ads->isShowing()) return false;
  if (layout(engine).close.contains(screen)) ads->close();
  // The press is taken even when it misses the close button, which keeps it from what lies
  // beneath.
  return true;
}

}  // namespace eng
