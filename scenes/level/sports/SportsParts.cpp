/*
 * Builds and adjusts scene objects for the sports games without keeping any state. The builders
 * return the object they made and hidden() returns the one it was given, so calls nest:
 * hidden(trigger(...)) gives a volume that starts switched off. The text and facing helpers accept
 * null, so the result of a failed lookup can be passed straight in.
 */
#include "scenes/level/sports/SportsParts.h"

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/TouchControl.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "scenes/level/LevelBuild.h"
#include "scenes/level/UiKit.h"
#include "scenes/level/sports/BarMarker.h"

namespace scenes::level {

eng::GameObject* SportsParts::trigger(LevelBuild& b, const std::string& name, eng::GameObject* parent,
                                      eng::Vec3 at, eng::Vec3 size, const std::string& tag) {
  eng::GameObject* o = b.group(name, parent, at);
  auto* box = o->addComponent<eng::BoxCollider>();
  box->size = size;
  // A trigger reports overlaps without blocking, so swimmers and balls pass through it.
  box->isTrigger = true;
  o->setTag(tag);
  return o;
}

eng::GameObject* SportsParts::hidden(eng::GameObject* o) {
  o->setActive(false);
  return o;
}

eng::GameObject* SportsParts::holdButton(eng::GameObject* parent, const std::string& name,
                                         const std::string& input, eng::Vec2 anchor, eng::Vec2 at,
                                         eng::Vec2 size, const std::string& label) {
  eng::GameObject* o = parent->scene().create(name, parent);
  o->addComponent<eng::RectTransform>()->place(anchor, at, size);
  o->addComponent<eng::TouchControl>(eng::TouchControlKind::Button, input, -1, label);
  return o;
}

eng::GameObject* SportsParts::powerBar(eng::GameObject* parent, const std::string& name, eng::Vec2 anchor,
                                       eng::Vec2 at, float bandMin, float bandMax) {
  constexpr eng::Vec2 kSize{70, 300};
  eng::GameObject* bar = UiKit::panel(parent, name, anchor, at, kSize, {0.15f, 0.15f, 0.15f, 0.8f});
  auto* scroll = bar->addComponent<eng::Scrollbar>();
  scroll->direction = eng::UiDirection::BottomToTop;
  scroll->interactable = false;  // only the game moves it
  scroll->setSize(0.05f);
  eng::GameObject* band = UiKit::panel(bar, "GreenBand", Anchor::Center, {}, {}, {0.2f, 0.85f, 0.3f, 0.9f});
  auto* rt = band->getComponent<eng::RectTransform>();
  // The bar fills upwards but anchors count down from the top, hence the flip: a band of 0.5 to
  // 0.8 gets anchors 0.2 to 0.5.
  rt->anchorMin = {0, 1 - bandMax};
  rt->anchorMax = {1, 1 - bandMin};
  // Wider than the bar and dark-edged, so it reads over the green band too.
  eng::GameObject* edge =
      UiKit::panel(bar, "BarMarker", Anchor::Bottom, {}, {kSize.x + 28, 18}, {0.1f, 0.1f, 0.1f, 1});
  UiKit::panel(edge, "BarMarkerFace", Anchor::Center, {}, {kSize.x + 20, 10}, {1, 1, 1, 1});
  edge->getComponent<eng::RectTransform>()->sizeDelta = {28, 18};
  // Centred, so the marker's position refers to its middle and not to an edge.
  edge->getComponent<eng::RectTransform>()->pivot = {0.5f, 0.5f};
  edge->addComponent<BarMarker>()->bar = scroll->ref<eng::Scrollbar>();
  // Neither piece of the marker may catch touches meant for what lies behind it.
  for (eng::GameObject* o : {edge, edge->findChild("BarMarkerFace")})
    o->getComponent<eng::Image>()->raycastTarget = false;
  return bar;
}

// Gives an empty reference when the object is null or has no text. Inactive children are searched
// too, since counters are often hidden by the time they are wired.
eng::Ref<eng::Text> SportsParts::textOf(eng::GameObject* o) {
  if (!o) return {};
  eng::Text* t = o->getComponentInChildren<eng::Text>(true);
  return t ? t->ref<eng::Text>() : eng::Ref<eng::Text>();
}

void SportsParts::face(eng::GameObject* o, eng::Vec3 direction) {
  if (o) o->transform().setRotation(eng::Quat::lookRotation(direction));
}

}  // namespace scenes::level
