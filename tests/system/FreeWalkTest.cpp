// [system][walk] The free walk after the last level in the real level scene: the
// game-complete notice, then the pupil in the yard with the walking controls, the
// health bar, the following camera, footprints and the powers, which no level before
// it carries. The school building is walked round, never through.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "director/QuestManager.h"
#include "director/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/kits/CharacterStatus.h"
#include "engine/kits/FollowCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "player/ShootWater.h"
#include "player/TPSCameraC.h"
#include "player/flying.h"
#include "scenes/Registry.h"
#include "scenes/level/FreeWalk.h"
#include "scenes/level/LevelPowers.h"

namespace {

using scenes::level::FreeWalk;

// Plays the state after the last level by storing 27 as the level, loading the level scene and
// running engine time past FreeWalk::kStartAfter. A test calls load() first, because it fills the
// qm and walk pointers through which pupil() and the checks reach the scene. The tests then feed
// stick, pointer and virtual buttons through the engine's Input service, run time forward and read
// the outcome from transforms, components and the log. One test loads earlier levels instead and
// expects the walk to stay off.
class FreeWalkRun : public ::testing::Test {
 protected:
  FreeWalkRun() {
    engine.service<eng::UiSystem>();
    scenes::registerGameScenes(engine);
  }
  // Stores the level before loading, so that the scene starts with it in place. Returns void
  // because a fatal ASSERT leaves its function with a plain return.
  void load(int level) {
    engine.prefs().setInt("Quest", level);
    ASSERT_TRUE(engine.scenes().loadNow(scenes::kLevel));
    qm = engine.scene().findObjectOfType<game::QuestManager>();
    walk = engine.scene().findObjectOfType<FreeWalk>();
    ASSERT_NE(qm, nullptr);
    ASSERT_NE(walk, nullptr);
  }
  eng::GameObject* pupil() { return qm->selectedPlayer(); }
  // A null reference counts as not shown, so EXPECT_FALSE(shown(...)) also passes when the object
  // does not exist.
  bool shown(const eng::Ref<eng::GameObject>& o) { return o && o->activeInHierarchy(); }
  // Counts exact name matches; each comparison adds 0 or 1.
  int count(const std::string& name) {
    int n = 0;
    for (eng::GameObject* o : engine.scene().allObjects()) n += o->name() == name;
    return n;
  }
  // Returns the first object of that name, switched off or not, so a caller can check that a
  // hidden object is inactive; null when there is none.
  eng::GameObject* find(const std::string& name) {
    for (eng::GameObject* o : engine.scene().allObjects())
      if (o->name() == name) return o;
    return nullptr;
  }

  eng::Engine engine;
  // Both pointers belong to the scene loaded last: null before load(), and looked up again by each
  // further load().
  game::QuestManager* qm = nullptr;
  FreeWalk* walk = nullptr;
};

TEST_F(FreeWalkRun, AfterTheLastLevelThePupilWalksTheYardWithTheHealthBarAndFollowingCamera) {
  load(27);
  // One second short of the start; the 1.5 seconds run below then end half a second past it.
  engine.runSeconds(FreeWalk::kStartAfter - 1);
  EXPECT_FALSE(walk->walking()) << "the game-complete notice first";
  EXPECT_TRUE(engine.log().contains("No further quests are added !"));
  engine.runSeconds(1.5);
  ASSERT_TRUE(walk->walking());
  EXPECT_TRUE(shown(qm->Healthbar));
  EXPECT_TRUE(shown(qm->MainCam));
  EXPECT_FALSE(shown(qm->Joystick)) << "the stick placeholder would sit under the real stick";
  EXPECT_TRUE(find(scenes::level::LevelPowers::kButtons)->activeInHierarchy());
  auto* follow = qm->MainCam->getComponent<eng::FollowCamera>();
  EXPECT_EQ(follow->getTarget(), pupil());
  EXPECT_EQ(qm->MainCam->getComponent<game::TPSCameraC>()->target.get(), pupil());
  EXPECT_NE(pupil()->getComponent<game::ShootWater>(), nullptr);

  const eng::Vec3 start = pupil()->transform().position();
  engine.service<eng::Input>().setJoystick("Move_Turn_Joystick1", {0, 1}, 3);
  // Highest of six samples taken half a second apart, so prints that have gone again by the end of
  // the walk still count.
  int mostPrints = 0;
  for (int i = 0; i < 6; ++i) {
    engine.runSeconds(0.5);
    mostPrints = std::max(mostPrints, count("Footprint(Clone)"));
    const float behind = (qm->MainCam->transform().position() - pupil()->transform().position()).length();
    EXPECT_LT(behind, 7) << "the camera keeps up";
  }
  const eng::Vec3 end = pupil()->transform().position();
  // Straight-line distance after 3 seconds of stick, so the pupil has to average more than about
  // 3.3 units a second.
  EXPECT_GT((end - start).length(), 10) << "walked across the yard";
  EXPECT_LT(end.z, -19.5f) << "up to the school's face, not into the building";
  EXPECT_NEAR(end.y, start.y, 1.5f) << "on the ground, not fallen through it";
  EXPECT_GE(mostPrints, 4);
}

TEST_F(FreeWalkRun, APanelClosingDoesNotTakeTheHealthBarAway) {
  load(27);
  engine.runSeconds(FreeWalk::kStartAfter + 0.5);
  qm->ControlsOn();  // what closing the pause window or the info panel does
  engine.runFrames(1);
  EXPECT_TRUE(shown(qm->Healthbar));
}

// No level to fail: a pupil who steps into the yard's pond is back on its bank.
TEST_F(FreeWalkRun, ThePondPutsThePupilBackOnTheBankAndTheWalkGoesOn) {
  load(27);
  engine.runSeconds(FreeWalk::kStartAfter + 0.5);
  ASSERT_TRUE(walk->walking());
  eng::GameObject* pond = find("WaterCollide");
  ASSERT_NE(pond, nullptr);
  const eng::Vec3 middle = pond->transform().position();
  // Only x and z move to the pond, half a unit off its middle; the height stays the one the pupil
  // already stood at.
  pupil()->transform().setPosition({middle.x + 0.5f, pupil()->transform().position().y, middle.z});
  engine.runSeconds(3);
  auto* status = pupil()->getComponent<eng::CharacterStatus>();
  EXPECT_FALSE(status->dead);
  EXPECT_FALSE(qm->death);
  EXPECT_FALSE(shown(qm->gameOver)) << "the walk failed";
  EXPECT_TRUE(walk->walking());
  const eng::Vec3 at = pupil()->transform().position();
  const eng::Vec3 size = pond->getComponent<eng::BoxCollider>()->size;
  // Being clear of the box on one axis is enough. With a size of 8 by 6, for example, the pupil is
  // out when more than 4 from the middle in x or more than 3 in z.
  EXPECT_TRUE(std::abs(at.x - middle.x) > size.x / 2 || std::abs(at.z - middle.z) > size.z / 2)
      << "still in the pond at " << at.x << ", " << at.z;
}

TEST_F(FreeWalkRun, DraggingToLookLocksTheCursorForTheDragOnly) {
  load(27);
  engine.runSeconds(FreeWalk::kStartAfter + 0.5);
  eng::Input& in = engine.service<eng::Input>();
  const float yaw = pupil()->transform().eulerAngles().y;
  // The mouse is brought to the press point first, so the drag to come is exactly the 60 pixels
  // from 640 to 700, all of them sideways.
  in.pointerMove(0, {640, 300}, eng::PointerKind::Mouse);
  engine.runFrames(1);
  in.pointerDown(0, {640, 300}, eng::PointerKind::Mouse);
  engine.runFrames(1);
  EXPECT_FALSE(in.cursorLocked()) << "a click is not a look";
  in.pointerMove(0, {700, 300}, eng::PointerKind::Mouse);
  engine.runFrames(2);  // the look object starts on the frame after the move
  EXPECT_TRUE(in.cursorLocked());
  EXPECT_NE(pupil()->transform().eulerAngles().y, yaw) << "the drag turned the pupil";
  in.pointerUp(0, {700, 300}, eng::PointerKind::Mouse);
  engine.runFrames(2);
  EXPECT_FALSE(in.cursorLocked());
}

TEST_F(FreeWalkRun, TheButtonsTakeOffClimbSinkAndLandByTouchingGround) {
  load(27);
  engine.runSeconds(FreeWalk::kStartAfter + 0.5);
  eng::GameObject* takeOff = find("btn_flyin");
  ASSERT_TRUE(takeOff && takeOff->activeInHierarchy()) << "take-off is offered in the walk";
  const float ground = pupil()->transform().position().y;
  // Invokes the click handler directly, without a pointer press, so the flying state can be
  // checked with no frame run in between.
  takeOff->getComponent<eng::Button>()->onClick.invoke();
  auto* fly = pupil()->getComponent<game::flying>();
  EXPECT_TRUE(fly->Flying());
  EXPECT_TRUE(find("btn_flyout")->activeInHierarchy());
  eng::Input& in = engine.service<eng::Input>();
  in.setVirtualButton(scenes::level::LevelPowers::kClimb, true);
  engine.runSeconds(0.5);
  in.setVirtualButton(scenes::level::LevelPowers::kClimb, false);
  // Half a second with no button held: the height measured next must be one the pupil keeps, not
  // one passed on the way up or down.
  engine.runSeconds(0.5);
  const float high = pupil()->transform().position().y;
  // The climb button was held for 0.5 seconds, which at 10 units a second gives the 5; the hop at
  // take-off gives the 1.
  EXPECT_NEAR(high, ground + 1 + 5, 0.5f) << "a one-unit hop, then 10 units a second";
  in.setVirtualButton(scenes::level::LevelPowers::kSink, true);
  engine.runSeconds(0.3);
  EXPECT_LT(pupil()->transform().position().y, high - 2);
  // A drop of over 2 units in 0.3 seconds is nearly 7 a second, so one more second is enough to
  // cover the rest of the roughly 6 units down to the ground.
  engine.runSeconds(1);
  in.setVirtualButton(scenes::level::LevelPowers::kSink, false);
  EXPECT_FALSE(fly->Flying()) << "landed on touching the ground";
  EXPECT_TRUE(engine.log().contains("grounded"));
  EXPECT_TRUE(takeOff->activeInHierarchy());
}

TEST_F(FreeWalkRun, NoLevelStartsTheWalkOrCarriesThePowers) {
  // The first level, one from the middle and the last one before the walk, loaded one after
  // another in the same engine.
  for (int level : {0, 13, 26}) {
    SCOPED_TRACE(level);
    load(level);
    // Runs 2 seconds past the moment the walk would have begun, so a late start would show too.
    engine.runSeconds(FreeWalk::kStartAfter + 2);
    EXPECT_FALSE(walk->walking());
    EXPECT_EQ(pupil()->getComponent<game::ShootWater>(), nullptr) << "J would set it off";
    EXPECT_FALSE(find(scenes::level::LevelPowers::kButtons)->activeInHierarchy());
  }
}

}  // namespace
