#include "scenes/level/sports/SportsParts.h"

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/TouchControl.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/level/LevelBuild.h"

namespace scenes::level {

eng::GameObject* SportsParts::trigger(LevelBuild& b, const std::string& name, eng::GameObject* parent,
                                      eng::Vec3 at, eng::Vec3 size, const std::string& tag) {
  eng::GameObject* o = b.group(name, parent, at);
  auto* box = o->addComponent<eng::BoxCollider>();
  box->size = size;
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

eng::Ref<eng::Text> SportsParts::textOf(eng::GameObject* o) {
  if (!o) return {};
  eng::Text* t = o->getComponentInChildren<eng::Text>(true);
  return t ? t->ref<eng::Text>() : eng::Ref<eng::Text>();
}

void SportsParts::face(eng::GameObject* o, eng::Vec3 direction) {
  if (o) o->transform().setRotation(eng::Quat::lookRotation(direction));
}

}  // namespace scenes::level
