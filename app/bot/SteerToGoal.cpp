/*
 * Steers by what the main camera sees. When winning is the goal and the joystick is shown, act
 * takes the best place from visibleGoal, converts it with stickFor and pushes the stick for kPush
 * seconds. The choice is made anew on each call, so the target can change as the view turns.
 */
#include "app/bot/SteerToGoal.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/ExactComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/TouchControl.h"
#include "engine/ui/UiRegistry.h"

namespace app::bot {

namespace {

bool isGoalName(const std::string& name) {
  const std::string marker = "Marker";
  // The name must be longer than the suffix, so a bare "Marker" doesn't count.
  const bool endsInMarker =
      name.size() > marker.size() && name.compare(name.size() - marker.size(), marker.size(), marker) == 0;
  return endsInMarker || name == "Meat(Clone)";
}

}  // namespace

eng::Vec2 SteerToGoal::stickFor(eng::Vec3 screen, float width) {
  if (screen.z <= 0) return {1, 0};  // behind: turn on the spot until it comes into view
  const float half = width / 2;
  const float off = std::clamp((screen.x - half) / half, -1.0f, 1.0f);
  const float turn = std::clamp(off * 2, -1.0f, 1.0f);
  // On a screen 1000 wide, x 650 gives off 0.3, turn 0.6 and full walk; x 800 gives off 0.6, full
  // turn and walk 0.3, so sharp turns are made slowly.
  const float walk = std::fabs(off) < 0.35f ? 1.0f : 0.3f;
  return {turn, walk};
}

bool SteerToGoal::joystickOnScreen() const {
  // On-screen controls are UI objects, so the UI registry knows them by name.
  const eng::Scene& scene = engine_.scene();
  for (eng::GameObject* o : engine_.service<eng::UiRegistry>().objectsNamed(scene, kJoystick))
    if (auto* control = eng::exactComponent<eng::TouchControl>(*o); control && control->shown()) return true;
  return false;
}

std::optional<eng::Vec3> SteerToGoal::visibleGoal() const {
  eng::Scene& scene = engine_.scene();
  eng::Camera* cam = eng::Camera::main(scene);
  if (!cam) return std::nullopt;
  std::optional<eng::Vec3> best;
  const float centre = float(engine_.screenWidth()) / 2;
  for (eng::GameObject* o : scene.allObjects()) {
    if (!o->activeInHierarchy() || !isGoalName(o->name())) continue;
    const eng::Vec3 s = cam->worldToScreenPoint(o->transform().position());
    // Places behind the camera score worst but still count, so with nothing ahead one is returned
    // and stickFor turns the pupil round.
    const auto score = [&](eng::Vec3 p) { return p.z <= 0 ? 1e9f : std::fabs(p.x - centre); };
    if (!best || score(s) < score(*best)) best = s;
  }
  return best;
}

bool SteerToGoal::act(const BotView& /*view*/, VirtualPlayer& hands, Goal goal) {
  if (goal != Goal::Win || !joystickOnScreen()) return false;
  const std::optional<eng::Vec3> seen = visibleGoal();
  if (!seen) return false;
  hands.joystick(kJoystick, stickFor(*seen, float(engine_.screenWidth())), kPush);
  return true;
}

}  // namespace app::bot
