// [system][sports] Ball throwing seen through the level's camera once the teacher has
// explained it: the pupil, the ball and the basket are all in front of the camera and
// on the screen, so the level can be played by eye.

#include <gtest/gtest.h>

#include <string>

#include "director/QuestManager.h"
#include "director/SceneNames.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiSystem.h"
#include "scenes/Registry.h"

namespace {

TEST(ThrowingView, PupilBallAndBasketAreOnScreenWhenThrowingStarts) {
  eng::Engine engine;
  engine.service<eng::UiSystem>();
  scenes::registerGameScenes(engine);
  engine.prefs().setInt("Quest", 9);
  ASSERT_TRUE(engine.scenes().loadNow(scenes::kLevel));
  engine.runSeconds(1);
  auto* qm = engine.scene().findObjectOfType<game::QuestManager>();
  ASSERT_NE(qm, nullptr);
  qm->Startok();
  engine.runSeconds(10);  // the teacher's words, the fade and the set-up
  eng::Camera* cam = eng::Camera::main(engine.scene());
  ASSERT_NE(cam, nullptr);
  eng::GameObject* pupil = qm->selectedPlayer();
  ASSERT_NE(pupil, nullptr);
  for (eng::GameObject* o : {pupil, engine.scene().find("Ball"), engine.scene().find("Basket")}) {
    ASSERT_NE(o, nullptr);
    const eng::Vec3 p = cam->worldToScreenPoint(o->transform().position());
    EXPECT_GT(p.z, 0) << o->name() << " is behind the camera";
    EXPECT_TRUE(p.x >= 0 && p.x < float(engine.screenWidth()) && p.y >= 0 &&
                p.y < float(engine.screenHeight()))
        << o->name() << " is off the screen at " << p.x << ", " << p.y;
  }
}

}  // namespace
