// [player] The special powers: flight, the weapon swap, shrink and grow, and the
// grenade's arc.

#include "PupilFixture.h"

#include <cmath>

#include "director/PlayerSelection.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/kits/FollowCamera.h"
#include "engine/kits/TouchController.h"
#include "engine/physics/CharacterController.h"
#include "player/Gernade.h"
#include "player/Shrink.h"
#include "player/WeaponChange.h"
#include "player/flying.h"
#include "player/playerTransform.h"
#include "scenes/level/player/PupilRig.h"

namespace game::test {
namespace {

// Checks the powers that change how the pupil moves, what it holds and how big it is, and the path
// of a thrown grenade. The flight, swap and resize tests load level 0, add the power to the scene,
// wire its references by hand and run a frame so that it starts. After that they press virtual
// buttons or call the power's methods, and read the motor, the touch zones, the weapons and the
// follow camera. The shrink zones and the grenade run on bare engines with a fixed time step,
// because they need nothing from a level.
eng::GameObject* button(eng::Scene& s, const std::string& name) { return s.create(name); }

class Powers : public PupilTest {
 protected:
  void SetUp() override { load(0); }
  float height() const { return pupil()->transform().position().y; }
  eng::TouchController* kit() const {
    return object(scenes::level::PupilRig::kControls)->getComponent<eng::TouchController>();
  }
  // Asks the input service and not the touch kit, so it sees what the kit's show and hide calls
  // led to.
  bool zone(int i) const { return input().zoneVisible(i); }
  eng::Input& input() const { return engine->service<eng::Input>(); }
  eng::FollowCamera* follow() const { return qm->MainCam->getComponent<eng::FollowCamera>(); }
};

class FlyingPower : public Powers {
 protected:
  void SetUp() override {
    // The base comes first, since it loads the level in which the pupil and the controls are
    // found.
    Powers::SetUp();
    fly = pupil()->addComponent<flying>();
    // Goes over the addresses of the four references, so that the assignment fills the component's
    // own fields. The buttons share one name and are told apart by these references alone.
    for (auto* b : {&fly->btn_flyin, &fly->btn_flyout, &fly->btn_up, &fly->btn_down})
      *b = button(engine->scene(), "FlyButton")->ref();
    fly->Questmanager = qm->gameObject().ref();
    fly->Cameraobj = qm->MainCam;
    fly->Cfpp = object(scenes::level::PupilRig::kControls)->ref();
    fly->AttackPointGround = engine->scene().create("GroundPoint")->ref();
    fly->AttackPointFly = engine->scene().create("FlyPoint")->ref();
    frames(1);
    // Read before any flight. The heights below are compared with it.
    ground = height();
  }
  flying* fly = nullptr;
  float ground = 0;
};

TEST_F(FlyingPower, TakingOffLiftsAUnitAndSwitchesTheWalkOff) {
  EXPECT_FALSE(fly->btn_flyin->activeSelf()) << "every flight button starts hidden";
  // Works at once: the checks that follow need no frame.
  fly->flyingin();
  EXPECT_NEAR(height(), ground + flying::kLift, 0.01f);
  EXPECT_TRUE(fly->Flying());
  EXPECT_TRUE(fly->flying_status);
  EXPECT_FALSE(motor()->enabled());
  EXPECT_EQ(motor()->gravity, 0);
  EXPECT_FALSE(zone(flying::kWalkZone)) << "the joystick's zone goes";
  EXPECT_TRUE(fly->btn_up->activeSelf());
  EXPECT_TRUE(fly->btn_flyout->activeSelf());
  EXPECT_FALSE(fly->btn_flyin->activeSelf());
  EXPECT_EQ(fly->attackPoint.get(), fly->AttackPointFly.get());
  seconds(1);
  EXPECT_NEAR(height(), ground + flying::kLift, 0.01f) << "hovers: no gravity";
  EXPECT_TRUE(fly->Flying());

  // Taking off while already in the air is allowed and adds another lift on top of the first.
  fly->flyingin();
  EXPECT_NEAR(height(), ground + 2 * flying::kLift, 0.01f) << "a second take-off only lifts again";
  EXPECT_TRUE(fly->Flying());
}

TEST_F(FlyingPower, ClimbsAndSinksTenUnitsASecondAndLandsOnTouchingGround) {
  fly->flyingin();
  fly->ups();
  // One unit from the take-off plus half a second at 10 units a second puts the pupil 6 above the
  // ground.
  seconds(0.5);
  EXPECT_NEAR(height(), ground + 1 + 5, 0.25f);
  fly->stop();
  // stop() notes the present height in pos_y, and hovering is then measured against it.
  EXPECT_FLOAT_EQ(fly->pos_y, height());
  seconds(0.3);
  EXPECT_NEAR(height(), fly->pos_y, 0.01f) << "stop hovers";
  EXPECT_FALSE(engine->log().contains("grounded"));

  fly->dows();
  // Sinking 0.4 s takes 4 of the 6 units, which leaves 2. The next 0.4 s would take 4 more, so the
  // floor is met on the way.
  seconds(0.4);
  EXPECT_TRUE(fly->Flying()) << "still 2 units up";
  seconds(0.4);
  EXPECT_FALSE(fly->Flying()) << "touched the floor";
  // A single landing, although sinking had been asked for longer than it took to come down.
  EXPECT_EQ(engine->log().count("grounded"), 1u);
  EXPECT_FALSE(fly->down);
  EXPECT_TRUE(motor()->enabled());
  EXPECT_EQ(motor()->gravity, flying::kWalkGravity);
  EXPECT_TRUE(zone(flying::kWalkZone));
  EXPECT_TRUE(fly->btn_flyin->activeSelf());
  EXPECT_FALSE(fly->btn_flyout->activeSelf());
  EXPECT_EQ(fly->attackPoint.get(), fly->AttackPointGround.get());
}

TEST_F(FlyingPower, LandingBreaksTheFollowCameraForATenthOfASecond) {
  fly->flyingin();
  // Landing by call and not by contact. The camera must stay off at 0.05 s and be back at 0.15 s.
  fly->flyingout();
  EXPECT_FALSE(follow()->enabled());
  seconds(0.05);
  EXPECT_FALSE(follow()->enabled());
  seconds(0.1);
  EXPECT_TRUE(follow()->enabled());
}

TEST_F(FlyingPower, TheMountsReadTheFlightAndHideTheWalkingZones) {
  fly->flyingin();
  // A frame is run because the mounts look at the flight when they update, whereas the flight
  // switches its own zone at once.
  frames(1);
  EXPECT_FALSE(zone(6)) << "the mount buttons' zone";
  EXPECT_FALSE(zone(0));
  fly->flyingout();
  frames(1);
  EXPECT_TRUE(zone(6));
  EXPECT_TRUE(zone(0));
}

TEST_F(FlyingPower, TakingOffPutsTheGunInHandAndLandingTheSwords) {
  auto* weapons = pupil()->addComponent<WeaponChange>();
  // Just two of the weapon lists are filled, one weapon each, so the swap also has to cope with
  // empty lists.
  weapons->HandGun = {engine->scene().create("HandGun")->ref()};
  weapons->HandLSword = {engine->scene().create("HandLSword")->ref()};
  frames(1);
  fly->flyingin();
  EXPECT_TRUE(weapons->GunAxe);
  EXPECT_TRUE(weapons->HandGun[0]->activeSelf());
  EXPECT_FALSE(weapons->HandLSword[0]->activeSelf());
  fly->flyingout();
  EXPECT_FALSE(weapons->GunAxe);
  EXPECT_FALSE(weapons->HandGun[0]->activeSelf());
  EXPECT_TRUE(weapons->HandLSword[0]->activeSelf());
}

// Fills all six weapon lists with three weapons each, so that a swap which handles just the first
// of a list is noticed.
class Swap : public Powers {
 protected:
  void SetUp() override {
    Powers::SetUp();
    weapons = pupil()->addComponent<WeaponChange>();
    weapons->Hero = pupil()->ref();
    weapons->Cfpp = object(scenes::level::PupilRig::kControls)->ref();
    for (auto* list : {&weapons->HandGun, &weapons->BackGun, &weapons->HandLSword, &weapons->HandRSword,
                       &weapons->BackLSword, &weapons->BackRSword})
      for (int i = 0; i < 3; ++i) list->push_back(engine->scene().create("Weapon")->ref());
    frames(1);
  }
  // True when all three of each checked kind are where they belong with the gun drawn. It wants
  // the hand guns on while swordsInHand wants them off, so the two can never both hold.
  bool gunInHand() const {
    for (int i = 0; i < 3; ++i)
      if (!weapons->HandGun[i]->activeSelf() || weapons->HandLSword[i]->activeSelf() ||
          weapons->HandRSword[i]->activeSelf() || !weapons->BackLSword[i]->activeSelf() ||
          weapons->BackGun[i]->activeSelf())
        return false;
    return true;
  }
  bool swordsInHand() const {
    for (int i = 0; i < 3; ++i)
      if (weapons->HandGun[i]->activeSelf() || !weapons->HandLSword[i]->activeSelf() ||
          !weapons->HandRSword[i]->activeSelf() || weapons->BackRSword[i]->activeSelf() ||
          !weapons->BackGun[i]->activeSelf())
        return false;
    return true;
  }
  WeaponChange* weapons = nullptr;
};

TEST_F(Swap, TheGunIsInHandOnePointTwoSecondsAfterTheButton) {
  EXPECT_TRUE(swordsInHand()) << "the swords are in hand at the start";
  input().setVirtualButton("Fire1", true);
  frames(1);
  input().setVirtualButton("Fire1", false);
  // The flag turns at the press, while the weapons themselves follow 1.2 s later. In between, the
  // swords are still in hand.
  EXPECT_TRUE(weapons->GunAxe);
  EXPECT_FALSE(weapons->allowAttack);
  EXPECT_TRUE(trigger()->Fireball) << "the pupil may still act while swapping";
  EXPECT_EQ(engine->log().count("ok"), 1u);
  // The checks are at 1.1 s and 1.25 s, on either side of the 1.2 s swap. Another 0.5 s later a
  // new swap is allowed.
  seconds(1.1);
  EXPECT_TRUE(swordsInHand());
  seconds(0.15);
  EXPECT_TRUE(gunInHand());
  EXPECT_FALSE(weapons->allowAttack);
  seconds(0.5);
  EXPECT_TRUE(weapons->allowAttack);
}

TEST_F(Swap, AHeldButtonSwapsBackRightAfterTheReAllow) {
  input().setVirtualButton("Fire1", true);
  frames(1);
  // The gun is out at 1.2 s, but the next swap is not allowed yet, so holding the button has no
  // effect so far.
  seconds(1.6);
  EXPECT_TRUE(gunInHand());
  EXPECT_TRUE(weapons->GunAxe);
  // Brings the time to about 1.75 s, by which the still-held button has been accepted again and
  // the flag has turned back.
  seconds(0.15);
  EXPECT_FALSE(weapons->GunAxe) << "the second swap has started";
  EXPECT_EQ(engine->log().count("ok"), 2u);
  // The second swap needs its own 1.2 s from the moment it started.
  seconds(1.25);
  EXPECT_TRUE(swordsInHand());
  input().setVirtualButton("Fire1", false);
}

TEST_F(Swap, NoSwapWhileThePupilIsBusy) {
  // Marks the pupil as busy. The held button must then change neither the flag nor the swap's own
  // lock.
  trigger()->Fireball = false;
  input().setVirtualButton("Fire1", true);
  seconds(0.5);
  EXPECT_FALSE(weapons->GunAxe);
  EXPECT_TRUE(weapons->allowAttack);
  input().setVirtualButton("Fire1", false);
}

// A level variant and which of the zones 1, 2, 6 and 11 the gun should show there.
struct GunZones {
  int variant;
  std::vector<int> shown;
};

class SwapZones : public Swap, public ::testing::WithParamInterface<GunZones> {};

TEST_P(SwapZones, TheGunShowsTheButtonsItsLevelUses) {
  // Hidden first, so that a zone seen afterwards was shown by GunOn and not left over from the
  // level.
  for (int z : {1, 2, 6, 11}) kit()->hideZone(z);
  qm->levelno = GetParam().variant;
  weapons->GunOn();
  for (int z : {1, 2, 6, 11}) {
    // Membership in the row's list, so zones that are not listed must stay hidden too.
    const bool wanted = std::count(GetParam().shown.begin(), GetParam().shown.end(), z) > 0;
    EXPECT_EQ(zone(z), wanted) << "zone " << z;
  }
  EXPECT_FALSE(zone(WeaponChange::kSwordZone));
  // Taking the swords back hides the four zones whatever the variant, and brings back the sword
  // zone that the gun had hidden.
  weapons->AxeOn();
  for (int z : {1, 2, 6, 11}) EXPECT_FALSE(zone(z)) << "zone " << z;
  EXPECT_TRUE(zone(WeaponChange::kSwordZone));
}

// Zone 6 is in each row. Variant 1 adds 11, variant 3 adds 1 and 11, and variants 2 and 12 show
// all four.
INSTANTIATE_TEST_SUITE_P(Variants, SwapZones,
                         ::testing::Values(GunZones{0, {6}}, GunZones{1, {6, 11}}, GunZones{2, {1, 2, 6, 11}},
                                           GunZones{3, {1, 6, 11}}, GunZones{12, {1, 2, 6, 11}}),
                         [](const auto& info) { return "variant" + std::to_string(info.param.variant); });

// Sets sizes and step explicitly, so that the expected numbers below do not depend on the
// component's defaults.
class Resize : public Powers {
 protected:
  void SetUp() override {
    Powers::SetUp();
    size = engine->scene().create("ShrinkPower")->addComponent<Shrink>();
    size->Hero = pupil()->ref();
    size->MainCam = qm->MainCam;
    size->Cfpp = object(scenes::level::PupilRig::kControls)->ref();
    size->smallScale = 0.4f;
    size->normalScale = 1.2f;
    size->step = 0.02f;
    frames(1);
    // The pupil's scale before any resizing, read after the component has started.
    s0 = scale();
  }
  float scale() const { return pupil()->transform().localScale().x; }
  Shrink* size = nullptr;
  float s0 = 0;
};

TEST_F(Resize, ShrinkingShrinksFrameByFrameThenSetsTheSmallSize) {
  input().setVirtualButton("Fire10", true);
  frames(1);
  input().setVirtualButton("Fire10", false);
  EXPECT_TRUE(size->Sizinglow);
  // The first step is taken in the same frame as the press. Five more frames make six steps, 0.12
  // in all.
  EXPECT_NEAR(scale(), s0 - 0.02f, 1e-4f);
  frames(5);
  EXPECT_NEAR(scale(), s0 - 6 * 0.02f, 1e-4f) << "per frame, not per second";
  seconds(0.3);
  EXPECT_FALSE(size->Sizinglow);
  // The end sets the size outright, so it is exactly 0.4 wherever the steps had got to. The camera
  // moves closer at the same time.
  EXPECT_FLOAT_EQ(scale(), 0.4f);
  EXPECT_FLOAT_EQ(follow()->distance, 4);
  EXPECT_FLOAT_EQ(follow()->height, 1);
  EXPECT_FLOAT_EQ(follow()->angle, 10);

  input().setVirtualButton("Fire11", true);
  frames(1);
  input().setVirtualButton("Fire11", false);
  seconds(0.35);
  EXPECT_FLOAT_EQ(scale(), 1.2f);
  EXPECT_FLOAT_EQ(follow()->distance, 8.5f);
  EXPECT_FLOAT_EQ(follow()->height, 3.5f);
  EXPECT_FLOAT_EQ(follow()->angle, 20);
}

TEST_F(Resize, JStartsBothAndTheGrowSetsTheFinalSize) {
  input().keyEvent("j", true);
  frames(1);
  input().keyEvent("j", false);
  EXPECT_TRUE(size->Sizinglow);
  EXPECT_TRUE(size->SizingNormal);
  frames(6);
  // Each frame takes 0.02 off and adds 0.02, so the size stands still while both run.
  EXPECT_NEAR(scale(), s0, 1e-4f) << "the two steps cancel";
  seconds(0.3);
  EXPECT_FALSE(size->Sizinglow);
  EXPECT_FALSE(size->SizingNormal);
  // Both resizings end by setting their own size. The last one wins, so the pupil ends at 1.2 and
  // the camera at its normal distance.
  EXPECT_FLOAT_EQ(scale(), 1.2f) << "the grow ends last";
  EXPECT_FLOAT_EQ(follow()->distance, 8.5f);
}

// The shrink and grow buttons' zones, on a kit of their own (the level's rig lays
// zone 8 out for the mounts).
class ShrinkZones : public ::testing::TestWithParam<int> {
 protected:
  ShrinkZones() {
    // Chosen before the component exists, because the zones offered at the start depend on it.
    engine.service<PlayerSelection>().choice = GetParam();
    eng::GameObject* kit = engine.scene().create("Cfpp");
    kit->addComponent<eng::TouchController>();
    size = engine.scene().create("ShrinkPower")->addComponent<Shrink>();
    size->Hero = engine.scene().create("Pupil")->ref();
    size->Cfpp = kit->ref();
    engine.runFrames(1, kDt);
  }
  bool zone(int i) { return engine.service<eng::Input>().zoneVisible(i); }
  // Holds the button for one frame, then waits long enough for the resizing to end and the zones
  // to change over.
  void press(const char* button) {
    engine.service<eng::Input>().setVirtualButton(button, true);
    engine.runFrames(1, kDt);
    engine.service<eng::Input>().setVirtualButton(button, false);
    engine.runSeconds(0.35, kDt);
  }
  static constexpr double kDt = 1.0 / 60;
  eng::Engine engine;
  Shrink* size = nullptr;
};

TEST_P(ShrinkZones, OnlyFamilyZeroIsOfferedTheShrinkAndTheButtonsTakeTurns) {
  EXPECT_EQ(zone(Shrink::kShrinkZone), GetParam() == 0);
  EXPECT_FALSE(zone(Shrink::kGrowZone));
  // Virtual buttons work even when their zone is hidden, so the other family can shrink here as
  // well. From then on the zones alternate the same way for both.
  press("Fire10");
  EXPECT_FALSE(zone(Shrink::kShrinkZone));
  EXPECT_TRUE(zone(Shrink::kGrowZone));
  press("Fire11");
  EXPECT_TRUE(zone(Shrink::kShrinkZone));
  EXPECT_FALSE(zone(Shrink::kGrowZone));
}

INSTANTIATE_TEST_SUITE_P(Families, ShrinkZones, ::testing::Values(0, 1),
                         [](const auto& info) { return "family" + std::to_string(info.param); });

TEST(GrenadeArc, FlightTimeIsTheDistanceOverTheHorizontalSpeed) {
  // At 45 degrees the launch speed is the root of 10 * 9.8 = 98, about 9.9. Each component is then
  // 7, and 10 units at 7 a second take 1.43 s.
  const Gernade::Arc a = Gernade::arc(10, 45, 9.8f);
  EXPECT_NEAR(a.vx, 7, 1e-3f);
  EXPECT_NEAR(a.vy, 7, 1e-3f);
  EXPECT_NEAR(a.time, 10.0f / 7, 1e-4f);
  // With no distance the speed is 0, and dividing by it would give no number. The time has to be
  // set to 0 instead.
  const Gernade::Arc none = Gernade::arc(0, 45, 9.8f);
  EXPECT_EQ(none.time, 0);
  EXPECT_EQ(none.vx, 0);
}

class Grenade : public ::testing::Test {
 protected:
  // Puts the thrower at {1, 0, 2} and wires the grenade before any frame runs. The shell itself is
  // left at the origin, so a test can see when it is first moved.
  void throwAt(eng::Vec3 target) {
    thrower->transform().setPosition({1, 0, 2});
    auto* g = thrower->addComponent<Gernade>();
    eng::GameObject* aim = engine.scene().create("Aim");
    aim->transform().setPosition(target);
    g->Target = aim->ref();
    g->Projectile = shell->ref();
  }
  eng::Engine engine;
  eng::GameObject* thrower = engine.scene().create("GrenadeThrow");
  eng::GameObject* shell = engine.scene().create("Shell");
  static constexpr double kDt = 1.0 / 120;
};

TEST_F(Grenade, WaitsItsFuseThenArcsOntoTheTarget) {
  throwAt({1, 0, 12});
  engine.runSeconds(1.4, kDt);
  EXPECT_EQ(shell->transform().position(), eng::Vec3{}) << "still on its fuse";
  // 0.1 s finishes the 1.5 s fuse and 0.7 s is flight. That puts the shell at z = 2 + 4.9 = 6.9
  // and at a height of 4.9 - 2.4 = 2.5, close to the top of its arc.
  engine.runSeconds(0.1 + 0.7, kDt);
  const eng::Vec3 mid = shell->transform().position();
  EXPECT_NEAR(mid.z, 2 + 0.7f * 7, 0.15f);
  EXPECT_NEAR(mid.y, 7 * 0.7f - 4.9f * 0.7f * 0.7f, 0.15f) << "rising then falling";
  // The flight lasts 1.43 s and this goes past it, so the check also shows that the shell stops at
  // the target.
  engine.runSeconds(1, kDt);
  const eng::Vec3 end = shell->transform().position();
  EXPECT_NEAR(end.z, 12, 0.1f);
  EXPECT_NEAR(end.y, 0, 0.1f);
  EXPECT_NEAR(end.x, 1, 1e-3f);
}

TEST_F(Grenade, ATargetAtTheThrowPointGivesNoFlight) {
  // The target is the throw point itself, which makes the distance 0.
  throwAt({1, 0, 2});
  engine.runSeconds(3, kDt);
  const eng::Vec3 at = shell->transform().position();
  EXPECT_EQ(at, (eng::Vec3{1, 0, 2})) << "put at the throw point, never moved";
  // A check of its own for a flight time that came from dividing zero by zero.
  EXPECT_FALSE(std::isnan(at.y));
}

}  // namespace
}  // namespace game::test
