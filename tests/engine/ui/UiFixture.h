#pragma once
// A headless 1920x1080 engine (1.5 pixels per reference unit) with the UI service,
// and builders for the few canvases and elements a case needs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace eng::test {

inline EngineConfig screenOf(int w, int h) {
  EngineConfig c;
  c.screenWidth = w;
  c.screenHeight = h;
  return c;
}

struct UiFixture : ::testing::Test {
  Engine engine{screenOf(1920, 1080)};
  UiSystem& ui = engine.service<UiSystem>();
  Input& input = engine.service<Input>();
  Scene& scene = engine.scene();

  GameObject* canvas(const std::string& name, int sortingOrder = 0) {
    GameObject* c = scene.create(name);
    c->addComponent<Canvas>()->sortingOrder = sortingOrder;
    c->addComponent<RectTransform>();
    return c;
  }

  // An element pinned at `anchor` of its parent, with a RectTransform.
  GameObject* element(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size) {
    GameObject* o = scene.create(name, parent);
    o->addComponent<RectTransform>()->place(anchor, pos, size);
    return o;
  }

  // A button that counts its clicks into `clicks` under its own name.
  Button* button(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size) {
    GameObject* o = element(parent, name, anchor, pos, size);
    o->addComponent<Image>();
    Button* b = o->addComponent<Button>();
    b->onClick.addListener([this, name] { clicks.push_back(name); });
    return b;
  }

  Vec2 centreOf(const GameObject* o) const {
    return UiSystem::screenCenter(*o->getComponent<RectTransform>());
  }

  void frames(int n) { engine.runFrames(n); }

  // A finger tap at a screen point, then the two frames that see it down and up.
  void tap(Vec2 screen, int finger = 0) {
    input.pointerDown(finger, screen);
    input.pointerUp(finger, screen);
    frames(2);
  }

  std::vector<std::string> clicks;
};

}  // namespace eng::test
