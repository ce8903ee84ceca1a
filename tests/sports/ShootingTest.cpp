// Archery and pellet shooting: set-up per sport, the shot pause, hits and sticking.

#include <gtest/gtest.h>

#include "SportsFixture.h"
#include "activities/TouchObjects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "sports/ArrowController.h"
#include "sports/FPSSports.h"
#include "sports/Target.h"
#include "sports/TargetTrigger.h"

namespace sports_test {
namespace {

using game::FPSSports;
using game::FPSType;

// Each test gets one shooter rig and one board, wired to a director that counts down an "Arrow"
// target. The rig and its attack point stand at the origin and the board lies along +z, so a shot
// fired straight ahead meets it.
class ShootingTest : public SportsFixture {
 protected:
  void SetUp() override {
    // Both ammunition fields use this template. With gravity off, a shot keeps its height all the
    // way to the board, and the trigger box reports contact instead of bouncing off.
    scene.registerTemplate("ArrowTemplate", [](eng::GameObject& o) {
      auto* body = o.addComponent<eng::Rigidbody>();
      body->mass = 0.1f;
      body->useGravity = false;
      auto* box = o.addComponent<eng::BoxCollider>();
      box->isTrigger = true;
      box->size = {0.05f, 0.05f, 0.6f};
      o.addComponent<game::ArrowController>()->arrowStopper = "Ground";
    });
    // The particle needs no components, because sparks() counts hit effects by the clone's name
    // alone.
    scene.registerTemplate("Spark", [](eng::GameObject&) {});
    scene.beginBuild();
    // Must come before the lines below, which add to the director and take a reference to it. The
    // amount 3 is what the hit tests see fall to 2.
    buildDirector({{"Arrow", 3}});
    touch = director->addComponent<game::TouchObjects>();
    eng::GameObject* rig = object("FpsPlayer");
    fps = rig->addComponent<FPSSports>();
    fps->attackPoint = object("AttackPoint", rig)->ref();
    fps->Crosshair = object("Crosshair")->ref();
    // What Setting switches on starts out off here, so that a test sees a real change.
    // ArcheryObject is the reverse: it stays on, and only the "Archery" row expects it to go off.
    fps->Crosshair->setActive(false);
    fps->Controlls = object("Controlls")->ref();
    fps->Controlls->setActive(false);
    fps->MainCam = object("MainCam")->ref();
    fps->QuestM = director->ref();
    fps->ArcheryButton = object("ArcheryButton")->ref();
    fps->GunButton = object("GunButton")->ref();
    fps->ArcheryButton->setActive(false);
    fps->GunButton->setActive(false);
    fps->ArcheryObject = object("ArcheryObject")->ref();
    fps->PelletObject = object("PelletObject")->ref();
    fps->PelletObject->setActive(false);
    fps->Count_Text = object("Count")->addComponent<eng::Text>()->ref<eng::Text>();
    fps->TotalCount_Text = object("Total")->addComponent<eng::Text>()->ref<eng::Text>();
    fps->arrow = {"ArrowTemplate", {}};
    fps->pellet = {"ArrowTemplate", {}};
    fps->arrowThrowForce = 150;
    board = object("ArcherBoard", nullptr, {0, 0, 10});
    auto* box = board->addComponent<eng::BoxCollider>();
    box->size = {1.5f, 1.5f, 0.2f};
    trigger = board->addComponent<game::TargetTrigger>();
    trigger->FPS = fps->ref<FPSSports>();
    trigger->detectObject = "Arrow";
    trigger->particle = {"Spark", {}};
    scene.endBuild();
    frames(1);
  }

  // A bare object with nothing but a name, enough for TargetTrigger, which is handed it directly
  // without any physics contact.
  eng::GameObject* projectile(const std::string& name) { return object(name); }
  int sparks() {
    int n = 0;
    for (eng::GameObject* o : scene.allObjects()) n += o->name() == "Spark(Clone)";
    return n;
  }

  game::TouchObjects* touch = nullptr;
  FPSSports* fps = nullptr;
  eng::GameObject* board = nullptr;
  game::TargetTrigger* trigger = nullptr;
};

// The "Darts" row covers a name without a button of its own: the shared set-up still happens, with
// the camera off, the total at 7 and the count at 0, while both props keep their starting state.
TEST_F(ShootingTest, SettingSwitchesTheRigOnPerSport) {
  struct Case {
    const char* sport;
    FPSType type;
    bool archeryButton, gunButton, archeryProp, pelletProp;
  } cases[] = {{"Archery", FPSType::Archery, true, false, false, false},
               {"Pellet", FPSType::PelletShooter, false, true, true, true},
               {"Darts", FPSType::Basketball, false, false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sport);
    // gtest has already run SetUp once before the body, so each row first empties the scene.
    // Otherwise a second director, rig and board would be built beside the first ones.
    TearDown();
    scene.unloadAll();
    SetUp();
    fps->Setting(c.sport);
    EXPECT_EQ(fps->fpsType, c.type);
    EXPECT_FALSE(touch->enabled());
    EXPECT_FALSE(shown(fps->MainCam));
    EXPECT_TRUE(shown(fps->Controlls));
    EXPECT_TRUE(shown(fps->Crosshair));
    EXPECT_EQ(fps->TotalCount_Text->text, "7");
    EXPECT_EQ(fps->Count_Text->text, "0");
    EXPECT_EQ(shown(fps->ArcheryButton), c.archeryButton);
    EXPECT_EQ(shown(fps->GunButton), c.gunButton);
    EXPECT_EQ(shown(fps->ArcheryObject), c.archeryProp);
    EXPECT_EQ(shown(fps->PelletObject), c.pelletProp);
  }
}

// The pause lies between 1.9 and 2.1 seconds after the accepted shot. The refused call at 1.9 must
// not restart it, or the one at 2.1 would be refused as well.
TEST_F(ShootingTest, ASecondShotWithinTheDelayDoesNothing) {
  fps->Setting("Archery");
  fps->OnAction();
  fps->OnAction();
  auto arrows = [&] {
    int n = 0;
    for (eng::GameObject* o : scene.allObjects()) n += o->name() == "Arrow";
    return n;
  };
  EXPECT_EQ(arrows(), 1);
  seconds(1.9);
  fps->OnAction();
  EXPECT_EQ(arrows(), 1);
  seconds(0.2);
  fps->OnAction();
  EXPECT_EQ(arrows(), 2);
}

// Arrow and pellet come from the same template here, so the name must be given by the shot itself.
// Boards tell projectiles apart by that name.
TEST_F(ShootingTest, PelletsAreNamedForTheirBoards) {
  fps->Setting("Pellet");
  fps->OnAction();
  EXPECT_NE(scene.find("pellet"), nullptr);
  EXPECT_EQ(scene.find("Arrow"), nullptr);
}

TEST_F(ShootingTest, OnlyTheDetectedProjectileScores) {
  fps->Setting("Archery");
  // A wrong name must leave all three results alone: the score, the sparks and the director's
  // amount.
  trigger->onTriggerEnter(*projectile("pellet"));
  EXPECT_EQ(fps->Count, 0);
  EXPECT_EQ(sparks(), 0);
  EXPECT_EQ(amountOf("Arrow"), 3);
  eng::GameObject* arrow = projectile("Arrow");
  trigger->onTriggerEnter(*arrow);
  EXPECT_EQ(fps->Count, 1);
  EXPECT_EQ(fps->Count_Text->text, "1");
  EXPECT_EQ(amountOf("Arrow"), 2);
  EXPECT_EQ(sparks(), 1);
  eng::GameObject* second = object("ArcherBoard");
  auto* other = second->addComponent<game::TargetTrigger>();
  other->FPS = fps->ref<FPSSports>();
  // No frame runs between adding this trigger and using it, so its QuestM is set by hand.
  other->QuestM = qm->ref<game::QuestManager>();
  other->detectObject = "Arrow";
  other->onTriggerEnter(*arrow);
  EXPECT_EQ(fps->Count, 2) << "one arrow, two boards, two hits";
}

TEST_F(ShootingTest, SeventhHitGivesTheMainCameraBackAndCountingGoesOn) {
  fps->Setting("Archery");
  for (int i = 1; i <= 8; ++i) {
    fps->AddCount();
    EXPECT_EQ(shown(fps->MainCam), i == 7) << i;
    // Switching the camera off again after the seventh hit lets the eighth pass show whether a
    // later hit would turn it back on.
    if (i == 7) fps->MainCam->setActive(false);
  }
  EXPECT_EQ(fps->Count, 8);
  EXPECT_EQ(fps->Count_Text->text, "7") << "the counter must not pass its total";
  EXPECT_FALSE(shown(fps->MainCam)) << "only the seventh hit switches it on";
}

// The whole path through physics: shot, flight, trigger contact, score. A count of exactly 1 after
// 1.5 seconds also shows that the stuck arrow does not score again.
TEST_F(ShootingTest, AnArrowFliesIntoTheBoardScoresAndSticks) {
  fps->Setting("Archery");
  fps->OnAction();
  seconds(1.5);
  EXPECT_EQ(fps->Count, 1);
  EXPECT_EQ(amountOf("Arrow"), 2);
  eng::GameObject* arrow = scene.find("Arrow");
  ASSERT_NE(arrow, nullptr);
  EXPECT_TRUE(arrow->getComponent<eng::Rigidbody>()->isKinematic);
  EXPECT_FALSE(arrow->getComponent<eng::BoxCollider>()->enabled());
  const eng::Vec3 at = arrow->transform().position();
  seconds(0.5);
  EXPECT_EQ(arrow->transform().position(), at);
}

// Both players are active and carry the same tag, so the choice falls on the one created later.
// From the board at (0,0,10) to Pupil1 at (-10,0,10) the direction is (-1,0,0); turning to Pupil0
// would give (1,0,0).
TEST_F(ShootingTest, BoardsTurnToTheLastActivePlayer) {
  eng::GameObject* first = object("Pupil0", nullptr, {10, 0, 10});
  first->setTag("Player");
  eng::GameObject* second = object("Pupil1", nullptr, {-10, 0, 10});
  second->setTag("Player");
  auto* target = board->addComponent<game::Target>();
  frames(2);
  ASSERT_EQ(target->player.get(), second);
  EXPECT_TRUE(nearlyEqual(board->transform().forward(), {-1, 0, 0}, 1e-3f));
}

}  // namespace
}  // namespace sports_test
