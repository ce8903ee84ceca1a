// [platform] The application: quit, orientation, the user data directory.
#include <gtest/gtest.h>

#include <filesystem>

#include "ScratchDir.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"

using namespace eng;
using namespace testing_platform;

namespace {

// Checks how the application service ends a run, keeps the orientation and chooses the folder for
// user data. Each test that needs an engine makes its own. The folder tests point the environment
// or the service at a scratch directory before asking for the path, because asking is what creates
// the folder.
TEST(Application, QuitEndsTheRunAfterTheFrame) {
  Engine engine;
  engine.service<Application>().quit();
  EXPECT_TRUE(engine.quitRequested());
  uint64_t frames = engine.time().frameCount();
  // quit() came before any frame, so not one of these five may run.
  engine.runFrames(5);
  EXPECT_EQ(engine.time().frameCount(), frames);
}

TEST(Application, OrientationIsLandscapeLeftUntilChanged) {
  Engine engine;
  auto& app = engine.service<Application>();
  EXPECT_EQ(app.orientation(), ScreenOrientation::LandscapeLeft);
  app.setOrientation(ScreenOrientation::AutoRotation);
  EXPECT_EQ(app.orientation(), ScreenOrientation::AutoRotation);
}

TEST(Application, UserDataDirectoryFollowsXdgAndIsCreatedOnFirstUse) {
  ScratchDir dir;
  EnvGuard xdg("XDG_DATA_HOME");
  setenv("XDG_DATA_HOME", (dir.path() / "data").c_str(), 1);
  Engine engine;
  auto& app = engine.service<Application>();
  // Must come before the first userDataDir() call, which makes the folder.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "data")) << "nothing made before it is needed";
  EXPECT_EQ(app.userDataDir(), dir.path() / "data" / "quillora");
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "data" / "quillora"));
  EXPECT_EQ(app.persistentPath(), (dir.path() / "data" / "quillora").string());
}

TEST(Application, WithoutXdgTheDirectoryIsUnderHome) {
  ScratchDir dir;
  EnvGuard xdg("XDG_DATA_HOME");
  EnvGuard home("HOME");
  // XDG_DATA_HOME takes precedence over HOME, so it has to be gone for the fallback to be used.
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", dir.path().c_str(), 1);
  EXPECT_EQ(Application::defaultUserDataDir(), dir.path() / ".local" / "share" / "quillora");
}

TEST(Application, DirectoryThatCannotBeMadeIsLoggedOnce) {
  ScratchDir dir;
  std::ofstream(dir.path() / "file") << "x";
  Engine engine;
  auto& app = engine.service<Application>();
  app.setUserDataDir(dir.path() / "file" / "quillora");
  EXPECT_EQ(app.userDataDir(), dir.path() / "file" / "quillora");
  // A second failing attempt, which must not log again; the path is returned even though the
  // folder cannot exist.
  app.userDataDir();
  EXPECT_EQ(engine.log().count("Cannot create the user data directory"), 1u);
}

}  // namespace
