// [player] The finishing move: targets, the tap, the slowed lunge, the bite, and the
// prey that vanishes on the way.

#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/kits/CharacterStatus.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "player/FuriousAttack.h"

namespace game::test {
namespace {

// Sets up a pupil on a floor, a main camera, an inactive action camera on the pupil, and the
// finisher wired to them. A test shows the targets, taps a creature and lets time run. The seconds
// given to seconds() are real ones: during the move the time scale halves them, so waits are twice
// the game time they cover.
class FinishingMove : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60;

  FinishingMove() {
    eng::GameObject* floor = scene.create("Floor");
    floor->transform().setPosition({0, -0.5f, 0});
    floor->addComponent<eng::BoxCollider>()->size = {100, 1, 100};
    pupil = scene.create("Pupil");
    pupil->transform().setPosition({0, 1, 0});
    pupil->addComponent<eng::CharacterController>()->height = 1.7f;
    action = scene.create("ActionCamera", pupil);
    action->addComponent<eng::Camera>()->fieldOfView = 31;
    // The action camera and the bite picture start hidden, so finding them active later proves
    // that the move showed them.
    action->setActive(false);
    cam = scene.create("MainCam");
    cam->setTag("MainCamera");
    cam->transform().setPosition({0, 6, -6});
    cam->addComponent<eng::Camera>();
    bitePicture = scene.create("biteImage");
    bitePicture->setActive(false);
    move = scene.create("Finisher")->addComponent<FuriousAttack>();
    move->players = {pupil->ref()};
    move->Cams = {cam->ref()};
    move->mainModel = pupil->ref();
    move->biteImage = bitePicture->ref();
  }

  // The "target" child starts hidden; showTargets reveals it and a tap hides it again.
  eng::GameObject* creature(eng::Vec3 at) {
    eng::GameObject* c = scene.create("Robo");
    c->setTag("Enemy");
    c->transform().setPosition(at);
    c->addComponent<eng::BoxCollider>()->size = {1.5f, 2, 1.5f};
    c->addComponent<eng::CharacterStatus>();
    scene.create("target", c)->setActive(false);
    return c;
  }
  void tapOn(eng::GameObject* target) {
    // Looking straight at the creature puts it in view, so the projected point is one a pointer
    // can press.
    cam->transform().lookAt(target->transform().position());
    frames(1);
    const eng::Vec3 p = cam->getComponent<eng::Camera>()->worldToScreenPoint(target->transform().position());
    input().pointerDown(0, {p.x, p.y}, eng::PointerKind::Mouse);
    // The press has to be seen by a frame before it is released, so the move has already begun
    // when tapOn returns. The main camera must be on for this, which a second tap gets from the
    // end of the first move.
    frames(1);
    input().pointerUp(0, {p.x, p.y}, eng::PointerKind::Mouse);
  }
  eng::Input& input() { return engine.service<eng::Input>(); }
  void frames(int n) { engine.runFrames(n, kDt); }
  void seconds(double s) { engine.runSeconds(s, kDt); }
  double scale() { return engine.time().timeScale(); }
  float gap(eng::GameObject* c) {
    eng::Vec3 d = c->transform().position() - pupil->transform().position();
    // Height is dropped because the pupil settles on the floor at a height of its own; the reach
    // is compared on the ground plane.
    d.y = 0;
    return d.length();
  }

  eng::Engine engine;
  eng::Scene& scene = engine.scene();
  eng::GameObject* pupil = nullptr;
  eng::GameObject* action = nullptr;
  eng::GameObject* cam = nullptr;
  eng::GameObject* bitePicture = nullptr;
  FuriousAttack* move = nullptr;
};

// The creature stands where the next test taps it successfully; the one difference is that
// showTargets was not called. Its name staying out of the log shows that the tap was not taken.
TEST_F(FinishingMove, ATapBeforeTheTargetsAreShownDoesNothing) {
  eng::GameObject* robo = creature({0, 1, 12});
  tapOn(robo);
  EXPECT_FALSE(move->rotate);
  EXPECT_EQ(scale(), 1);
  EXPECT_FALSE(engine.log().contains("Robo"));
}

TEST_F(FinishingMove, LungesInSlowMotionAndBitesTwiceWithinReach) {
  eng::GameObject* robo = creature({0, 1, 12});
  frames(1);
  move->showTargets();
  EXPECT_TRUE(robo->findChild("target")->activeSelf());
  tapOn(robo);
  EXPECT_TRUE(engine.log().contains("Robo"));
  EXPECT_TRUE(move->rotate);
  EXPECT_EQ(scale(), FuriousAttack::kSlowMotion);
  EXPECT_TRUE(action->activeSelf());
  EXPECT_FALSE(cam->activeSelf());
  EXPECT_FALSE(robo->findChild("target")->activeSelf());
  EXPECT_FALSE(move->enableAttack);

  // Measured after the tap, whose own frame may already have moved the pupil.
  const float start = gap(robo);
  seconds(0.5);  // a quarter second of game time at half speed
  // 14 units a second for 0.25 seconds of game time is 3.5 units.
  EXPECT_NEAR(start - gap(robo), 14 * 0.25f, 0.3f);
  // 1.5 real seconds are now 0.75 of game time, enough for up to 10.5 of the 12 units, so the
  // pupil has come within reach and the bite has begun.
  seconds(1.0);
  EXPECT_LE(gap(robo), FuriousAttack::kReach + 0.3f) << "caught up";
  EXPECT_FALSE(move->run);
  EXPECT_FLOAT_EQ(action->getComponent<eng::Camera>()->fieldOfView, FuriousAttack::kBiteView);
  EXPECT_FALSE(robo->getComponent<eng::CharacterStatus>()->dead);
  // 0.6 seconds at half speed last 1.2 real ones, so 1.3 is past the end of the bite and the
  // normal speed, camera and view are back.
  seconds(1.3);  // the bite's 0.6 s at half speed
  EXPECT_TRUE(robo->getComponent<eng::CharacterStatus>()->dead);
  EXPECT_FALSE(move->rotate);
  EXPECT_EQ(scale(), 1);
  EXPECT_TRUE(cam->activeSelf());
  EXPECT_FALSE(action->activeSelf());
  EXPECT_FLOAT_EQ(action->getComponent<eng::Camera>()->fieldOfView, FuriousAttack::kNormalView);
  EXPECT_TRUE(bitePicture->activeSelf());
  // The time scale is 1 again, so this wait passes in full and outlasts the picture.
  seconds(1.05);
  EXPECT_FALSE(bitePicture->activeSelf());
}

TEST_F(FinishingMove, APreyThatVanishesIsBittenAtNothing) {
  eng::GameObject* robo = creature({0, 1, 12});
  frames(1);
  move->showTargets();
  tapOn(robo);
  scene.destroy(robo);
  // 0.1 real seconds are 0.05 of game time, or 0.7 units at most. The pupil cannot have reached
  // the creature, so run has ended because the prey is gone.
  seconds(0.1);
  EXPECT_FALSE(move->run) << "the bite goes ahead where the pupil is";
  seconds(1.4);
  EXPECT_FALSE(move->rotate);
  EXPECT_EQ(scale(), 1);
}

// The second round shows that the first left the move ready for use: targets can be shown, tapped
// and bitten again.
TEST_F(FinishingMove, APreyWithinReachIsBittenAtOnceEveryTime) {
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // Placed from where the pupil stands now, since an earlier round may have moved it.
    eng::GameObject* robo = creature(pupil->transform().position() + eng::Vec3{0, 0, 2.5f});
    frames(1);
    move->showTargets();
    tapOn(robo);
    seconds(1.4);
    EXPECT_TRUE(robo->getComponent<eng::CharacterStatus>()->dead);
    EXPECT_EQ(scale(), 1);
    // Removed so that the next round's targets and tap meet the new creature alone.
    scene.destroy(robo);
    frames(1);
  }
}

}  // namespace
}  // namespace game::test
