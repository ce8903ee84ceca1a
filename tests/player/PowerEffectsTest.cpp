// [player] The powers that strike effects: the smash and what it knocks away, the
// three flames, the water shot and the summoned pet.

#include "AttackFixture.h"

#include "engine/core/Log.h"
#include "engine/kits/AiFollow.h"
#include "engine/kits/MovementJoystick.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "player/FlameThrough.h"
#include "player/PlayeraddForce.h"
#include "player/PowerCast.h"
#include "player/Projectile.h"
#include "player/ShootWater.h"
#include "player/SmashEffect.h"
#include "player/SpawnPetC.h"
#include "player/SpeedModes.h"

namespace game::test {
namespace {

// Presses power buttons on a small attack scene and checks what is spawned, when, and how long the
// pupil stays locked. Powers follow one pattern: the press stops the pupil, the effect appears
// after a delay, and control returns later still. Spawns are recorded by template name and time,
// so tests note the time before a press and compare. The water shot differs, as it leaves the
// pupil free, and the pet tests spawn the summoning effect directly instead of pressing a button.
class SmashTest : public AttackTest {
 protected:
  SmashTest() {
    smasher = equip<SmashEffect>();
    // Another template than the strike's "Bolt", so that dust and strike can be counted apart.
    smasher->SmashParticles = "Spark";
    knock = hero->addComponent<PlayeraddForce>();
    frames(1);
  }
  // A tagged crate that is held still: kinematic and without gravity. A knock has to flip both
  // settings, which is how tests tell that it happened.
  eng::GameObject* pickUp() {
    eng::GameObject* box = scene.create("Crate");
    box->setTag("PickUp");
    auto* body = box->addComponent<eng::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    return box;
  }
  SmashEffect* smasher = nullptr;
  PlayeraddForce* knock = nullptr;
};

TEST_F(SmashTest, StrikesHalfASecondInAndGivesControlBackAfterPointSix) {
  EXPECT_FLOAT_EQ(knock->Speed, 10);
  EXPECT_FALSE(knock->Swimming);
  const double t0 = now();
  hold("Fire2");
  frames(1);
  // Released after one frame, so that the button does not start another smash later.
  hold("Fire2", false);
  EXPECT_TRUE(smasher->smash);
  EXPECT_EQ(speedMode(), SpeedModes::kStill);
  EXPECT_FALSE(ready());
  seconds(0.6);
  ASSERT_EQ(spawned("Bolt"), 1);
  EXPECT_NEAR(spawnTimes("Bolt")[0] - t0, 0.5, 0.04);
  EXPECT_EQ(spawned("Spark"), 0) << "no dust in the air: the pupil has no ground under it";
  // The strike comes at about 0.5 s and control returns 0.6 s after it, at about 1.1 s. The checks
  // sit on either side, at 1.05 s and 1.15 s.
  seconds(0.45);
  EXPECT_TRUE(smasher->smash);
  seconds(0.1);
  EXPECT_FALSE(smasher->smash);
  EXPECT_TRUE(ready());
  EXPECT_EQ(speedMode(), SpeedModes::kWalk);
}

TEST_F(SmashTest, OnTheGroundTheSmashRaisesDust) {
  eng::GameObject* floor = scene.create("Floor");
  // The box is 1 high and centred at -0.5, so its top lies at height 0.
  floor->transform().setPosition({0, -0.5f, 0});
  floor->addComponent<eng::BoxCollider>()->size = {20, 1, 20};
  hero->transform().setPosition({0, 1, 0});
  auto* cc = hero->addComponent<eng::CharacterController>();
  frames(1);
  // Being grounded comes from a move that hits something, so the pupil is pushed 2 units down from
  // height 1 onto the floor.
  cc->move({0, -2, 0});
  ASSERT_TRUE(cc->isGrounded());
  pressJ();
  seconds(0.6);
  EXPECT_EQ(spawned("Spark"), 1);
}

TEST_F(SmashTest, KnocksLooseThingsAwayOnlyWhileSmashing) {
  eng::GameObject* before = pickUp();
  // The same contact before any smash, to show that touching alone does nothing.
  knock->onTriggerEnter(*before);
  EXPECT_TRUE(before->getComponent<eng::Rigidbody>()->isKinematic) << "not smashing: left alone";
  EXPECT_FALSE(engine.log().contains("Pick Up"));

  hold("Fire2");
  frames(1);
  hold("Fire2", false);
  eng::GameObject* crate = pickUp();
  // The crate will be destroyed, after which the raw pointer must not be used. The reference turns
  // false instead.
  eng::Ref<eng::GameObject> ref = crate->ref();
  knock->onTriggerEnter(*crate);
  EXPECT_TRUE(engine.log().contains("Pick Up"));
  auto* body = crate->getComponent<eng::Rigidbody>();
  EXPECT_FALSE(body->isKinematic);
  EXPECT_TRUE(body->useGravity);
  // 9.5 s and then 0.6 s more bracket the ten seconds until removal.
  seconds(9.5);
  EXPECT_TRUE(ref);
  seconds(0.6);
  EXPECT_FALSE(ref) << "removed 10 s after the knock";
}

TEST_F(AttackTest, EachFlameHasItsButtonAndEndsASprint) {
  struct Case {
    const char* button;
    int skill;
  };
  for (const Case c : {Case{"Fire2", 0}, Case{"Fire3", 1}, Case{"Fire4", 2}}) {
    SCOPED_TRACE(c.button);
    // Each round adds its own component and destroys it at the end, so that two of them never
    // answer the same button.
    auto* flames = hero->addComponent<FlameThrough>();
    flames->Hero = hero->ref();
    flames->SkillPrefab = {"Bolt", "Kick", "Spin"};
    frames(1);
    EXPECT_EQ(speedMode(), SpeedModes::kWalk) << "the flames set walking on start";
    // Sprinting is switched on so that the press has a sprint to end.
    sprint->OnSprint();
    const double t0 = now();
    // The list of spawns grows from round to round, so just the increase counts.
    const int before = int(spawns.size());
    hold(c.button);
    frames(1);
    hold(c.button, false);
    EXPECT_FALSE(sprint->SprintOnOff);
    EXPECT_EQ(speedMode(), SpeedModes::kStill);
    EXPECT_EQ(flames->lastSkill(), c.skill);
    seconds(0.6);
    ASSERT_EQ(int(spawns.size()), before + 1);
    EXPECT_EQ(spawns.back().name, flames->SkillPrefab[size_t(c.skill)]);
    EXPECT_NEAR(spawns.back().at - t0, 0.5, 0.04);
    // The flame comes at 0.5 s and the lock ends 1.5 s later, at 2 s. The checks fall at about 1.9
    // s and 2.05 s.
    seconds(1.3);
    EXPECT_FALSE(ready());
    seconds(0.15);
    EXPECT_TRUE(ready()) << "1.5 s after the flame";
    scene.destroyComponent(flames);
    frames(1);
  }
}

TEST_F(AttackTest, JTakesTheFirstFlameOnly) {
  auto* flames = equip<FlameThrough>();
  flames->SkillPrefab = {"Bolt", "Kick", "Spin"};
  frames(1);
  pressJ();
  // Longer than a whole flame with its lock-out, so flames started by the same key would have
  // appeared.
  seconds(2.5);
  EXPECT_EQ(spawned("Bolt"), 1);
  EXPECT_EQ(spawned("Kick") + spawned("Spin"), 0);
}

// Gives the water shot a joystick and a single attack point.
class WaterTest : public AttackTest {
 protected:
  WaterTest() {
    water = equip<ShootWater>();
    stickObj = scene.create("Stick");
    stick = stickObj->addComponent<eng::MovementJoystick>();
    // Links the trigger to this joystick, so that a change of speed mode can be read from its
    // speed.
    trigger->Joystick = stick->ref<eng::MovementJoystick>();
    water->controls = stickObj->ref();
    water->attackPoint = {scene.create("Nozzle")->ref()};
    // Away from the origin, so that a shot found here must have taken its place from the point.
    water->attackPoint[0]->transform().setPosition({0, 1, 2});
    frames(1);
  }
  ShootWater* water = nullptr;
  eng::GameObject* stickObj = nullptr;
  eng::MovementJoystick* stick = nullptr;
};

TEST_F(WaterTest, ShootsTwoSecondsInFromTheFirstPointAndKeepsOutOfTheContract) {
  const double t0 = now();
  hold("WaterShoot");
  frames(1);
  hold("WaterShoot", false);
  EXPECT_FALSE(water->allowAttack);
  EXPECT_TRUE(ready()) << "the pupil may still jump or attack";
  EXPECT_EQ(speedMode(), SpeedModes::kWalk);
  seconds(2.1);
  ASSERT_EQ(spawned("Bolt"), 1);
  EXPECT_NEAR(spawnTimes("Bolt")[0] - t0, 2, 0.04);
  EXPECT_EQ(spawns[0].object->transform().position(), (eng::Vec3{0, 1, 2}));
  EXPECT_EQ(spawns[0].object->getComponent<Projectile>()->totalDamage, 1 + 7 + 3);
  EXPECT_EQ(engine.log().count("Water"), 1u);
  EXPECT_EQ(stick->speed, (eng::Vec2{80, 10})) << "the speed mode put walking back";
  seconds(1);
  EXPECT_TRUE(water->allowAttack);
}

TEST_F(WaterTest, BusyWhileAShotIsOnItsWay) {
  hold("WaterShoot");
  // If the shot did not mark itself busy, each held frame would start another, and those would
  // come out right behind the first at 2 s. 2.5 s leaves them time to show.
  seconds(2.5);
  hold("WaterShoot", false);
  EXPECT_EQ(spawned("Bolt"), 1) << "one shot until allowed again";
}

TEST_F(AttackTest, ACastAnswersOnlyItsOwnButton) {
  auto* cast = equip<PowerCast>();
  cast->button = "Fire7";
  frames(1);
  hold("Fire6");
  // Past the half-second delay of a cast, so a wrongly accepted button would have produced its
  // bolt.
  seconds(0.6);
  hold("Fire6", false);
  EXPECT_EQ(spawned("Bolt"), 0);
  const double t0 = now();
  hold("Fire7");
  frames(1);
  hold("Fire7", false);
  EXPECT_FALSE(ready());
  EXPECT_EQ(speedMode(), SpeedModes::kStill);
  seconds(0.6);
  ASSERT_EQ(spawned("Bolt"), 1);
  EXPECT_NEAR(spawnTimes("Bolt")[0] - t0, 0.5, 0.04);
  // The bolt comes at 0.5 s and the pupil is free 1 s later, at 1.5 s. This check is at about 1.55
  // s.
  seconds(0.95);
  EXPECT_TRUE(ready()) << "1 s after the cast";
}

// Registers the pets and the effect that summons them. The templates note each pet they build in
// pets, in order of appearance.
class PetTest : public AttackTest {
 protected:
  PetTest() {
    scene.registerTemplate("Pet", [this](eng::GameObject& o) {
      o.addComponent<eng::CharacterStatus>();
      o.addComponent<eng::AiFollow>();
      pets.push_back(&o);
    });
    // A pet that stays as it was put, to see how it was turned.
    scene.registerTemplate("Statue", [this](eng::GameObject& o) { pets.push_back(&o); });
    scene.registerTemplate("Summon", [](eng::GameObject& o) {
      o.addComponent<Projectile>();
      o.addComponent<SpawnPetC>()->petPrefab = "Pet";
    });
    // A quarter turn, so that a pet turned like its master differs from one left at the default.
    hero->transform().setEulerAngles({0, 90, 0});
  }
  eng::Ref<eng::GameObject> summon(eng::Vec3 at) {
    eng::GameObject* effect = scene.spawn("Summon", at, {});
    // Must come before the first frame, as the pet gets its master from the projectile.
    effect->getComponent<Projectile>()->setUp(1, 1, "Player", hero);
    eng::Ref<eng::GameObject> ref = effect->ref();
    // By the end of these frames the pet is out and the effect is gone, which is why a reference
    // is returned and not a pointer.
    frames(2);
    return ref;
  }
  std::vector<eng::GameObject*> pets;
};

TEST_F(PetTest, APetAppearsAboveTheEffectFollowingItsMaster) {
  eng::Ref<eng::GameObject> effect = summon({2, 0, 3});
  EXPECT_FALSE(effect) << "the summoning effect goes";
  ASSERT_EQ(pets.size(), 1u);
  EXPECT_NEAR(pets[0]->transform().position().y, 0.3f, 1e-4f);
  EXPECT_EQ(pets[0]->getComponent<eng::AiFollow>()->followTarget.get(), hero);
  EXPECT_EQ(trigger->pet.get(), pets[0]);
}

TEST_F(PetTest, ThePetIsTurnedLikeItsMaster) {
  // Registering the name again replaces the effect, so this test's summon() brings the statue,
  // which has no follower to turn it.
  scene.registerTemplate("Summon", [](eng::GameObject& o) {
    o.addComponent<Projectile>();
    o.addComponent<SpawnPetC>()->petPrefab = "Statue";
  });
  summon({2, 0, 3});
  ASSERT_EQ(pets.size(), 1u);
  EXPECT_NEAR(pets[0]->transform().eulerAngles().y, 90, 0.01f);
}

TEST_F(PetTest, ASecondSummonReplacesTheFirstPet) {
  summon({0, 0, 0});
  summon({1, 0, 0});
  ASSERT_EQ(pets.size(), 2u);
  // The first pet is marked dead when the second arrives, and the trigger then points to the new
  // one.
  EXPECT_TRUE(pets[0]->getComponent<eng::CharacterStatus>()->dead);
  EXPECT_FALSE(pets[1]->getComponent<eng::CharacterStatus>()->dead);
  EXPECT_EQ(trigger->pet.get(), pets[1]);
}

}  // namespace
}  // namespace game::test
