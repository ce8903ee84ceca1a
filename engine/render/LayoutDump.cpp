/*
 * Lists what a scene shows on screen as named rectangles and checks that list for layout mistakes.
 * Objects are classified in hierarchy order as touch control, selectable, text or image, and
 * controls are also tested for whether a press at their centre gets through. One set of checks
 * covers the size, placement and overlap of pressable elements. The other lays out the texts with
 * the given metrics and checks the area the letters fill, not their boxes. Elements point at live
 * scene objects, so a list must not outlast them.
 */
#include "engine/render/LayoutDump.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/TouchControl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiDump.h"
#include "engine/ui/UiQuery.h"

namespace eng {

namespace {

const char* selectableKind(const Selectable& s) {
  if (dynamic_cast<const Button*>(&s)) return "button";
  if (dynamic_cast<const Toggle*>(&s)) return "toggle";
  if (dynamic_cast<const Slider*>(&s)) return "slider";
  if (dynamic_cast<const Scrollbar*>(&s)) return "scrollbar";
  return "selectable";
}

Vec2 screenCentre(const GameObject& obj) { return RectTransform::screenRectOf(obj).center(); }

const Selectable* selectableOf(const GameObject& obj);

// An object counts as within itself; a null `obj` gives false.
bool isWithin(const GameObject* obj, const GameObject& root) {
  for (; obj; obj = obj->parent())
    if (obj == &root) return true;
  return false;
}

// The interactable control a press on `obj` would operate, if any: its own touch
// control, or the nearest selectable at or above it.
bool operatesAControl(const GameObject& obj) {
  if (const TouchControl* c = obj.getComponent<TouchControl>(); c && c->shown()) return true;
  for (const GameObject* o = &obj; o; o = o->parent()) {
    // The nearest enabled selectable decides alone: if it is not interactable the answer is false,
    // even with a working one higher up.
    if (const Selectable* s = selectableOf(*o)) return s->isInteractable();
    // The climb stops at the root canvas, after that object's own selectable has been tried.
    if (o->getComponent<Canvas>() && Canvas::rootCanvasOf(*o) == o->getComponent<Canvas>()) break;
  }
  return false;
}

bool catchesAt(const GameObject& obj, Vec2 screen) {
  // A shown touch control catches presses in its hit area, which need not match its drawn
  // rectangle.
  if (const TouchControl* c = obj.getComponent<TouchControl>(); c && c->shown())
    return c->hitRect().contains(screen);
  return UiQuery::isRaycastTarget(obj) && RectTransform::screenRectOf(obj).contains(screen);
}

// A press at the element's centre reaches it: nothing drawn above it catches the
// press there except other controls (those are overlaps, which the check reports,
// not covers that hide the element, as an open panel does).
bool reachable(const Scene& scene, const GameObject& target) {
  const Vec2 at = screenCentre(target);
  std::vector<GameObject*> order = UiQuery::drawOrder(scene);
  // Goes from the topmost object down. A label inside a button counts as the button; a plain panel
  // in front stops the search with false; another working control in front is passed over. If
  // nothing catches the point, the target is not reachable either.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const GameObject& obj = **it;
    if (!catchesAt(obj, at)) continue;
    if (isWithin(&obj, target)) return true;
    if (!operatesAControl(obj)) return false;
  }
  return false;
}

const Selectable* selectableOf(const GameObject& obj) {
  // Disabled components are skipped, so an object whose selectable is off can still be listed as
  // text or image.
  for (const Selectable* s : obj.getComponents<Selectable>())
    if (s->enabled()) return s;
  return nullptr;
}

const Text* textOf(const GameObject& obj) {
  // Text that would draw nothing, being empty or fully transparent, does not count.
  for (const Text* t : obj.getComponents<Text>())
    if (t->enabled() && !t->text.empty() && t->color.a > 0) return t;
  return nullptr;
}

const Image* imageOf(const GameObject& obj) {
  for (const Image* i : obj.getComponents<Image>())
    if (i->enabled() && i->color.a > 0 && i->fillAmount() > 0) return i;
  return nullptr;
}

// The first match names the element, so an object with both a selectable and a text is listed as
// the selectable. `out` is partly filled even when the result is false, so callers must use it
// only on true.
bool elementOf(const Scene& scene, const GameObject& obj, LayoutElement& out) {
  out.name = obj.name();
  out.rect = RectTransform::rectOf(obj);
  out.object = &obj;
  if (const TouchControl* c = obj.getComponent<TouchControl>()) {
    // A hidden touch control drops the object altogether, whatever else it carries.
    if (!c->shown()) return false;
    out.kind = c->kind == TouchControlKind::Joystick ? "joystick" : "hold";
    out.pressable = reachable(scene, obj);
    return true;
  }
  if (const Selectable* s = selectableOf(obj)) {
    out.kind = selectableKind(*s);
    // A control that is switched off or covered is still listed, just not as pressable.
    out.pressable = s->isInteractable() && reachable(scene, obj);
    return true;
  }
  out.pressable = false;
  if (textOf(obj)) {
    out.kind = "text";
    return true;
  }
  if (imageOf(obj)) {
    out.kind = "image";
    return out.rect.width > 0 && out.rect.height > 0;
  }
  return false;
}

std::string whole(float v) { return std::to_string(long(std::lround(v))); }

std::string describe(const LayoutElement& e) {
  return e.kind + " \"" + e.name + "\" at " + whole(e.rect.x) + " " + whole(e.rect.y) + " " +
         whole(e.rect.width) + "x" + whole(e.rect.height);
}

// True for the same object or when one is an ancestor of the other, in either direction. Siblings
// are not related.
bool related(const GameObject* a, const GameObject* b) {
  for (const GameObject* o = a; o; o = o->parent())
    if (o == b) return true;
  for (const GameObject* o = b; o; o = o->parent())
    if (o == a) return true;
  return false;
}

bool overlap(Rect a, Rect b) {
  // Negative when the rectangles are apart. Both directions must exceed the slack, so neighbours
  // sharing an edge or overlapping by a hair pass.
  const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return w > LayoutCheck::kSlack && h > LayoutCheck::kSlack;
}

bool intersects(Rect a, Rect b) {
  const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return w > 1 && h > 1;
}

// An opaque box drawn above `target` (not its own, not one of its parents') holds the
// point: the player does not see the text there.
bool hiddenAt(const std::vector<GameObject*>& drawOrder, const GameObject& target, Vec2 screen) {
  // Walks down from the top and stops at the target, so just what is drawn over it is looked at.
  // Images under half opacity are taken as see-through, and the target's own children never hide
  // it.
  for (auto it = drawOrder.rbegin(); it != drawOrder.rend(); ++it) {
    const GameObject& obj = **it;
    if (&obj == &target) return false;
    if (isWithin(&obj, target)) continue;
    const Image* image = imageOf(obj);
    if (image && image->color.a >= 0.5f && RectTransform::screenRectOf(obj).contains(screen)) return true;
  }
  return false;
}

std::string quoted(const std::string& text) {
  std::string out;
  // Line breaks become " / " to keep a report on one line: a two-line "Play" and "now" reads 'Play
  // / now'.
  for (char c : text) out += c == '\n' ? std::string(" / ") : std::string(1, c);
  return "'" + out + "'";
}

bool onScreen(Rect r, Vec2 screen) {
  // A rectangle may stick out by the slack on a side before it counts as leaving.
  const float s = LayoutCheck::kSlack;
  return r.x >= -s && r.y >= -s && r.x + r.width <= screen.x + s && r.y + r.height <= screen.y + s;
}

}  // namespace

std::vector<LayoutElement> LayoutDump::elements(const Scene& scene) {
  std::vector<LayoutElement> out;
  for (GameObject* obj : UiQuery::hierarchyOrder(scene)) {
    // A fresh element per object, since a rejected one may be half filled.
    LayoutElement e;
    if (elementOf(scene, *obj, e)) out.push_back(std::move(e));
  }
  return out;
}

std::string LayoutDump::line(const LayoutElement& e) {
  // Positions and sizes are rounded to whole numbers, so tiny float differences do not change the
  // dump.
  return e.kind + " " + UiDump::quote(e.name) + " " + whole(e.rect.x) + " " + whole(e.rect.y) + " " +
         whole(e.rect.width) + " " + whole(e.rect.height) + (e.pressable ? " pressable" : " shown");
}

std::vector<std::string> LayoutDump::lines(const Scene& scene) {
  std::vector<std::string> out;
  for (const LayoutElement& e : elements(scene)) out.push_back(line(e));
  return out;
}

std::vector<std::string> LayoutCheck::problems(const std::vector<LayoutElement>& elements, Vec2 screen) {
  std::vector<const LayoutElement*> pressable;
  for (const LayoutElement& e : elements)
    if (e.pressable) pressable.push_back(&e);
  std::vector<std::string> out;
  for (const LayoutElement* e : pressable) {
    // The shorter side decides, with the slack in its favour: a long thin bar fails on its
    // thickness.
    if (std::min(e->rect.width, e->rect.height) + kSlack < kMinTouch)
      out.push_back(describe(*e) + " is smaller than " + whole(kMinTouch));
    if (!onScreen(e->rect, screen)) out.push_back(describe(*e) + " leaves the screen");
  }
  // Visits each pair once. A control nested in another is expected to overlap it, so related pairs
  // are left out.
  for (size_t i = 0; i < pressable.size(); ++i)
    for (size_t j = i + 1; j < pressable.size(); ++j)
      if (overlap(pressable[i]->rect, pressable[j]->rect) &&
          !related(pressable[i]->object, pressable[j]->object))
        out.push_back(describe(*pressable[i]) + " overlaps " + describe(*pressable[j]));
  return out;
}

std::vector<std::string> LayoutCheck::problems(const Scene& scene) {
  return problems(LayoutDump::elements(scene), Canvas::referenceSize(scene.engine()));
}

// Relies on the alignment values running row by row from the top left, three to a row. Value 5 is
// row 1, column 2: middle height, right edge. With a box 200 wide and ink 80 wide, columns 0, 1
// and 2 shift the ink by 0, 60 and 120. Ink wider than its box gives a negative shift, so centred
// text sticks out evenly on both sides.
Rect LayoutCheck::inkRect(const Text& text, Rect box, const TextFit& laid, const TextMetrics& metrics) {
  float w = 0;
  for (const std::string& line : laid.lines) w = std::max(w, metrics.width(line, laid.pixelSize, text.bold));
  const float h = metrics.lineHeight(laid.pixelSize, text.bold) * float(laid.lines.size());
  const int row = int(text.alignment) / 3, column = int(text.alignment) % 3;
  return {box.x + (box.width - w) * 0.5f * float(column), box.y + (box.height - h) * 0.5f * float(row), w, h};
}

std::vector<std::string> LayoutCheck::textProblems(const Scene& scene, const TextMetrics& metrics) {
  struct Shown {
    const LayoutElement* element;
    Rect ink;
  };
  const std::vector<LayoutElement> elements = LayoutDump::elements(scene);
  const std::vector<GameObject*> order = UiQuery::drawOrder(scene);
  const Vec2 screen = Canvas::referenceSize(scene.engine());
  std::vector<std::string> out;
  std::vector<Shown> shown;
  for (const LayoutElement& e : elements) {
    const Text* text = textOf(*e.object);
    if (!text) continue;
    const Rect box = e.rect;
    // The fit works in whole units: the box is rounded down so that text is not passed for room it
    // lacks, and a negative size becomes 0.
    const TextFit laid = metrics.fit(text->text, text->fontSize, std::max(0, int(std::floor(box.width))),
                                     std::max(0, int(std::floor(box.height))), text->bold);
    const Rect ink = inkRect(*text, box, laid, metrics);
    // The ink's centre in screen pixels, where a box drawn above would hide it.
    const Rect pixels = RectTransform::screenRectOf(*e.object);
    // Carries the point over as a fraction of the box. A centre 50 into a box 200 wide is a
    // quarter across, so 75 pixels into a rectangle 300 pixels wide. The lower bound of 1 avoids
    // dividing by zero for an empty box.
    const Vec2 centre = {pixels.x + pixels.width * (ink.center().x - box.x) / std::max(1.0f, box.width),
                         pixels.y + pixels.height * (ink.center().y - box.y) / std::max(1.0f, box.height)};
    // Covered text is left out of the later collision checks as well.
    if (hiddenAt(order, *e.object, centre)) continue;
    const std::string what = "text \"" + e.name + "\" " + quoted(text->text);
    if (!laid.fits)
      out.push_back(what + " does not fit its " + whole(box.width) + "x" + whole(box.height) + " box");
    else if (laid.pixelSize < text->fontSize && laid.pixelSize < kMinReadable)
      out.push_back(what + " shrinks to " + std::to_string(laid.pixelSize) + ", under " +
                    std::to_string(kMinReadable));
    if (!onScreen(ink, screen)) out.push_back(what + " leaves the screen");
    // Kept even after a problem was reported, so its collisions are found too. The pointer stays
    // valid because `elements` is not changed after this.
    shown.push_back({&e, ink});
  }
  for (size_t i = 0; i < shown.size(); ++i) {
    for (size_t j = i + 1; j < shown.size(); ++j)
      if (intersects(shown[i].ink, shown[j].ink) &&
          !related(shown[i].element->object, shown[j].element->object))
        out.push_back("text \"" + shown[i].element->name + "\" runs into text \"" + shown[j].element->name +
                      "\"");
    // Text is compared with pressable elements separately, over the full list. A label inside its
    // own button, or text on the button's own object, is related and so not reported.
    for (const LayoutElement& e : elements)
      if (e.pressable && intersects(shown[i].ink, e.rect) && !related(shown[i].element->object, e.object))
        out.push_back("text \"" + shown[i].element->name + "\" runs into " + describe(e));
  }
  return out;
}

}  // namespace eng
