// [player] The zone creatures: the skittish creature's notice radius, flights and
// recoil, the helicopter's guns and rotor, the touch-steered demon and the enemy
// jump boxes.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/kits/CharacterStatus.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "player/CheckForJump.h"
#include "player/DemonController.h"
#include "player/DestroyModelHeliCopter.h"
#include "player/EnemyJump.h"
#include "player/HelicopterAttack.h"
#include "player/Projectile.h"
#include "player/WeakAI.h"

namespace game::test {
namespace {

using eng::GameObject;
using eng::Vec3;

// One frame is a sixtieth of a second, so frames(6) covers the same time as seconds(0.1). Many
// tolerances below are a few frames of travel wide, and a longer step would break them.
constexpr double kDt = 1.0 / 60;

// Degrees 0..360 of a yaw, so turns compare whatever way they were summed.
float wrapped(float deg) {
  // fmod keeps the sign of its input: -450 gives -90, and the next line lifts that to 270.
  float d = std::fmod(deg, 360.0f);
  if (d < 0) d += 360;
  // A turn back to zero can end a hair below 360. 359.9 is returned as -0.1, so a check for "near
  // 0" still passes.
  return d > 359.5f ? d - 360 : d;
}

// Googletest builds a new fixture for each test, so creatures and pupils never carry over. The
// scene reference is taken from the engine, which is why the engine is declared first. Tests move
// objects by hand and then let frames run, so an expectation placed before the next frames() or
// seconds() sees only what the calls themselves changed.
class Zone : public ::testing::Test {
 protected:
  eng::Engine engine;
  eng::Scene& scene = engine.scene();

  void frames(int n) { engine.runFrames(n, kDt); }
  void seconds(double s) { engine.runSeconds(s, kDt); }

  // The "Player" tag is also how tests gather the pupils again to move them away. The sphere's
  // edge lies 0.4 nearer than the position given here.
  GameObject* pupil(Vec3 at, const char* name = "Pupil") {
    GameObject* p = scene.create(name);
    p->setTag("Player");
    p->transform().setPosition(at);
    p->addComponent<eng::SphereCollider>()->radius = 0.4f;
    return p;
  }
  // A creature at the origin facing +z, with its model as a child.
  WeakAI* creature(bool hurt = false) {
    GameObject* c = scene.create("Creature");
    c->setTag("Enemy");
    auto* status = c->addComponent<eng::CharacterStatus>();
    if (hurt) status->health = status->maxHealth - 1;
    GameObject* model = scene.create("Model", c);
    auto* ai = c->addComponent<WeakAI>();
    ai->mainModel = model->ref();
    return ai;
  }
  // Reads the model's local yaw, not the creature's. A flight turns the child alone, so the root
  // keeps facing +z and "backwards" stays -z.
  static float yaw(const WeakAI* ai) { return wrapped(ai->mainModel->transform().localEulerAngles().y); }
};

TEST_F(Zone, ACreatureNoticesThePupilWithinFifteenAndFromOneHundredEighteenOnceHurt) {
  struct Case {
    const char* what;
    bool hurt;
    float away;
    bool flees;
  };
  const Case cases[] = {
      {"unhurt, just inside 15", false, 14.5f, true},
      {"unhurt, beyond 15", false, 16, false},
      {"unhurt, far", false, 100, false},
      {"hurt, just inside 118", true, 117.5f, true},
      {"hurt, beyond 118", true, 119, false},
  };
  // A fresh engine for each row keeps the creature and pupil of an earlier row out of the next
  // one's range.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    eng::Engine fresh;
    eng::Scene& s = fresh.scene();
    GameObject* p = s.create("Pupil");
    p->setTag("Player");
    // The sphere's edge is what touches: keep its centre at the distance checked.
    p->addComponent<eng::SphereCollider>()->radius = 0.1f;
    // With radius 0.1 the near edge is exactly k.away from the creature: for 14.5 the centre is at
    // 14.6 and the edge at 14.5, inside 15. The 119 row keeps its edge beyond 118 in the same way.
    p->transform().setPosition({0, 0, k.away + 0.1f});
    GameObject* c = s.create("Creature");
    auto* status = c->addComponent<eng::CharacterStatus>();
    if (k.hurt) status->health = 50;
    auto* ai = c->addComponent<WeakAI>();
    EXPECT_FLOAT_EQ(ai->noticeRadius(), k.hurt ? 118.0f : 15.0f);
    fresh.runFrames(2, kDt);
    EXPECT_EQ(ai->RunningInRange, k.flees);
    // A fleeing creature holds state 0 and the pupil as its target; one that saw nobody holds 2
    // and no target.
    EXPECT_EQ(ai->followState, k.flees ? 0 : 2);
    EXPECT_EQ(ai->followTarget.get(), k.flees ? p : nullptr);
  }
}

// The pupil is taken out of range after the first frame, so no second flight can start and the
// distances measure one flight alone. The model turns by 180, the default angle.
TEST_F(Zone, AFlightTurnsTheModelRunsBackForTurnDelaySecondsThenWatchesAgain) {
  WeakAI* ai = creature();
  GameObject* p = pupil({0, 0, 5});
  frames(1);
  ASSERT_TRUE(ai->RunningInRange);
  EXPECT_NEAR(yaw(ai), 180, 0.1f);
  p->transform().setPosition({0, 0, 500});  // gone: only the flight runs now
  seconds(2);
  EXPECT_TRUE(ai->RunningInRange);
  // At 4 units a second a frame covers about 0.067, so the tolerance of 0.2 allows about three
  // frames of difference.
  EXPECT_NEAR(ai->transform().position().z, -8, 0.2f) << "4 units a second backwards";
  // With the first frame and the 2 seconds before, 4.1 seconds and a frame have passed, just over
  // the flight's 4. The creature must have stopped at 4 x 4 = 16 units rather than run on.
  seconds(2.1);
  EXPECT_FALSE(ai->RunningInRange);
  EXPECT_EQ(ai->followState, 2);
  EXPECT_NEAR(yaw(ai), 0, 0.1f);
  EXPECT_NEAR(ai->transform().position().z, -16, 0.2f) << "a 4-second flight";
}

// Both pupils stand about 3.6 away, well within 15, so one frame starts a flight for each. An
// angle of 90 makes the sum visible: one turn would read 90, two read 180.
TEST_F(Zone, TwoPupilsAtOnceStartTwoFlightsWhoseTurnsAddUpAndAreBothGivenBack) {
  WeakAI* ai = creature();
  ai->angle = 90;
  pupil({2, 0, 3}, "PupilA");
  pupil({-2, 0, 3}, "PupilB");
  frames(1);
  EXPECT_NEAR(yaw(ai), 180, 0.1f) << "90 twice";
  // Both pupils go out of range before the flights end, otherwise the creature would notice them
  // again and turn once more.
  for (GameObject* o : scene.findAllWithTag("Player")) o->transform().setPosition({0, 0, 900});
  seconds(4.1);
  EXPECT_FALSE(ai->RunningInRange);
  EXPECT_NEAR(yaw(ai), 0, 0.1f);
}

// The turn is picked per flight but kept in the one field angle, so the second pick replaces the
// first. Each flight then gives back whatever angle holds at its end. With picks of 180 and then
// 90 the model stands at 270 during the flights and ends at 270 - 2 x 90 = 90, not at its starting
// yaw.
TEST_F(Zone, WithAllowTurnAFlightGoesBackLeftOrRightAndTwoAtOnceBothGiveBackTheSecond) {
  std::set<int> seen;
  for (uint64_t seed = 1; seed <= 24; ++seed) {
    eng::Engine fresh;
    // Seeded before the creature exists, so the picks depend on the loop's seed alone and a
    // failing seed can be run again.
    fresh.random().seed(seed);
    eng::Scene& s = fresh.scene();
    GameObject* c = s.create("Creature");
    GameObject* model = s.create("Model", c);
    auto* ai = c->addComponent<WeakAI>();
    ai->mainModel = model->ref();
    // Must be set before the first frame, since that frame starts both flights.
    ai->allowTurn = true;
    for (float x : {1.0f, -1.0f}) {
      GameObject* p = s.create("Pupil");
      p->setTag("Player");
      p->addComponent<eng::SphereCollider>();
      p->transform().setPosition({x, 0, 3});
    }
    fresh.runFrames(1, kDt);
    // Read after both flights have started, so this is the later pick, the one both will give
    // back.
    const int second = ai->angle;
    EXPECT_TRUE(second == 180 || second == 90 || second == -90) << second;
    seen.insert(second);
    const float during = yaw(ai);
    for (GameObject* o : s.findAllWithTag("Player")) o->transform().setPosition({0, 0, 900});
    fresh.runSeconds(4.1, kDt);
    // The difference is wrapped as well, because the yaw comes back as 0 to 360 while the expected
    // value can be negative: two picks of -90 and 180 leave 90 - 360 = -270, which is the same way
    // as 90.
    EXPECT_NEAR(wrapped(yaw(ai) - (during - 2.0f * float(second))), 0, 0.2f)
        << "seed " << seed << ": both flights give back " << second;
  }
  EXPECT_EQ(seen.size(), 3u) << "back, left and right all come up";
}

// No pupil stands in this scene, so the recoil is the one thing that moves the creature. The flags
// and the sound come at once from Flinch, while the animator's "hurt" follows a frame later, both
// when it rises and when it falls.
TEST_F(Zone, AHitKnocksTheCreatureBackForAFifthOfASecondUnlessItIsStable) {
  WeakAI* ai = creature();
  // Empties the record of plays, so the count of 1 below belongs to this hit.
  engine.service<eng::Audio>().clearPlays();
  ai->hurtVoice = "monster_hurt";
  auto* anim = ai->gameObject().addComponent<eng::Animator>();
  anim->declareParameter("hurt", eng::AnimatorParameterType::Bool);
  ai->useMecanim = true;
  ai->animator = anim->ref<eng::Animator>();
  frames(1);
  // The direction points along +x on purpose: the creature must still move along its own -z,
  // leaving x at 0.
  ai->Flinch({1, 0, 0});
  EXPECT_TRUE(ai->flinch);
  EXPECT_TRUE(ai->cancelAttack);
  EXPECT_EQ(ai->followState, 0);
  EXPECT_EQ(engine.service<eng::Audio>().playedCount("monster_hurt"), 1u);
  frames(1);
  EXPECT_TRUE(anim->getBool("hurt"));
  // Past the 0.2 seconds of recoil, so the flag is down and the distance final: 6 x 0.2 = 1.2. A
  // frame covers 0.1, which the tolerance of 0.15 allows for.
  seconds(0.3);
  EXPECT_FALSE(ai->flinch);
  frames(1);
  EXPECT_FALSE(anim->getBool("hurt"));
  EXPECT_NEAR(ai->transform().position().z, -1.2f, 0.15f) << "6 units a second for 0.2 s, backwards";
  EXPECT_NEAR(ai->transform().position().x, 0, 1e-4f) << "the hit's own direction is not used";

  WeakAI* rock = creature();
  rock->stability = true;
  frames(1);
  rock->Flinch();
  EXPECT_FALSE(rock->flinch);
  EXPECT_FALSE(rock->cancelAttack);
}

// Flinch is not called here: the damage goes in through the status kit, and the raised flags show
// that it reaches the creature. The lost health also widens the notice radius from 15 to 118.
TEST_F(Zone, EveryHitTheStatusKitLandsMakesTheCreatureFlinch) {
  WeakAI* ai = creature();
  frames(1);
  auto* status = ai->getComponent<eng::CharacterStatus>();
  status->OnDamage(10, eng::CharacterStatus::kFire);
  EXPECT_TRUE(ai->flinch);
  EXPECT_TRUE(ai->cancelAttack);
  EXPECT_FLOAT_EQ(ai->noticeRadius(), 118) << "hurt now";
}

TEST_F(Zone, ADeadCreatureMakesNoHurtSound) {
  WeakAI* ai = creature();
  ai->hurtVoice = "monster_hurt";
  frames(1);
  // Health is written directly instead of through OnDamage, so the Flinch below is the only hit
  // made here.
  ai->getComponent<eng::CharacterStatus>()->health = 0;
  engine.service<eng::Audio>().clearPlays();
  ai->Flinch();
  EXPECT_EQ(engine.service<eng::Audio>().playedCount("monster_hurt"), 0u);
  EXPECT_TRUE(ai->flinch) << "it still recoils";
}

// The pupil is moved through three distances: 150 is near enough to be seen but not shot at, 300
// is out of sight but still remembered, and 19 draws fire.
TEST_F(Zone, TheHelicopterFiresWhenItsRememberedTargetIsCloseThenCoolsDown) {
  int shots = 0;
  // The lambda runs for each bullet made from the template, so shots counts bullets. It holds a
  // reference to the local counter and must not run after the test returns.
  scene.registerTemplate("HeliShot", [&shots](GameObject& o) {
    ++shots;
    o.addComponent<Projectile>()->damage = 2;
  });
  GameObject* heli = scene.create("Helicopter");
  auto* guns = heli->addComponent<HelicopterAttack>();
  guns->bulletPrefab = "HeliShot";
  guns->atk = 7;
  guns->matk = 3;
  GameObject* p = pupil({0, 0, 150});
  frames(1);
  EXPECT_EQ(guns->FollowTarget.get(), p) << "seen within 200";
  EXPECT_EQ(shots, 0) << "too far to fire";
  p->transform().setPosition({0, 0, 300});
  frames(1);
  EXPECT_EQ(guns->FollowTarget.get(), p) << "a target is never forgotten";
  p->transform().setPosition({0, 0, 19});
  frames(1);
  EXPECT_EQ(shots, 1);
  EXPECT_TRUE(guns->Freeze);
  // Looked up right after the frame that fired, before the shot has had time to go anywhere. Its
  // total is 2 + 7 + 3 = 12.
  auto* shot = scene.find("HeliShot(Clone)")->getComponent<Projectile>();
  EXPECT_EQ(shot->shooterTag, "Enemy");
  EXPECT_EQ(shot->shooter.get(), heli);
  EXPECT_EQ(shot->totalDamage, 12) << "its own 2 with the helicopter's 7 and 3";
  // The two waits straddle the 10 second cooldown: nothing at 9.9, the second shot by 10.1.
  seconds(9.9);
  EXPECT_EQ(shots, 1) << "cooling down for 10 s";
  seconds(0.2);
  EXPECT_EQ(shots, 2);
}

TEST_F(Zone, TheRotorSpinsAboutItsOwnAxesAtItsSpeed) {
  GameObject* heli = scene.create("Helicopter");
  GameObject* rotor = scene.create("Rotor", heli);
  auto* spin = heli->addComponent<DestroyModelHeliCopter>();
  spin->Helicopter = rotor->ref();
  spin->speed = 0.5f;
  frames(1);  // starts the clock
  const eng::Quat before = rotor->transform().localRotation();
  seconds(0.5);
  const eng::Quat after = rotor->transform().localRotation();
  // Half a second at (0, 1, 100) x 0.5 degrees a second: 25 about z (and a quarter about y).
  EXPECT_NEAR(eng::Quat::angle(before, after), 25, 1.0f);
}

// Drives the demon through touches alone: a pointer position is resolved to one of three named
// objects, and the controller acts on the one touched. The controller's demon field is never
// assigned here; the first test checks that it came to hold the object created under kDemonName.
class Demon : public Zone {
 protected:
  GameObject* demon = nullptr;
  GameObject* targets[3] = {};
  DemonController* control = nullptr;
  eng::Input& input() { return engine.service<eng::Input>(); }

  void SetUp() override {
    GameObject* floor = scene.create("Floor");
    // The floor is 1 thick and centred half a unit down, so its top lies at y = 0.
    floor->transform().setPosition({0, -0.5f, 0});
    floor->addComponent<eng::BoxCollider>()->size = {100, 1, 100};
    demon = scene.create(DemonController::kDemonName);
    demon->transform().setPosition({0, 1.05f, 0});
    demon->addComponent<eng::CharacterController>();
    const char* names[] = {"Left", "Right", "Up"};
    // The order matters, as the resolver below picks a target by the index of its third.
    for (int i = 0; i < 3; ++i) targets[i] = scene.create(names[i]);
    // The screen in thirds: left, right, up.
    input().setTouchObjectResolver([this](eng::Vec2 p) { return targets[std::min(2, int(p.x / 400))]; });
    control = scene.create("DemonControls")->addComponent<DemonController>();
    frames(20);  // settles on the floor
  }
  float x() const { return demon->transform().position().x; }
};

TEST_F(Demon, HoldingRightWalksItThatWayOnlyWhileTheFingerIsDown) {
  ASSERT_EQ(control->demon.get(), demon);
  const float start = x();
  input().pointerDown(0, {500, 300});
  seconds(1);
  EXPECT_NEAR(demon->transform().eulerAngles().y, 90, 0.5f);
  EXPECT_NEAR(x() - start, 0.7f, 0.05f) << "0.7 units a second";
  input().pointerUp(0, {500, 300});
  // Gives the release time to take effect before the resting position is read.
  frames(2);
  const float stopped = x();
  seconds(0.5);
  EXPECT_NEAR(x(), stopped, 1e-3f);
}

// Both fingers go down before a frame runs, so the controller meets them together. The first stays
// down on the right throughout and must still not win.
TEST_F(Demon, TheLastTouchDownOfAFrameDecidesTheWay) {
  input().pointerDown(0, {500, 300});  // right
  input().pointerDown(1, {100, 300});  // left, later
  frames(3);
  EXPECT_NEAR(demon->transform().eulerAngles().y, 270, 0.5f) << "facing left (-90)";
  EXPECT_LT(control->moveDirection.x, 0.01f);
}

TEST_F(Demon, UpJumpsFromTheGroundAndGravityBringsItDown) {
  const float ground = demon->transform().position().y;
  input().pointerDown(0, {1000, 300});
  frames(1);
  // Released after one frame, so no finger is down to ask for another jump when it lands, and the
  // height at the end is the resting one.
  input().pointerUp(0, {1000, 300});
  seconds(0.3);
  EXPECT_GT(demon->transform().position().y, ground + 0.4f);
  seconds(2);
  EXPECT_NEAR(demon->transform().position().y, ground, 0.05f);
}

TEST_F(Demon, ItHearsNoTouchWhileSwitchedOff) {
  // Switched off before the finger goes down. The finger then stays down for half a second, yet
  // neither the position nor moveDirection may change.
  control->setEnabled(false);
  const float start = x();
  input().pointerDown(0, {500, 300});
  seconds(0.5);
  EXPECT_NEAR(x(), start, 1e-3f);
  EXPECT_EQ(control->moveDirection.x, 0);
}

// The trigger callbacks are called by hand, so no overlap has to be arranged and the box changes
// at once, with no frame between.
TEST_F(Zone, TheJumpBoxIsSolidWhileThePupilIsNearAndMakesEnemiesLeap) {
  GameObject* box = scene.create("EnemyJump");
  auto* solid = box->addComponent<eng::BoxCollider>();
  solid->isTrigger = true;
  auto* jump = box->addComponent<EnemyJump>();
  auto* check = scene.create("CheckForJump")->addComponent<CheckForJump>();
  check->EnemyJump = box->ref();
  GameObject* p = pupil({0, 0, 0});
  check->onTriggerEnter(*p);
  EXPECT_FALSE(solid->isTrigger);
  check->onTriggerExit(*p);
  EXPECT_TRUE(solid->isTrigger);
  p->transform().setPosition({0, 0, 900});  // out of the creature's sight

  WeakAI* ai = creature();
  auto* anim = ai->mainModel->addComponent<eng::Animator>();
  // The jump state must exist on the model's animator, since the check below reads it back as the
  // current state.
  anim->addState("Idle");
  anim->addState(EnemyJump::kJumpState);
  ai->transform().setPosition({1, 0, 0});
  ai->transform().setEulerAngles({0, 90, 0});  // facing +x
  frames(1);
  jump->onTriggerEnter(ai->gameObject());
  frames(1);
  EXPECT_EQ(anim->currentState().name, EnemyJump::kJumpState);
  // The leap waits a second after the trigger. One frame and 0.9 seconds leave the creature at x =
  // 1; another 0.2 passes the second and puts it at 1 + 5 = 6.
  seconds(0.9);
  EXPECT_NEAR(ai->transform().position().x, 1, 1e-3f);
  seconds(0.2);
  EXPECT_NEAR(ai->transform().position().x, 6, 1e-3f) << "5 units along its facing, a second later";

  GameObject* gone = scene.create("Gone");
  gone->setTag("Enemy");
  jump->onTriggerEnter(*gone);
  // Destroyed while its leap is still pending. There is no expectation to check: the test passes
  // this step by getting through the wait.
  scene.destroy(gone);
  seconds(1.2);  // the leap finds it gone and does nothing

  GameObject* friendly = scene.create("Friend");
  jump->onTriggerEnter(*friendly);
  seconds(1.2);
  EXPECT_NEAR(friendly->transform().position().x, 0, 1e-3f) << "only enemies jump";
}

}  // namespace
}  // namespace game::test
