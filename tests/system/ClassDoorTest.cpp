// [system][frontend] The class-selection scene as it is built: after the bus has
// come, two taps on the main door where the player sees it open it and the pupil
// walks in. The pupil's waypoint volumes stand between the camera and the door;
// a tap must not stop on them.

#include <gtest/gtest.h>

#include "cutscenes/WaypointMover.h"
#include "director/SceneNames.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "scenes/Registry.h"

namespace {

TEST(ClassDoor, TwoTapsWhereTheDoorIsSeenOpenItAndThePupilWalksIn) {
  eng::Engine engine;
  engine.service<eng::UiSystem>();
  scenes::registerGameScenes(engine);
  engine.prefs().setInt("Tutorial", 1);  // the arrival with the door is played
  ASSERT_TRUE(engine.scenes().loadNow(scenes::kClassSelection));
  engine.runSeconds(12, 1.0 / 60);  // the bus has come and gone

  eng::GameObject* door = engine.scene().find("MainDoor");
  eng::Camera* cam = eng::Camera::main(engine.scene());
  ASSERT_TRUE(door && cam);
  const eng::Vec3 at = cam->worldToScreenPoint(door->transform().position());
  auto& input = engine.service<eng::Input>();
  for (int finger = 0; finger < 2; ++finger) {
    input.pointerDown(finger, {at.x, at.y});
    input.pointerUp(finger, {at.x, at.y});
    engine.runFrames(3, 1.0 / 60);
  }
  EXPECT_TRUE(engine.log().contains("ok")) << "the door did not open";
  eng::GameObject* hero = engine.scene().find("Hero");
  ASSERT_NE(hero, nullptr);
  EXPECT_TRUE(hero->getComponent<game::WaypointMover>()->moving);
}

}  // namespace
