/*
 * Builds UI objects in code and gives them the skin's look. The text and button builders rest on
 * RectTransform placement plus a skin lookup through the object's engine, and button is put
 * together from panel, text and styleButton. Colours depend on the hierarchy: a text looks upward
 * for the box behind it, so its parent has to carry its image before the text is made. A button's
 * caption is found again by the child name "Text", which styleButton and iconOn both rely on. The
 * overloads taking a Place only unpack it and forward.
 */
#include "scenes/level/UiKit.h"

#include <algorithm>

#include "director/UiStrings.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Skin.h"
#include "engine/ui/Text.h"

namespace scenes::level {

eng::GameObject* UiKit::canvas(eng::Scene& scene, const std::string& name, int sortingOrder) {
  eng::GameObject* obj = scene.create(name);
  obj->addComponent<eng::Canvas>()->sortingOrder = sortingOrder;
  obj->addComponent<eng::RectTransform>()->stretch();
  return obj;
}

eng::GameObject* UiKit::panel(eng::GameObject* parent, const std::string& name, eng::Vec2 anchor,
                              eng::Vec2 position, eng::Vec2 size, eng::Color color) {
  eng::GameObject* obj = parent->scene().create(name, parent);
  auto* rt = obj->addComponent<eng::RectTransform>();
  // Only a size of exactly zero on both axes means full screen; anchor and position are then
  // ignored.
  const bool fullScreen = size == eng::Vec2{};
  if (fullScreen)
    rt->stretch();
  else
    rt->place(anchor, position, size);
  auto* img = obj->addComponent<eng::Image>("", color);
  // A sized panel with alpha 0 skips this and stays invisible, which makes it usable as a plain
  // container.
  if (!fullScreen && color.a > 0) {
    // Boxes are solid: nothing of the scene shows through a text's background.
    // A see-through colour becomes what it would show over the skin's panel colour.
    const eng::PanelStyle& style = skin(obj).panel("dialog");
    img->color = eng::blendOver(color, style.face);
    img->color.a = 1;
    img->sprite = style.sprite;
    // The border may take at most half the shorter side, or opposite corners would overlap: a
    // 36x36 box gets 18 at most.
    img->slice(std::min(style.borderSize, std::min(size.x, size.y) / 2));
  }
  return obj;
}

eng::GameObject* UiKit::text(eng::GameObject* parent, const std::string& name, const std::string& content,
                             eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size, int fontSize) {
  eng::GameObject* obj = parent->scene().create(name, parent);
  obj->addComponent<eng::RectTransform>()->place(anchor, position, size);
  auto* t = obj->addComponent<eng::Text>(content);
  t->fontSize = fontSize;
  t->bold = fontSize >= 34;  // titles and big numbers
  const eng::Skin& look = skin(obj);
  eng::Color back;
  // The search starts at obj itself, which has no image yet, so the first box it can meet is the
  // parent's.
  if (backgroundOf(obj, back)) {
    t->color = readableOn(look, back);
  } else {
    t->color = look.color("white");
    t->outlineColor = look.color("ink");
    t->outlineWidth = 2;
  }
  return obj;
}

eng::GameObject* UiKit::button(eng::GameObject* parent, const std::string& name, const std::string& label,
                               eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size,
                               std::function<void()> onClick, const std::string& style) {
  // Enlarged before panel sees it, so a zero size becomes 88x88 instead of a full-screen button,
  // and {100, 60} becomes 100x88.
  size = {std::max(size.x, kMinTouch), std::max(size.y, kMinTouch)};
  // This yellow is only a starting colour; styleButton replaces it with the style's face at the
  // end.
  eng::GameObject* obj = panel(parent, name, anchor, position, size, {0.95f, 0.8f, 0.2f, 1});
  auto* b = obj->addComponent<eng::Button>();
  if (onClick) b->onClick.addListener(std::move(onClick));
  eng::GameObject* caption = text(obj, "Text", label, Anchor::Center, {0, 0}, size, 26);
  // The caption keeps clear of the rounded rim.
  caption->getComponent<eng::RectTransform>()->stretch();
  // Set after stretch, so the size is relative to the button: 8 units are left free on the left
  // and right, 4 above and below.
  caption->getComponent<eng::RectTransform>()->sizeDelta = {-16, -8};
  // Comes last because it needs both the image and the "Text" child to exist.
  styleButton(obj, style);
  return obj;
}

// The image and the caption are handled separately, so an object that has only one of them is
// still styled as far as it goes.
void UiKit::styleButton(eng::GameObject* button, const std::string& style) {
  const eng::ButtonStyle& s = skin(button).button(style);
  if (auto* img = button->getComponent<eng::Image>()) {
    img->sprite = s.sprite;
    img->color = s.face;
    img->slice(s.borderSize);
    img->shadowColor = s.shadow;
    img->shadowOffset = s.shadowOffset;
  }
  if (eng::GameObject* caption = button->findChild("Text"))
    if (auto* t = caption->getComponent<eng::Text>()) {
      t->color = s.text;
      t->fontSize = s.fontSize;
      t->bold = true;
      // Removes the ink outline that text gives a caption when it finds no box behind it.
      t->outlineColor = eng::Color::clear();
    }
}

void UiKit::stylePanel(eng::GameObject* panel, const std::string& style) {
  const eng::PanelStyle& s = skin(panel).panel(style);
  if (auto* img = panel->getComponent<eng::Image>()) {
    img->sprite = s.sprite;
    img->color = s.face;
    img->slice(s.borderSize);
    img->shadowColor = s.shadow;
    img->shadowOffset = s.shadowOffset;
  }
  // Only direct children are recoloured; texts nested deeper, such as the captions of buttons on
  // the panel, keep their own colours.
  for (eng::GameObject* child : panel->children())
    if (auto* t = child->getComponent<eng::Text>()) {
      t->color = s.text;
      t->outlineColor = eng::Color::clear();
    }
}

void UiKit::iconOn(eng::GameObject* button, const std::string& iconName) {
  eng::GameObject* caption = button->findChild("Text");
  auto* t = caption ? caption->getComponent<eng::Text>() : nullptr;
  // Read as the button's real size, so the button must have been placed with a size and not
  // stretched.
  const eng::Vec2 size = button->getComponent<eng::RectTransform>()->sizeDelta;
  // The length is in bytes, and an empty label counts as a symbol too. A 100x88 button then gets a
  // centred icon of 88 * 0.6 = 52.8 units.
  if (!t || t->text.size() <= 2) {
    float side = std::min(size.x, size.y) * 0.6f;
    icon(button, iconName, Anchor::Center, {}, {side, side});
    if (t) t->color.a = 0;
    return;
  }
  // Half the button's height, capped at 52 from a height of 104 on.
  float side = std::min(size.y * 0.5f, 52.0f);
  icon(button, iconName, Anchor::Left, {14, 0}, {side, side});
  auto* rt = caption->getComponent<eng::RectTransform>();
  // The caption gives up the icon's width plus its 14 margin, and moves right by half of that so
  // its right edge stays where it was. For a button 88 high, side is 44: the width shrinks by 74
  // in all and the centre moves 29, leaving 66 units free on the left and 8 on the right.
  rt->sizeDelta = {-16 - (side + 14), -8};
  rt->anchoredPosition = {(side + 14) / 2, 0};
}

eng::GameObject* UiKit::icon(eng::GameObject* parent, const std::string& iconName, eng::Vec2 anchor,
                             eng::Vec2 position, eng::Vec2 size) {
  eng::GameObject* obj = parent->scene().create(iconName, parent);
  obj->addComponent<eng::RectTransform>()->place(anchor, position, size);
  auto* img = obj->addComponent<eng::Image>(skin(parent).icon(iconName));
  // A tap on the icon must reach the button beneath it.
  img->raycastTarget = false;
  return obj;
}

bool UiKit::backgroundOf(const eng::GameObject* obj, eng::Color& out) {
  const eng::Skin& look = skin(obj);
  // Walks from obj to the root, with obj's own image tested first. Images below half opacity are
  // passed over, as what lies behind them still shows. A canvas ends the walk, but only after its
  // own image was tested. On false, out is left untouched.
  for (const eng::GameObject* o = obj; o; o = o->parent()) {
    if (const auto* img = o->getComponent<eng::Image>(); img && img->color.a >= 0.5f) {
      out = look.spriteFace(img->sprite, img->color);
      return true;
    }
    if (o->getComponent<eng::Canvas>()) break;
  }
  return false;
}

eng::Color UiKit::readableOn(const eng::Skin& look, eng::Color background) {
  eng::Color ink = look.color("ink"), white = look.color("white");
  // A tie goes to ink.
  return eng::contrastRatio(ink, background) >= eng::contrastRatio(white, background) ? ink : white;
}

const eng::Skin& UiKit::skin(const eng::GameObject* obj) { return obj->engine().service<eng::Skin>(); }

const std::string& UiKit::say(const eng::GameObject* obj, const std::string& key) {
  return say(obj->scene(), key);
}

const std::string& UiKit::say(eng::Scene& scene, const std::string& key) {
  return scene.engine().service<game::UiStrings>().get(key);
}

std::string UiKit::say(eng::Scene& scene, const std::string& key,
                       const std::map<std::string, std::string>& values) {
  return scene.engine().service<game::UiStrings>().format(key, values);
}

const UiKit::Place& UiKit::layout(const eng::GameObject* inScene, const std::string& screen,
                                  const std::string& element) {
  return inScene->scene().engine().service<UiLayouts>().place(screen, element);
}

eng::GameObject* UiKit::panel(eng::GameObject* parent, const std::string& name, const Place& place,
                              eng::Color color) {
  // A Place with zero size gives a full-screen panel, so a layouts entry that leaves out "size"
  // does as well.
  return panel(parent, name, place.anchor, place.position, place.size, color);
}

eng::GameObject* UiKit::text(eng::GameObject* parent, const std::string& name, const std::string& content,
                             const Place& place, int fontSize) {
  return text(parent, name, content, place.anchor, place.position, place.size, fontSize);
}

eng::GameObject* UiKit::button(eng::GameObject* parent, const std::string& name, const std::string& label,
                               const Place& place, std::function<void()> onClick, const std::string& style) {
  return button(parent, name, label, place.anchor, place.position, place.size, std::move(onClick), style);
}

}  // namespace scenes::level
