#include "scenes/level/UiKit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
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
  if (size == eng::Vec2{})
    rt->stretch();
  else
    rt->place(anchor, position, size);
  obj->addComponent<eng::Image>("", color);
  return obj;
}

eng::GameObject* UiKit::text(eng::GameObject* parent, const std::string& name,
                             const std::string& content, eng::Vec2 anchor, eng::Vec2 position,
                             eng::Vec2 size, int fontSize) {
  eng::GameObject* obj = parent->scene().create(name, parent);
  obj->addComponent<eng::RectTransform>()->place(anchor, position, size);
  auto* t = obj->addComponent<eng::Text>(content);
  t->fontSize = fontSize;
  return obj;
}

eng::GameObject* UiKit::button(eng::GameObject* parent, const std::string& name,
                               const std::string& label, eng::Vec2 anchor, eng::Vec2 position,
                               eng::Vec2 size, std::function<void()> onClick) {
  size = {std::max(size.x, kMinTouch), std::max(size.y, kMinTouch)};
  eng::GameObject* obj = panel(parent, name, anchor, position, size, {0.95f, 0.8f, 0.2f, 1});
  auto* b = obj->addComponent<eng::Button>();
  if (onClick) b->onClick.addListener(std::move(onClick));
  eng::GameObject* caption = text(obj, "Text", label, Anchor::Center, {0, 0}, size, 26);
  caption->getComponent<eng::RectTransform>()->stretch();
  return obj;
}

}  // namespace scenes::level
