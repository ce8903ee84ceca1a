#pragma once
// A headless engine with the input service, stepped in frames of 0.1 s so times in
// the cases read plainly.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"

namespace eng::test {

struct InputFixture : ::testing::Test {
  static constexpr double kDt = 0.1;
  Engine engine;
  Input& input = engine.service<Input>();

  void frame() { engine.frame(kDt); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
};

}  // namespace eng::test
