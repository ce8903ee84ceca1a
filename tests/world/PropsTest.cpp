// Prop motions and the self-removing and self-disabling timers.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/kits/CharacterStatus.h"
#include "world/DestroyMovingObject.h"
#include "world/DestroyObjectC.h"
#include "world/DestroyScript.h"
#include "world/DisableObjectC.h"
#include "world/FreezeRotation.h"
#include "world/JetSkiMove.h"
#include "world/MinimapOnOffC.h"
#include "world/PickThroughObject.h"
#include "world/Rotate.h"
#include "world/RotateObjectC.h"
#include "world/TrainMoving.h"
#include "world/UpDownObjectC.h"

using namespace eng;

namespace {

// At 60 frames a second, 0.5 s comes to 30 frames and 1 s to 60, so the tests can wait in seconds
// and still count frames.
constexpr double kDt = 1.0 / 60;

// gtest builds a new fixture for each test, so no object, timer or key state carries over.
// Declaration order matters: the scene reference is taken from the engine and the prop is created
// in that scene, so both must follow it.
struct Props : ::testing::Test {
  Engine engine;
  Scene& scene = engine.scene();
  GameObject* prop = scene.create("Prop");
  void seconds(double s) { engine.runSeconds(s, kDt); }
  // The reference is tested before it is followed, because it may no longer lead to an object. An
  // object that is still reachable but already marked as destroyed counts as gone too.
  bool alive(const Ref<GameObject>& o) const { return o && !o->isDestroyed(); }
};

TEST_F(Props, RotateSpinsAHundredDegreesASecondKeepingItsTilt) {
  prop->transform().setEulerAngles({20, 10, 0});
  auto* r = prop->addComponent<game::Rotate>();
  engine.runFrames(1, kDt);  // start reads the angles, then the first turn
  // One frame has already run, so this completes half a second in total: 10 + 100 * 0.5 = 60
  // degrees about y, with x left at 20.
  seconds(0.5 - kDt);
  EXPECT_NEAR(r->angle_y, 60, 0.01f);
  EXPECT_NEAR(r->angle_x, 20, 0.01f);
  EXPECT_NEAR(prop->transform().eulerAngles().x, 20, 0.05f);
  EXPECT_NEAR(prop->transform().eulerAngles().y, 60, 0.05f);
}

TEST_F(Props, RotateObjectTurnsAtItsRatesAboutItsOwnAxes) {
  struct Case {
    const char* what;
    Vec3 rates;
    Vec3 after1s;
  };
  const Case cases[] = {
      {"default: 5 degrees a second about y", {0, 5, 0}, {0, 5, 0}},
      {"a fan: 90 about z", {0, 0, 90}, {0, 0, 90}},
      {"backwards about y", {0, -45, 0}, {0, 315, 0}},
  };
  // Every case gets an object of its own, so each turn is measured from zero. The rates are set
  // before the first frame runs, so the whole second turns at them.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    GameObject* o = scene.create(k.what);
    auto* r = o->addComponent<game::RotateObjectC>();
    r->rotateX = k.rates.x;
    r->rotateY = k.rates.y;
    r->rotateZ = k.rates.z;
    seconds(1);
    // The angles read back within one positive turn, which is why -45 degrees a second is expected
    // as 315.
    EXPECT_TRUE(nearlyEqual(o->transform().eulerAngles(), k.after1s, 0.2f)) << o->transform().eulerAngles().y;
  }
  // Checks the default on a component that was never attached, since the loop above overwrites
  // rotateY in all its cases.
  EXPECT_NEAR(game::RotateObjectC{}.rotateY, 5, 0);
}

TEST_F(Props, UpDownMovesFiveUnitsUpThenBackDown) {
  prop->transform().setPosition({0, 1, 0});
  prop->addComponent<game::UpDownObjectC>();
  // Both extremes start at the prop's own height of 1, so a prop that never moved would leave
  // highest at 1 and fail the check for 6.
  float lowest = 1, highest = 1;
  // 240 frames are 4 s. The extremes are gathered after each frame because the end position alone
  // would not show how far the prop had travelled.
  for (int i = 0; i < 60 * 4; ++i) {
    engine.runFrames(1, kDt);
    float y = prop->transform().position().y;
    lowest = std::min(lowest, y);
    highest = std::max(highest, y);
  }
  EXPECT_NEAR(highest, 6, 0.2f);
  EXPECT_NEAR(lowest, 1, 0.2f) << "comes back to where it began";
}

// A zero duration must not stall the motion or divide it away: moveY is negative after one frame
// and positive after the next. The two steps cancel, so the prop ends at height 0.
TEST_F(Props, UpDownWithZeroDurationReversesEveryFrame) {
  auto* ud = prop->addComponent<game::UpDownObjectC>();
  ud->duration = 0;
  engine.runFrames(1, kDt);
  EXPECT_LT(ud->moveY, 0);
  engine.runFrames(1, kDt);
  EXPECT_GT(ud->moveY, 0);
  EXPECT_NEAR(prop->transform().position().y, 0, 1e-4f);
}

// Both movers sit on the prop but drive the object in their Train reference, so the prop's own
// facing plays no part. In 2 s the train covers 12 * 2 = 24 and the ski, unrotated with its right
// along +x, covers 3 * 2 = 6.
TEST_F(Props, TrainRunsAlongItsFacingAndTheJetSkiAlongItsRight) {
  GameObject* train = scene.create("Train");
  train->transform().setEulerAngles({0, 90, 0});  // facing +x, right is -z
  auto* t = prop->addComponent<game::TrainMoving>();
  t->Train = train->ref();
  t->speed = 12;
  GameObject* ski = scene.create("Ski");
  auto* j = prop->addComponent<game::JetSkiMove>();
  j->Train = ski->ref();
  j->speed = 3;
  seconds(2);
  EXPECT_NEAR(train->transform().position().x, 24, 0.3f);
  EXPECT_NEAR(train->transform().position().z, 0, 1e-3f);
  EXPECT_NEAR(ski->transform().position().x, 6, 0.2f);
}

TEST_F(Props, FreezeRotationUndoesAnyTurn) {
  prop->addComponent<game::FreezeRotation>();
  // The turn is made after the component is added and before the frame runs, so that single frame
  // has to undo it.
  prop->transform().setEulerAngles({10, 50, 5});
  engine.runFrames(1, kDt);
  // Measuring the angle between the two rotations avoids comparing Euler angles, where one
  // rotation can be written in several ways.
  EXPECT_NEAR(Quat::angle(prop->transform().rotation(), Quat::identity()), 0, 1e-3f);
}

TEST_F(Props, MinimapKeyTogglesTheMapCamera) {
  GameObject* cam = scene.create("MinimapCam");
  auto* onOff = prop->addComponent<game::MinimapOnOffC>();
  onOff->minimapCam = cam->ref();
  auto& input = engine.service<Input>();
  input.keyEvent("m", true);
  engine.runFrames(1, kDt);
  EXPECT_FALSE(cam->activeSelf());
  // The release gets a frame of its own: if it toggled as well, the camera would come back on
  // here.
  input.keyEvent("m", false);
  engine.runFrames(1, kDt);
  EXPECT_FALSE(cam->activeSelf()) << "only the press toggles";
  // The direct call flips the same state as the key, so it turns the camera on again.
  onOff->OnOffCamera();
  EXPECT_TRUE(cam->activeSelf());
}

TEST_F(Props, DestroyTimersRemoveTheObjectOnTime) {
  struct Case {
    const char* what;
    double lifetime;
    // Each case attaches and configures its own component here, so one loop can time different
    // component types.
    std::function<void(GameObject&)> place;
  };
  const Case cases[] = {
      {"DestroyObjectC default", 1.5, [](GameObject& o) { o.addComponent<game::DestroyObjectC>(); }},
      {"DestroyObjectC 0.4 s", 0.4,
       [](GameObject& o) { o.addComponent<game::DestroyObjectC>()->duration = 0.4f; }},
      {"DestroyMovingObject", 15, [](GameObject& o) { o.addComponent<game::DestroyMovingObject>(); }},
      {"DestroyScript", 1, [](GameObject& o) { o.addComponent<game::DestroyScript>(); }},
      {"DisableObjectC destroying", 3,
       [](GameObject& o) { o.addComponent<game::DisableObjectC>()->destroy = true; }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Held as a Ref and not a raw pointer, because the object is expected to disappear while the
    // test still asks about it.
    Ref<GameObject> o = scene.create(k.what)->ref();
    k.place(*o);
    // The checks fall 0.1 s either side of the lifetime. For 1.5 s the object must be there at 1.4
    // s and gone at 1.6 s.
    seconds(k.lifetime - 0.1);
    EXPECT_TRUE(alive(o));
    seconds(0.2);
    EXPECT_FALSE(alive(o));
  }
}

TEST_F(Props, DestroyObjectLeavesItsEffectWhereItStood) {
  int effects = 0;
  scene.registerTemplate("Puff", [&](GameObject&) { ++effects; });
  prop->transform().setPosition({3, 1, 2});
  prop->addComponent<game::DestroyObjectC>()->Effect = "Puff";
  // Just past the default lifetime of 1.5 s, so the effect has been spawned once.
  seconds(1.6);
  ASSERT_EQ(effects, 1);
  // An instance spawned from a template carries the template's name with "(Clone)" added.
  GameObject* puff = scene.find("Puff(Clone)");
  ASSERT_NE(puff, nullptr);
  EXPECT_TRUE(nearlyEqual(puff->transform().position(), {3, 1, 2}));
}

TEST_F(Props, DisableObjectSwitchesOffAndKeepsTheObject) {
  Ref<GameObject> o = prop->ref();
  prop->addComponent<game::DisableObjectC>()->delay = 0.5f;
  // The two waits end at 0.4 s and 0.6 s, either side of the 0.5 s delay. With destroy left unset,
  // the object is only switched off and the reference stays good.
  seconds(0.4);
  EXPECT_TRUE(prop->activeSelf());
  seconds(0.2);
  EXPECT_TRUE(alive(o));
  EXPECT_FALSE(prop->activeSelf());
}

TEST_F(Props, DestroyScriptKillsEnemiesThatEnter) {
  auto* blast = prop->addComponent<game::DestroyScript>();
  GameObject* enemy = scene.create("Enemy");
  enemy->setTag("Enemy");
  auto* foe = enemy->addComponent<CharacterStatus>();
  GameObject* friendObj = scene.create("Friend");
  auto* pal = friendObj->addComponent<CharacterStatus>();
  // The callback is called directly, so no colliders or physics steps are needed. Both objects
  // carry a CharacterStatus, which leaves the tag as the difference between them.
  blast->onTriggerEnter(*enemy);
  blast->onTriggerEnter(*friendObj);
  EXPECT_TRUE(foe->dead);
  EXPECT_FALSE(pal->dead);
}

TEST_F(Props, PickThroughWaitsForTheReAllowAndStopsCars) {
  auto* pick = prop->addComponent<game::PickThroughObject>();
  int throws = 0;
  std::string mode;
  // Keeps only the latest mode sent, so the later check sees whatever the component asked for
  // last.
  pick->speedMode = [&](const std::string& m) { mode = m; };
  pick->SkillPrefab = "Skill";
  scene.registerTemplate("Skill", [&](GameObject&) { ++throws; });
  auto& input = engine.service<Input>();
  input.setVirtualButton("Fire1", true);
  engine.runFrames(1, kDt);
  EXPECT_EQ(mode, "0");
  seconds(0.5);
  EXPECT_EQ(throws, 1) << "held fire throws once until allowed again";
  // Fire has been held throughout. About 1.3 s after the press the second throw has happened, with
  // no new press in between.
  seconds(0.8);
  EXPECT_EQ(mode, "0") << "the next throw stopped the pupil again";
  EXPECT_EQ(throws, 2);
  input.setVirtualButton("Fire1", false);

  GameObject* car = scene.create("Car");
  car->setTag("Car");
  pick->onTriggerEnter(*car);
  EXPECT_FALSE(car->activeSelf());
}

}  // namespace
