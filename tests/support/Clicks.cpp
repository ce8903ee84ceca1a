/*
 * Finds a button by name, clicks its centre through the engine's input and reports whether its
 * handlers ran.
 */
#include "tests/support/Clicks.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace qtest {

bool clickButton(eng::Engine& engine, std::string_view name) {
  eng::Button* b = eng::UiSystem::findButton(engine.scene(), name);
  if (!b) return false;
  const eng::Vec2 at = eng::UiSystem::screenCenter(*b->gameObject().getComponent<eng::RectTransform>());
  // The listener stays on the button after this function returns, so it shares ownership of the
  // counter instead of pointing at a local.
  auto clicks = std::make_shared<int>(0);
  b->onClick.addListener([clicks] { ++*clicks; });
  auto& input = engine.service<eng::Input>();
  input.pointerDown(0, at, eng::PointerKind::Mouse);
  engine.frame(1.0 / 60);
  input.pointerUp(0, at, eng::PointerKind::Mouse);
  engine.frame(1.0 / 60);
  return *clicks > 0;
}

}  // namespace qtest
