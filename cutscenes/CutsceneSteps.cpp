#include "cutscenes/CutsceneSteps.h"

#include "cutscenes/Fadeinout.h"
#include "cutscenes/ObjectMove.h"
#include "engine/anim/Animator.h"

namespace game {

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

eng::Sequence CutsceneSteps::busArrival(BusArrival parts) {
  show(parts.bus, true);
  camera(parts.cameras, 0, true);
  co_await eng::wait(4);
  fade(parts.fade);
  co_await eng::wait(1);
  showAll(parts.kids, true);
  if (parts.bus)
    if (auto* move = parts.bus->getComponent<ObjectMove>()) move->MoveForward = false;
  camera(parts.cameras, 1, true);
  camera(parts.cameras, 0, false);
  co_await eng::wait(4);
  fade(parts.fade);
  co_await eng::wait(1);
  camera(parts.cameras, 1, false);
  show(parts.bus, false);
  showAll(parts.kids, false);
}

}  // namespace game
