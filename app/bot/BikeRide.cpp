#include "app/bot/BikeRide.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/ExactComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/TouchControl.h"
#include "engine/ui/UiRegistry.h"
#include "vehicles/BikeKit.h"

namespace app::bot {

int BikeRide::steerFor(float x, float width) {
  const float half = width / 2;
  const float off = (x - half) / half;
  if (std::fabs(off) < kDeadZone) return 0;
  return off > 0 ? 1 : -1;
}

bool BikeRide::controlsShown() const {
  // On-screen controls are UI objects, so the UI registry knows them by name.
  const eng::Scene& scene = engine_.scene();
  for (eng::GameObject* o : engine_.service<eng::UiRegistry>().objectsNamed(scene, "BikePedalButton"))
    if (auto* c = eng::exactComponent<eng::TouchControl>(*o); c && c->shown()) return true;
  return false;
}

std::optional<eng::Vec2> BikeRide::aimPoint() const {
  eng::Camera* cam = eng::Camera::main(engine_.scene());
  if (!cam) return std::nullopt;
  std::optional<eng::Vec3> best;
  for (eng::GameObject* o : engine_.scene().allObjects()) {
    if (o->name() != kAim || !o->activeInHierarchy()) continue;
    const eng::Vec3 p = cam->worldToScreenPoint(o->transform().position());
    if (p.z < kLookAhead) continue;  // behind or too close to steer by
    if (!best || p.z < best->z) best = p;
  }
  if (best) return eng::Vec2{best->x, best->y};
  return sight_.onScreen(kFinish);
}

bool BikeRide::act(const BotView& /*view*/, VirtualPlayer& hands, Goal goal) {
  if (goal != Goal::Win || !controlsShown()) return false;
  using game::BikeKit;
  if (sight_.shown("BikeCrashHint")) {
    hands.holdButton(BikeKit::kRestart, 0.1);
    return true;
  }
  hands.holdButton(BikeKit::kPedal, kHold + 0.1);
  if (auto seen = aimPoint()) {
    const float width = float(engine_.screenWidth());
    const int steer = steerFor(seen->x, width);
    // Short taps, longer the further off the finish is: a hard turn at speed tips the bike.
    const float off = std::fabs(seen->x - width / 2) / (width / 2);
    if (steer != 0)
      hands.holdButton(steer > 0 ? BikeKit::kRight : BikeKit::kLeft, std::clamp(off * 1.0, 0.05, 0.25));
  }
  return true;
}

}  // namespace app::bot
