// [system][player] The real level scene with the pupil rig: a goal point placed in an
// open part of the lab, the pupil steered there only with the on-screen joystick (by
// where the goal's marker appears to the main camera), and the level ends in the
// success box.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "director/AssetsRoot.h"
#include "director/QuestManager.h"
#include "director/SceneNames.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "player/PlayerInputControllerC.h"
#include "scenes/Registry.h"
#include "scenes/level/LevelBuild.h"
#include "scenes/level/LevelScene.h"
#include "scenes/level/PlaceData.h"
#include "scenes/level/player/PupilRig.h"
#include "scenes/level/player/PupilWorld.h"
#include "tests/support/Clicks.h"

namespace {

using scenes::level::PlaceData;

// The chemistry practical: play starts with the controls on and the quest row's
// target is "Success".
constexpr int kLevel = 4;
const eng::Vec3 kGoal =
    PlaceData::load(game::AssetsRoot::dataFile(PlaceData::kFileName)).origin("Lab") + eng::Vec3{-4, 1, -1};

class PlayerGoal : public ::testing::Test {
 protected:
  PlayerGoal() {
    engine.service<eng::UiSystem>();
    scenes::registerGameScenes(engine);
    engine.scenes().registerScene(scenes::kLevel, [](eng::Scene& s) { build(s); });
  }

  // The level scene, with the pupil rig added where the level builder has not yet.
  static void build(eng::Scene& s) {
    scenes::level::LevelScene::build(s);
    auto* qm = s.findObjectOfType<game::QuestManager>();
    ASSERT_NE(qm, nullptr);
    eng::GameObject* pupil = qm->selectedPlayer();
    if (pupil && !pupil->getComponent<game::PlayerInputControllerC>()) {
      scenes::level::LevelBuild b(s, qm->gameObject(), *qm);
      scenes::level::PupilRig::build(b);
      scenes::level::PupilWorld::build(b);
    }
    scenes::level::PupilWorld::successPoint(s, "LabGoal", nullptr, kGoal, {2, 2, 2});
  }

  template <class F>
  bool runUntil(F done, double limit) {
    for (double t = 0; t < limit; t += 1.0 / 60) {
      if (done()) return true;
      engine.frame(1.0 / 60);
    }
    return done();
  }
  bool visible(const std::string& name) {
    for (eng::GameObject* o : engine.scene().allObjects())
      if (o->name() == name && eng::UiSystem::isVisible(*o)) return true;
    return false;
  }
  bool click(const std::string& name) { return qtest::clickButton(engine, name); }
  // One push of the joystick toward where the goal's marker is on screen.
  void steer() {
    eng::Camera* cam = eng::Camera::main(engine.scene());
    eng::GameObject* marker = engine.scene().find("LabGoalMarker");
    if (!cam || !marker) return;
    const eng::Vec3 s = cam->worldToScreenPoint(marker->transform().position());
    const float half = float(engine.screenWidth()) / 2;
    eng::Vec2 push{1, 0};
    if (s.z > 0) {
      const float off = std::clamp((s.x - half) / half, -1.0f, 1.0f);
      push = {std::clamp(off * 2, -1.0f, 1.0f), std::fabs(off) < 0.35f ? 1.0f : 0.3f};
    }
    engine.service<eng::Input>().setJoystick(scenes::level::PupilRig::kJoystick, push, 0.2);
  }

  eng::Engine engine;
};

TEST_F(PlayerGoal, PupilWalksToTheGoalByJoystickAndTheLevelEndsInTheSuccessBox) {
  engine.prefs().setInt("Quest", kLevel);
  ASSERT_TRUE(engine.scenes().loadNow(scenes::kLevel));
  ASSERT_TRUE(runUntil([&] { return visible("infoBoxOk"); }, 20)) << "no info box";
  ASSERT_TRUE(click("infoBoxOk"));
  const int coins = engine.prefs().getInt("TotalScore");
  eng::GameObject* pupil = engine.scene().findObjectOfType<game::QuestManager>()->selectedPlayer();
  ASSERT_NE(pupil, nullptr);
  ASSERT_GT(eng::distance(pupil->transform().position(), kGoal), 4.0f) << "starts away from the goal";
  bool arrived = false;
  int frames = 0;
  for (int frame = 0; frame < 60 * 20 && !arrived; ++frame) {
    if (frame % 6 == 0) steer();
    engine.frame(1.0 / 60);
    arrived = engine.log().contains("succcess");
    ++frames;
  }
  EXPECT_GT(frames, 30) << "it had to walk there";
  ASSERT_TRUE(arrived) << "the pupil never reached the goal";
  ASSERT_TRUE(runUntil([&] { return visible("hideSuccessStartNext"); }, 8)) << "no success box";
  EXPECT_EQ(engine.prefs().getInt("TotalScore"), coins + 100);
  EXPECT_EQ(engine.log().count("succcess"), 1u);
}

}  // namespace
