/*
 * Turns mouse and touch input into press, drag and release calls on UI controls. At the start of
 * each frame the mouse is routed first, then the touches. A press looks up the control under the
 * pointer and remembers it in held_, and later events of that pointer go to the same control
 * wherever it moves. The static queries answer from the registry's view or pass the question on.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDump.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiRegistry.h"

namespace eng {

UiSystem::UiSystem(Engine& engine) : engine_(engine), input_(engine.service<Input>()) {
  // The hook is what gets beginFrame() called; the destructor must take it off, or the engine
  // would keep a pointer to a dead object.
  engine_.addHook(this, kHookPriority);
}

UiSystem::~UiSystem() { engine_.removeHook(this); }

Selectable* UiSystem::clickAt(Vec2 screen) {
  Selectable* s = UiQuery::selectableAt(engine_.scene(), screen);
  if (!s) return nullptr;
  // The same four calls as a real press and release, made at once and without touching held_, so
  // pointers already down are undisturbed.
  s->beginPress();
  s->pointerPress(screen);
  s->endPress();
  s->pointerRelease(screen, true);
  return s;
}

bool UiSystem::pointerOverUi(Vec2 screen) const {
  return UiQuery::raycast(engine_.scene(), screen) != nullptr;
}

Button* UiSystem::findButton(const Scene& scene, std::string_view name) {
  UiRegistry* ui = scene.engine().findService<UiRegistry>();
  // Without a registry no element has joined, so null is the right answer.
  return ui ? ui->view(scene).button(name) : nullptr;
}

Vec2 UiSystem::screenCenter(const RectTransform& rt) { return rt.screenRect().center(); }

bool UiSystem::isVisible(const GameObject& obj) { return UiQuery::isVisible(obj); }

std::vector<std::string> UiSystem::dump(const Scene& scene) { return UiDump::lines(scene); }

std::vector<Text*> UiSystem::visibleTexts(const Scene& scene) {
  UiRegistry* ui = scene.engine().findService<UiRegistry>();
  // The list is returned by value, so it keeps its contents when a later query rebuilds the view.
  return ui ? ui->view(scene).texts : std::vector<Text*>{};
}

std::vector<Button*> UiSystem::visibleButtons(const Scene& scene) {
  UiRegistry* ui = scene.engine().findService<UiRegistry>();
  return ui ? ui->view(scene).buttons : std::vector<Button*>{};
}

void UiSystem::beginFrame() {
  routeMouse();
  routeTouches();
}

void UiSystem::routeMouse() {
  // The flag keeps the mouse apart from a finger whose id is also 0; both can hold a control at
  // once.
  const PointerKey key{true, 0};
  Vec2 at = input_.mousePosition();
  if (input_.getMouseButtonDown(0))
    press(key, at);
  else if (input_.getMouseButtonUp(0))
    release(key, at);
  else if (input_.getMouseButton(0) && !(input_.mouseDelta() == Vec2{}))
    drag(key, at);
}

void UiSystem::routeTouches() {
  const std::vector<Touch> touches = input_.touches();
  for (const Touch& t : touches) {
    const PointerKey key{false, t.fingerId};
    switch (t.phase) {
      case TouchPhase::Began: press(key, t.position); break;
      case TouchPhase::Moved: drag(key, t.position); break;
      case TouchPhase::Ended: release(key, t.position); break;
      case TouchPhase::Canceled: cancel(key); break;
      case TouchPhase::Stationary: break;
    }
  }
}

void UiSystem::press(PointerKey key, Vec2 screen) {
  // A pointer that presses again without having been released first ends its old press, so that
  // control gets its endPress().
  cancel(key);
  Selectable* s = UiQuery::selectableAt(engine_.scene(), screen);
  if (!s) return;
  // Held as a reference rather than a raw pointer, because the control may be gone before the
  // pointer lifts; later steps test it for null.
  held_[key] = s->ref<Selectable>();
  s->beginPress();
  s->pointerPress(screen);
}

void UiSystem::drag(PointerKey key, Vec2 screen) {
  auto it = held_.find(key);
  if (it == held_.end()) return;
  if (Selectable* s = it->second.get()) s->pointerDrag(screen);
}

void UiSystem::release(PointerKey key, Vec2 screen) {
  auto it = held_.find(key);
  if (it == held_.end()) return;
  Selectable* s = it->second.get();
  // Forgotten before the callbacks run, so the pointer is already free whatever a handler does.
  held_.erase(it);
  if (!s) return;
  s->endPress();
  // Looked up again at the release point: sliding off, a panel now covering the control, or the
  // control no longer being interactable all give false.
  bool overSelf = UiQuery::selectableAt(engine_.scene(), screen) == s;
  s->pointerRelease(screen, overSelf);
}

void UiSystem::cancel(PointerKey key) {
  auto it = held_.find(key);
  if (it == held_.end()) return;
  // Ends the press without pointerRelease(), so a cancelled touch does not count as a click.
  if (Selectable* s = it->second.get()) s->endPress();
  held_.erase(it);
}

}  // namespace eng
