/*
 * Switches optional scene objects on and off, and strings those switches into the timed bus
 * arrival.
 */
#include "cutscenes/CutsceneSteps.h"

#include "cutscenes/Fadeinout.h"
#include "cutscenes/ObjectMove.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"

namespace game {

eng::Sequence CutsceneSteps::waitFor(double seconds) { co_await eng::wait(seconds); }

void CutsceneSteps::show(const ObjectRef& obj, bool on) {
  if (obj) obj->setActive(on);
}

void CutsceneSteps::showAll(const ObjectList& objs, bool on) {
  for (const ObjectRef& o : objs) show(o, on);
}

void CutsceneSteps::camera(const ObjectList& cameras, size_t index, bool on) {
  if (index < cameras.size()) show(cameras[index], on);
}

void CutsceneSteps::fade(const eng::Ref<Fadeinout>& f) {
  if (f) f->Enter();
}

void CutsceneSteps::setBoolAll(const AnimatorList& animators, const char* name, bool value) {
  for (const auto& a : animators)
    if (a) a->setBool(name, value);
}

namespace {
// The scheduler's tolerance, so a hold ends in the frame a wait would.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

// The clock and the flag are used across frames without being copied, so both must outlive the
// sequence. A flag that is already set ends it without waiting a frame.
eng::Sequence CutsceneSteps::hold(const eng::Time& time, double seconds, const bool* cut) {
  const double until = time.time() + seconds;
  while (!(cut && *cut) && time.time() + kTimeEpsilon < until) co_await eng::nextFrame();
}

eng::Sequence CutsceneSteps::busArrival(BusArrival parts) {
  // Both are needed: with only one of them the arrival falls back to plain waits and cannot be
  // cut.
  const bool cuttable = parts.time && parts.cut;
  auto pause = [&](double s) { return cuttable ? hold(*parts.time, s, parts.cut) : waitFor(s); };
  auto fadeOut = [&] {
    if (!(cuttable && *parts.cut)) fade(parts.fade);
  };
  show(parts.bus, true);
  camera(parts.cameras, 0, true);
  co_await pause(4);
  fadeOut();
  co_await pause(1);
  showAll(parts.kids, true);
  if (parts.bus)
    if (auto* move = parts.bus->getComponent<ObjectMove>()) move->MoveForward = false;
  // Camera 1 goes on before camera 0 goes off, so the two never leave a gap between them.
  camera(parts.cameras, 1, true);
  camera(parts.cameras, 0, false);
  co_await pause(4);
  fadeOut();
  co_await pause(1);
  // A cut shortens only the waits. The steps still run in order, so the bus and kids end up hidden
  // either way.
  camera(parts.cameras, 1, false);
  show(parts.bus, false);
  showAll(parts.kids, false);
}

}  // namespace game
