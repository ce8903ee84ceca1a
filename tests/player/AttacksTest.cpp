// The pupil's attacks: the shared contract (one attack per press, standing still
// while it runs, control back on time), each attack's timings, the axe ending a
// sprint, the bare-handed moves' order and continuous fire on game time.
#include <functional>
#include <memory>

#include "AttackFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/kits/MovementJoystick.h"
#include "player/AxeAttack.h"
#include "player/AxePower.h"
#include "player/BowArrowAttack.h"
#include "player/FlightState.h"
#include "player/GunMeleeAttack.h"
#include "player/PlayerAttack.h"
#include "player/PlayerAttackMultiple.h"
#include "player/PlayerEmptyHandedAttack.h"
#include "player/PlayerFireBall.h"
#include "player/PlayerattackRedEffect.h"
#include "player/Projectile.h"
#include "player/SpeedModes.h"
#include "player/playerattackEffect.h"

namespace game::test {
namespace {

// The flying power as the attacks see it.
class Wings : public eng::Component, public FlightState {
 public:
  bool up = false;
  bool Flying() const override { return up; }
};

// One attack's row. Times are in seconds: from the starting frame to the strike, then from the
// strike until control returns. The equip function hides the concrete class, so one test body can
// drive them all through AttackComponent.
struct Timing {
  const char* name;
  const char* button;
  std::function<AttackComponent*(AttackTest&)> equip;
  double beforeStrike, afterStrike;
};

class AttackTimings : public AttackTest, public ::testing::WithParamInterface<Timing> {};

// Uses addComponent directly instead of the fixture's equip, so the returned attack has neither
// Hero nor SkillPrefab yet; the test body sets both through the base pointer.
template <class T>
std::function<AttackComponent*(AttackTest&)> equipping() {
  return [](AttackTest& t) -> AttackComponent* { return t.hero->addComponent<T>(); };
}

// Looks 0.05 s before and after each expected moment. For PlayerAttack, with 0.1 and 1.0, the
// checks fall at 0.05, 0.15, 1.05 and 1.15 s, around a strike at 0.1 s and a release at 1.1 s.
TEST_P(AttackTimings, ButtonStandsThePupilStillStrikesThenGivesControlBack) {
  const Timing& k = GetParam();
  AttackComponent* attack = k.equip(*this);
  attack->Hero = hero->ref();
  attack->SkillPrefab = "Bolt";
  hold(k.button);
  frames(1);
  // Let go at once, because a button still held would start a second attack after the re-allow and
  // spoil the final checks.
  hold(k.button, false);
  // Taken after the starting frame has run, so the waits below count from the attack's start and
  // not from the press.
  const double start = now();
  EXPECT_TRUE(attack->attacking());
  EXPECT_FALSE(ready());
  EXPECT_EQ(speedMode(), SpeedModes::kStill);

  seconds(k.beforeStrike - 0.05);
  EXPECT_EQ(spawned("Bolt"), 0) << "not before the strike";
  seconds(0.1);
  // An ASSERT, because the lines below index spawns[0] and would read past the end of an empty
  // list.
  ASSERT_EQ(spawned("Bolt"), 1);
  EXPECT_NEAR(spawns[0].at - start, k.beforeStrike, 0.02);
  auto* p = spawns[0].object->getComponent<Projectile>();
  EXPECT_EQ(p->totalDamage, 1 + 7 + 3) << "its own damage plus the pupil's attack values";
  EXPECT_EQ(p->shooterTag, "Player");
  EXPECT_EQ(p->shooter.get(), hero);
  EXPECT_EQ(attack->str, 7);
  EXPECT_EQ(attack->matk, 3);

  // The clock stands at beforeStrike + 0.05, so this wait ends 0.05 s short of the release.
  seconds(k.afterStrike - 0.1);
  EXPECT_FALSE(ready()) << "still running";
  EXPECT_EQ(speedMode(), SpeedModes::kStill);
  seconds(0.1);
  EXPECT_TRUE(ready());
  EXPECT_FALSE(attack->attacking());
  EXPECT_EQ(speedMode(), SpeedModes::kWalk);
  EXPECT_EQ(spawned("Bolt"), 1);
}

// The last argument names each test after its row. gtest needs these names to be unique and made
// of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Attacks, AttackTimings,
    ::testing::Values(Timing{"PlayerAttack", "Fire2", equipping<PlayerAttack>(), 0.1, 1.0},
                      Timing{"GunMeleeAttack", "Fire5", equipping<GunMeleeAttack>(), 0.1, 1.0},
                      Timing{"PlayerFireBall", "Fire6", equipping<PlayerFireBall>(), 0.7, 1.5},
                      Timing{"playerattackEffect", "Fire12", equipping<playerattackEffect>(), 0.7, 1.5},
                      Timing{"AxeAttack", "Fire1", equipping<AxeAttack>(), 0.5, 1.0}),
    [](const ::testing::TestParamInfo<Timing>& info) { return std::string(info.param.name); });

TEST_F(AttackTest, JWithSeveralAttacksStartsExactlyOne) {
  auto* first = equip<PlayerAttack>();
  // A braced list is evaluated left to right, so the components are added in the written order,
  // after PlayerAttack. The expectation that the first one takes J rests on that order.
  std::vector<AttackComponent*> others{equip<GunMeleeAttack>(),
                                       equip<AxeAttack>(),
                                       equip<PlayerFireBall>(),
                                       equip<playerattackEffect>(),
                                       equip<PlayerattackRedEffect>(),
                                       equip<PlayerEmptyHandedAttack>(),
                                       equip<AxePower>()};
  auto* bow = equip<BowArrowAttack>();
  // The bow's SkillPrefab isn't a single string, so equip leaves it alone. With "Bolt" in all four
  // slots, a stray arrow of any kind would raise the count checked below.
  bow->SkillPrefab = {"Bolt", "Bolt", "Bolt", "Bolt"};
  pressJ();
  EXPECT_TRUE(first->attacking()) << "the first component checked takes J";
  for (AttackComponent* other : others) EXPECT_FALSE(other->attacking());
  EXPECT_TRUE(bow->allowAttack());
  // Well past PlayerAttack's 1.1 s, so an attack that had merely waited its turn would have struck
  // by now.
  seconds(3);
  EXPECT_EQ(spawned("Bolt"), 1) << "one strike in all";
  EXPECT_TRUE(ready());
  pressJ();
  EXPECT_TRUE(first->attacking()) << "J again, after the re-allow";
}

TEST_F(AttackTest, AHeldButtonRepeatsOnceTheAttackIsAllowedAgain) {
  equip<PlayerAttack>();
  hold("Fire2");
  // The strikes fall at about 0.1, 1.2 and 2.3 s; a fourth would come after 3.4 s, just beyond
  // this wait.
  seconds(3.35);
  // Strikes at 0.1 s, then every 1.1 s (and a frame) while held.
  EXPECT_EQ(spawned("Bolt"), 3);
}

TEST_F(AttackTest, AJumpLockOutBlocksAttacks) {
  auto* attack = equip<PlayerAttack>();
  // Fireball is the flag ready() reads. Clearing it by hand locks attacks out without any attack
  // running.
  trigger->Fireball = false;
  hold("Fire2");
  frames(5);
  EXPECT_FALSE(attack->attacking());
  // The button has been down all along, so the attack starts on the next frame without a new
  // press.
  trigger->Fireball = true;
  frames(1);
  EXPECT_TRUE(attack->attacking());
}

TEST_F(AttackTest, TheAxeEndsASprintAndLeavesThePupilWalking) {
  auto* axe = equip<AxeAttack>();
  // The animator sits on a separate object that the axe reaches through Player, not through Hero.
  auto* model = scene.create("Model");
  auto* animator = model->addComponent<eng::Animator>();
  // Any speed other than 1 will do: it makes the reset to 1 during the swing visible.
  animator->setSpeed(1.5f);
  axe->Player = model->ref();
  sprint->OnSprint();
  // The toggle reaches the speed mode only through a frame; the ASSERT makes sure there is a
  // sprint to end.
  frames(1);
  ASSERT_EQ(speedMode(), SpeedModes::kSprint);
  hold("Fire1");
  frames(1);
  hold("Fire1", false);
  EXPECT_FALSE(sprint->SprintOnOff);
  EXPECT_EQ(speedMode(), SpeedModes::kStill) << "the swing still stands the pupil still";
  EXPECT_FLOAT_EQ(animator->speed(), 1);
  // The swing takes 0.5 + 1.0 = 1.5 s, so it is over by now.
  seconds(1.6);
  EXPECT_EQ(speedMode(), SpeedModes::kWalk) << "walking, not sprinting, afterwards";
  EXPECT_TRUE(ready());
}

TEST_F(AttackTest, PlayerAttackPlaysItsStateOrStrikesWithoutOne) {
  auto* attack = equip<PlayerAttack>();
  auto* animator = hero->addComponent<eng::Animator>();
  animator->addState("Idle");
  animator->addState("Punch");
  attack->anim = animator->ref<eng::Animator>();
  attack->powerAnim = "Punch";
  hold("Fire2");
  frames(1);
  hold("Fire2", false);
  EXPECT_TRUE(animator->currentState().isName("Punch"));
  // Outlasts the 1.1 s attack; an earlier press would find the pupil still busy.
  seconds(1.5);
  attack->powerAnim.clear();
  // Back to Idle first, so that a second Punch would show up as a change of state.
  animator->play("Idle");
  hold("Fire2");
  frames(1);
  hold("Fire2", false);
  EXPECT_TRUE(animator->currentState().isName("Idle"));
  // Just past the strike at 0.1 s. The count of 2 includes the first press's strike.
  seconds(0.15);
  EXPECT_EQ(spawned("Bolt"), 2) << "the strike comes without an animation";
}

TEST_F(AttackTest, PlayerAttackInTheAirAimsAndComesBackSooner) {
  auto* attack = equip<PlayerAttack>();
  auto* wings = hero->addComponent<Wings>();
  wings->up = true;
  auto* animator = hero->addComponent<eng::Animator>();
  // Both layers start at weight 0, so a weight of 1 after the press can only come from the attack.
  const int arms = animator->addLayer("Arms", 0);
  const int body = animator->addLayer("Body", 0);
  attack->anim = animator->ref<eng::Animator>();
  hold("Fire2");
  frames(1);
  hold("Fire2", false);
  EXPECT_FLOAT_EQ(animator->layerWeight(arms), 1);
  EXPECT_FLOAT_EQ(animator->layerWeight(body), 1);
  EXPECT_TRUE(animator->getBool("Fire"));
  // The checks fall at 0.55, 0.65, 1.05 and 1.15 s, on either side of the strike and of the
  // release.
  seconds(0.55);
  EXPECT_EQ(spawned("Bolt"), 0);
  seconds(0.1);
  EXPECT_EQ(spawned("Bolt"), 1) << "0.6 s in the air";
  seconds(0.4);
  EXPECT_FALSE(ready());
  seconds(0.1);
  EXPECT_TRUE(ready()) << "0.5 s after the strike";
  EXPECT_FLOAT_EQ(animator->layerWeight(arms), 0);
  EXPECT_FALSE(animator->getBool("Fire"));
}

TEST_F(AttackTest, BareHandedMovesAreTestedPunchKickSpin) {
  auto* hands = equip<PlayerEmptyHandedAttack>();
  // The index reported by lastMove() matches the slot: 0 spawns "Bolt", 2 spawns "Spin". A
  // distinct name per slot tells the moves apart.
  hands->SkillPrefab = {"Bolt", "Kick", "Spin"};
  hold("Fire2");
  hold("Fire5");
  frames(1);
  EXPECT_EQ(hands->lastMove(), 0) << "Fire2 before Fire5";
  seconds(1.0);
  EXPECT_EQ(spawned("Bolt"), 1);
  EXPECT_EQ(spawned("Spin"), 0) << "the spin waits for the re-allow";
  // Fire5 stays down alone, so the next move to be allowed is the spin; with Fire2 still held the
  // punch would win again.
  hold("Fire2", false);
  seconds(1.0);
  EXPECT_EQ(hands->lastMove(), 2);
  // Let go while the spin is running, so that it isn't followed by another one.
  hold("Fire5", false);
  seconds(1.0);
  EXPECT_EQ(spawned("Spin"), 1);
  // The gap runs through the punch's recovery, one frame to start again and the spin's own wait:
  // 0.7 + 1.0 + 0.017 = about 1.717 s.
  EXPECT_NEAR(spawnTimes("Spin")[0] - spawnTimes("Bolt")[0], 0.7 + 1.0 + 1.0 / 60, 0.03);
}

TEST_F(AttackTest, RedEffectComesInTwoStages) {
  auto* red = equip<PlayerattackRedEffect>();
  red->SkillPrefab2 = "Bolt2";
  hold("Fire13");
  frames(1);
  hold("Fire13", false);
  seconds(0.15);
  EXPECT_EQ(spawned("Bolt"), 1);
  EXPECT_EQ(spawned("Bolt2"), 0);
  seconds(1.5);
  EXPECT_EQ(spawned("Bolt2"), 1);
  EXPECT_NEAR(spawnTimes("Bolt2")[0] - spawnTimes("Bolt")[0], 1.5, 0.02);
  seconds(1.4);
  EXPECT_FALSE(ready());
  seconds(0.1);
  EXPECT_TRUE(ready());
}

TEST_F(AttackTest, AxePowerNeverHoldsThePupilAndLeavesTheSpeedMode) {
  auto* power = equip<AxePower>();
  power->GroundParticles = "Ground";
  power->AroundParticle = "Ring";
  auto* stickObj = scene.create("Stick");
  auto* stick = stickObj->addComponent<eng::MovementJoystick>();
  power->controls = stickObj->ref();
  // Set directly, without the sprint toggle. Starting from kSprint shows up a write of kStill at
  // the start as well as one of kWalk at the end.
  trigger->JoystickOnOff = SpeedModes::kSprint;
  hold("Fire3");
  frames(1);
  hold("Fire3", false);
  EXPECT_EQ(speedMode(), SpeedModes::kSprint) << "the trigger leaves the speed mode";
  // The attack still takes the shared flag, so other attacks are locked out although the pupil can
  // move.
  EXPECT_FALSE(ready());
  seconds(1.05);
  EXPECT_EQ(spawned("Ground"), 1);
  EXPECT_EQ(spawned("Ring"), 1);
  EXPECT_EQ(spawned("Bolt"), 1);
  EXPECT_FLOAT_EQ(stick->speed.y, 10) << "the joystick is stopped and started in the same step";
  seconds(1.0);
  EXPECT_TRUE(ready());
  EXPECT_EQ(speedMode(), SpeedModes::kSprint);
}

// This weapon leaves Fireball set and fires on its own timer for as long as the button is held, so
// its tests count shots instead of watching ready().
TEST_F(AttackTest, ContinuousFireEveryFifthOfASecondOfGameTimeAndNoneWhilePaused) {
  auto* gun = equip<PlayerAttackMultiple>();
  hold("Fire6");
  frames(1);
  ASSERT_EQ(spawned("Bolt"), 1) << "the first shot in the first held frame";
  EXPECT_EQ(speedMode(), SpeedModes::kStill);
  EXPECT_TRUE(ready()) << "it keeps out of the attack contract";
  // Exactly five more fit: five gaps of at most 0.2 s and a frame take about 1.08 s, while six of
  // at least 0.2 s would need 1.2 s.
  seconds(1.15);
  const auto times = spawnTimes("Bolt");
  ASSERT_EQ(times.size(), 6u) << "five more, each at least 0.2 s and at most a frame more after the last";
  for (size_t i = 1; i < times.size(); ++i) {
    // The 1e-9 absorbs rounding in the subtracted times. The upper bound of 0.225 s leaves half a
    // frame of slack over the one frame a shot can be late.
    EXPECT_GE(times[i] - times[i - 1], 0.2 - 1e-9);
    EXPECT_LE(times[i] - times[i - 1], 0.2 + 1.5 / 60);
  }
  // Frames go on running with the button held, but game time stands still. A timer on any other
  // clock would fire here.
  engine.time().setTimeScale(0);
  seconds(1.0);
  EXPECT_EQ(spawned("Bolt"), 6) << "paused: no shots";
  engine.time().setTimeScale(1);
  seconds(0.25);
  EXPECT_EQ(spawned("Bolt"), 7);
  hold("Fire6", false);
  frames(1);
  EXPECT_FALSE(gun->pressed);
  EXPECT_EQ(speedMode(), SpeedModes::kWalk);
  // Long enough for several more shots, had letting go not stopped the fire.
  seconds(1);
  EXPECT_EQ(spawned("Bolt"), 7);
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// A pupil with a bow whose four arrows have different names, so that a spawn tells which slot was
// shot. The bow model is a child of the pupil.
class Bow : public AttackTest {
 protected:
  BowArrowAttack* bow = nullptr;
  eng::GameObject* model = nullptr;
  Bow() {
    bow = equip<BowArrowAttack>();
    bow->SkillPrefab = {"Bolt", "Spark", "Bolt2", "Kick"};
    bow->ElectricParticle = "Ring";
    model = scene.create("BowModel", hero);
    bow->BowArrow = model->ref();
    // Gives the bow a frame to hide its model, which the first case expects before any shot.
    frames(1);
  }
};

TEST_F(Bow, EachButtonShootsItsArrowOnItsOwnTimes) {
  struct Case {
    const char* button;
    const char* arrow;
    double shot, release;
    int sparks;
  };
  const Case cases[] = {{"Fire13", "Bolt", 1.3, 0.2, 0},
                        {"Fire2", "Spark", 1.4, 0.3, 1},
                        {"Fire3", "Bolt2", 1.4, 0.3, 0},
                        {"Fire5", "Kick", 1.3, 0.2, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.button);
    // The cases share one scene, so the earlier spawns are dropped to let each count start from
    // zero.
    spawns.clear();
    EXPECT_FALSE(model->activeSelf()) << "the bow is hidden between shots";
    hold(k.button);
    frames(1);
    hold(k.button, false);
    EXPECT_FALSE(bow->allowAttack());
    EXPECT_FALSE(ready());
    EXPECT_EQ(speedMode(), SpeedModes::kStill);
    EXPECT_EQ(spawned("Ring"), k.sparks) << "the electric sparkle comes at once";
    seconds(0.65);
    EXPECT_TRUE(model->activeSelf()) << "the bow shows after 0.6 s";
    // The clock stands at 0.65 s, so this ends 0.05 s before the shot. For Fire13 the checks then
    // fall at 1.25, 1.35, 1.45 and 1.55 s, around a shot at 1.3 s and a release at 1.5 s.
    seconds(k.shot - 0.7);
    EXPECT_EQ(spawned(k.arrow), 0);
    seconds(0.1);
    EXPECT_EQ(spawned(k.arrow), 1);
    EXPECT_FALSE(model->activeSelf());
    seconds(k.release - 0.1);
    EXPECT_FALSE(ready());
    seconds(0.1);
    EXPECT_TRUE(ready());
    EXPECT_TRUE(bow->allowAttack());
    EXPECT_EQ(speedMode(), SpeedModes::kWalk);
  }
  // This pupil has no FlightState component, and that counts as being on the ground.
  EXPECT_TRUE(engine.log().contains("false")) << "ground shots";
}

TEST_F(Bow, JShootsThePlainArrowAndAHeldButtonKeepsShooting) {
  pressJ();
  seconds(2);
  EXPECT_EQ(spawned("Bolt"), 1);
  EXPECT_EQ(spawned("Spark") + spawned("Bolt2") + spawned("Kick"), 0);
  // Drops the J shot, so that only the held button's arrows are timed.
  spawns.clear();
  hold("Fire13");
  // Shots come at about 1.3 s and then every 1.5 s and a little: even at the widest gap allowed
  // below, the fourth is at 1.3 + 3 x 1.7 = 6.4 s, and a fifth can't come before 7.3 s.
  seconds(6.5);
  const auto times = spawnTimes("Bolt");
  ASSERT_EQ(times.size(), 4u);
  for (size_t i = 1; i < times.size(); ++i) {
    EXPECT_GE(times[i] - times[i - 1], 1.5);
    EXPECT_LE(times[i] - times[i - 1], 1.7);
  }
}

TEST_F(Bow, InTheAirItAimsAndLowersTheArmsAfter) {
  hero->addComponent<Wings>()->up = true;
  auto* animator = hero->addComponent<eng::Animator>();
  const int arms = animator->addLayer("Arms", 0);
  bow->anim = animator->ref<eng::Animator>();
  hold("Fire2");
  frames(1);
  hold("Fire2", false);
  EXPECT_TRUE(engine.log().contains("true"));
  EXPECT_FLOAT_EQ(animator->layerWeight(arms), 1);
  EXPECT_TRUE(animator->getBool("Fire"));
  // Just past the shot and release of Fire2, 1.4 + 0.3 = 1.7 s.
  seconds(1.8);
  EXPECT_EQ(spawned("Spark"), 1);
  EXPECT_TRUE(ready());
  EXPECT_FLOAT_EQ(animator->layerWeight(arms), 0);
  EXPECT_FALSE(animator->getBool("Fire"));
}

}  // namespace
}  // namespace game::test
