// [ui] Input and the UI system leave the engine's frame hooks when their service goes,
// so the next frame never calls into a service that no longer exists.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

using namespace eng;

TEST(FrameHooks, InputLeavesWhenReplaced) {
  Engine engine;
  const FrameHook* old = &engine.service<Input>();
  ASSERT_TRUE(engine.hasHook(old));
  engine.setService(std::make_unique<Input>(engine));
  EXPECT_FALSE(engine.hasHook(old));
  EXPECT_TRUE(engine.hasHook(&engine.service<Input>()));
  engine.runFrames(2);
}

TEST(FrameHooks, UiSystemLeavesWhenReplaced) {
  Engine engine;
  const FrameHook* old = &engine.service<UiSystem>();
  ASSERT_TRUE(engine.hasHook(old));
  engine.setService(std::make_unique<UiSystem>(engine));
  EXPECT_FALSE(engine.hasHook(old));
  EXPECT_TRUE(engine.hasHook(&engine.service<UiSystem>()));
  engine.runFrames(2);
}
