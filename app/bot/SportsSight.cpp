/*
 * Turns scene objects into screen measurements for the sports strategies. The UI queries go
 * through visibleUi, which skips hidden objects of the same name, while onScreen searches the
 * whole scene and projects through the main camera. Nothing is cached, so each answer reflects the
 * current scene.
 */
#include "app/bot/SportsSight.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiRegistry.h"
#include "engine/ui/UiSystem.h"

namespace app::bot {

namespace {

// The first visible UI object of that name, in creation order.
eng::GameObject* visibleUi(const eng::Scene& scene, const std::string& name) {
  for (eng::GameObject* o : scene.engine().service<eng::UiRegistry>().objectsNamed(scene, name))
    if (eng::UiSystem::isVisible(*o)) return o;
  return nullptr;
}

}  // namespace

// Needs both the Scrollbar and the band child; without either there is no bar.
std::optional<SportsSight::Bar> SportsSight::bar(const std::string& name) const {
  eng::GameObject* o = visibleUi(engine_.scene(), name);
  eng::GameObject* band = o ? o->findChild("GreenBand") : nullptr;
  auto* scroll = o ? o->getComponent<eng::Scrollbar>() : nullptr;
  if (!band || !scroll) return std::nullopt;
  const eng::Rect track = eng::RectTransform::screenRectOf(*o);
  const eng::Rect green = eng::RectTransform::screenRectOf(*band);
  // A track with no height would make the divisions below meaningless.
  if (track.height <= 0) return std::nullopt;
  // Screen y grows downward; the bar fills upward.
  const float bottom = track.y + track.height;
  Bar out;
  out.value = scroll->value();
  // A track at y 100, 200 high, has its bottom at 300; a band at y 140, 40 high, then spans 0.6 to
  // 0.8.
  out.bandMin = (bottom - (green.y + green.height)) / track.height;
  out.bandMax = (bottom - green.y) / track.height;
  return out;
}

float SportsSight::shownHeight(const std::string& name) const {
  eng::GameObject* o = visibleUi(engine_.scene(), name);
  return o ? eng::RectTransform::screenRectOf(*o).height : 0;
}

bool SportsSight::shown(const std::string& name) const { return visibleUi(engine_.scene(), name) != nullptr; }

std::optional<eng::Vec2> SportsSight::onScreen(const std::string& objectName) const {
  const eng::Scene& scene = engine_.scene();
  eng::Camera* cam = eng::Camera::main(scene);
  if (!cam) return std::nullopt;
  for (eng::GameObject* o : scene.allObjects()) {
    if (o->name() != objectName || !o->activeInHierarchy()) continue;
    const eng::Vec3 p = cam->worldToScreenPoint(o->transform().position());
    // The first active match decides: if it is behind the camera, later ones of that name aren't
    // tried.
    if (p.z <= 0) return std::nullopt;
    return eng::Vec2{p.x, p.y};
  }
  return std::nullopt;
}

}  // namespace app::bot
