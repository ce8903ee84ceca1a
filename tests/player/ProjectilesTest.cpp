// The status kit's projectiles and their helpers: sides and single hits, flying and
// bursting on walls through real physics, child hit volumes, the hurting area, the
// fire catcher, the fan of arrows, experience and hurt reports, and deaths reported
// to the director.
#include <algorithm>

#include "AttackFixture.h"
#include "PupilFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "player/BulletChildGetDamageC.h"
#include "player/BulletShotC.h"
#include "player/CatchFireC.h"
#include "player/DamageAreaC.h"
#include "player/DeathReport.h"
#include "player/MultipleBowArrow.h"
#include "player/Projectile.h"

namespace game::test {
namespace {

class Projectiles : public AttackTest {
 protected:
  // Health and maxHealth are both 100, so the standard 20-point hit from bolt() reads as 80 left
  // and a spared target as 100. Objects share the name Robot and differ by tag, which is what the
  // side rules look at.
  eng::CharacterStatus* creature(const std::string& tag, eng::Vec3 at = {}) {
    eng::GameObject* o = scene.create("Robot");
    o->setTag(tag);
    o->transform().setPosition(at);
    auto* s = o->addComponent<eng::CharacterStatus>();
    s->maxHealth = s->health = 100;
    return s;
  }
  // The projectile's own damage of 5 plus the 10 and 5 handed to setUp give the totalDamage of 20
  // that the tests count on. When no shooter object is given, hero is the shooter whatever
  // shooterTag says, so tag and shooter can be varied separately.
  Projectile* bolt(const std::string& shooterTag = "Player", eng::GameObject* from = nullptr) {
    eng::GameObject* o = scene.spawn("Bolt");
    auto* p = o->getComponent<Projectile>();
    p->damage = 5;
    p->hitEffect = "Spark";
    p->setUp(10, 5, shooterTag, from ? from : hero);
    return p;
  }
};

// Each row pairs a shooter tag with a target tag. The target is a fresh creature and never hero,
// so a spared target is spared by its side and not for being the shooter. onTriggerEnter is called
// directly and no frame runs, so p can still be read after it has been marked destroyed. The
// second call checks that a repeated contact costs nothing: health stays at 100 - 20 = 80 and does
// not fall to 60.
TEST_F(Projectiles, AHitLandsOnceOnTheOtherSideOnly) {
  struct Case {
    const char* shooter;
    const char* target;
    bool hurt;
  };
  const Case cases[] = {{"Player", "Enemy", true},   {"Player", "Untagged", true},
                        {"Player", "Player", false}, {"Player", "Friend", false},
                        {"Enemy", "Player", true},   {"Enemy", "Friend", true},
                        {"Enemy", "Enemy", false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.shooter) + " at " + k.target);
    eng::CharacterStatus* target = creature(k.target);
    Projectile* p = bolt(k.shooter);
    EXPECT_EQ(p->totalDamage, 20);
    p->onTriggerEnter(target->gameObject());
    p->onTriggerEnter(target->gameObject());
    EXPECT_EQ(target->health, k.hurt ? 80 : 100) << "once, however often it touches";
    EXPECT_EQ(p->gameObject().isDestroyed(), k.hurt) << "a plain projectile ends at its hit";
  }
}

// The two targets are different characters, so remembering who was already hit would not protect
// b. The projectile itself has to refuse contacts once it has ended, because further calls can
// still arrive before the destroyed object is removed.
TEST_F(Projectiles, APlainProjectileHurtsOnlyTheFirstOfTwoItMeetsInOneStep) {
  eng::CharacterStatus* a = creature("Enemy");
  eng::CharacterStatus* b = creature("Enemy", {0.2f, 0, 0});
  Projectile* p = bolt();
  p->onTriggerEnter(a->gameObject());
  p->onTriggerEnter(b->gameObject());
  EXPECT_EQ(a->health, 80);
  EXPECT_EQ(b->health, 100) << "it was gone after the first";
}

TEST_F(Projectiles, NeitherTheShooterNorTheDeadNorPropsAreHit) {
  // The table above shows that Enemy shots hurt Player targets. Using the Enemy tag with hero as
  // shooter therefore leaves the check on the shooter object, not the rule that spares one's own
  // side, to explain the untouched health.
  Projectile* p = bolt("Enemy");
  p->onTriggerEnter(*hero);
  EXPECT_EQ(status->health, 100) << "the shooter itself";
  eng::CharacterStatus* dead = creature("Enemy");
  dead->Death();
  Projectile* q = bolt();
  q->onTriggerEnter(dead->gameObject());
  q->onTriggerEnter(*scene.create("Tree"));
  // The corpse and the tree must leave no trace at all: no counted hit, no spent projectile and no
  // effect. The Spark count covers p as well, since both bolts name the same hit effect.
  EXPECT_EQ(q->hits(), 0);
  EXPECT_FALSE(q->gameObject().isDestroyed());
  EXPECT_EQ(spawned("Spark"), 0);
}

// Three rounds over two targets make six contacts, of which two may count. Each character drops
// from 100 to 80 once, while the projectile survives because pierce is set.
TEST_F(Projectiles, APiercingBlastHurtsEachCharacterOnceAndKeepsGoing) {
  Projectile* p = bolt();
  p->pierce = true;
  p->gameObject().addComponent<CatchFireC>()->fire = "Ground";
  eng::CharacterStatus* a = creature("Enemy");
  eng::CharacterStatus* b = creature("Enemy", {2, 0, 0});
  for (int i = 0; i < 3; ++i) {
    p->onTriggerEnter(a->gameObject());
    p->onTriggerEnter(b->gameObject());
  }
  EXPECT_EQ(a->health, 80);
  EXPECT_EQ(b->health, 80);
  EXPECT_FALSE(p->gameObject().isDestroyed());
  EXPECT_EQ(spawned("Spark"), 2) << "a hit effect per hit";
  EXPECT_EQ(spawned("Ground"), 1) << "only the first hit catches fire";
  const auto& flame =
      *std::find_if(spawns.begin(), spawns.end(), [](const Spawn& s) { return s.name == "Ground"; });
  EXPECT_EQ(flame.object->parent(), &a->gameObject()) << "the fire moves with its target";
  // Target a stands at the origin, so a world height of 3 is also the height of the flame above
  // its target.
  EXPECT_FLOAT_EQ(flame.object->transform().position().y, 3);
}

// The target has 15 health and takes 20, and the listener must hear the full 20 rather than the 15
// that were left. It must also be called before dead is set, so a listener can still treat the
// character as living.
TEST_F(Projectiles, HurtListenersHearEachHitWithItsElementBeforeADeath) {
  eng::CharacterStatus* target = creature("Enemy");
  target->health = 15;
  std::vector<std::pair<int, int>> heard;
  // Starts as true so that the later check fails if the listener is never called.
  bool deadWhenHeard = true;
  target->onHurt([&](eng::CharacterStatus& s, int amount, int element) {
    heard.push_back({amount, element});
    deadWhenHeard = s.dead;
  });
  Projectile* p = bolt();
  p->element = eng::CharacterStatus::kFire;
  p->onTriggerEnter(target->gameObject());
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], (std::pair<int, int>{20, eng::CharacterStatus::kFire}));
  EXPECT_FALSE(deadWhenHeard);
  EXPECT_TRUE(target->dead);
  target->OnDamage(10, 0);
  target->OnDamage(0, 0);
  EXPECT_EQ(heard.size(), 1u) << "the dead and empty hits are not heard";
}

// Each level uses up maxExp and raises the next maxExp by half, with the remainder carried over.
// 20 + 90 = 110 passes 100, leaving 10 at level 2 with maxExp 150. A negative gain changes
// nothing. Then 10 + 400 = 410 pays 150 and 225 in a single call, which leaves 35 at level 4.
TEST_F(Projectiles, ExperienceFillsAndCarriesIntoTheNextLevel) {
  status->exp = 0;
  status->maxExp = 100;
  status->level = 1;
  status->gainExp(20);
  EXPECT_EQ(status->exp, 20);
  status->gainExp(90);
  EXPECT_EQ(status->level, 2);
  EXPECT_EQ(status->exp, 10);
  EXPECT_EQ(status->maxExp, 150);
  status->gainExp(-5);
  EXPECT_EQ(status->exp, 10);
  status->gainExp(400);
  EXPECT_EQ(status->level, 4) << "150 then 225 used up";
  EXPECT_EQ(status->exp, 35);
}

// The child has a Projectile of its own but is never given setUp; its damage and shooter tag come
// from the master through BulletChildGetDamageC. Both pierce, so neither ends at a hit, and a
// health of 80 instead of 60 after two contacts shows that the record of who was hit is shared.
TEST_F(Projectiles, ChildHitVolumesHurtLikeTheirMasterAndShareItsHits) {
  Projectile* m = bolt();
  eng::GameObject* child = scene.create("Blade", &m->gameObject());
  auto* own = child->addComponent<Projectile>();
  own->pierce = true;
  child->addComponent<BulletChildGetDamageC>()->master = m->gameObject().ref();
  m->pierce = true;
  // The child takes over its master's values while frames run, so they are checked only after one
  // has passed.
  frames(1);
  EXPECT_EQ(own->totalDamage, 20);
  EXPECT_EQ(own->shooterTag, "Player");
  eng::CharacterStatus* target = creature("Enemy");
  own->onTriggerEnter(target->gameObject());
  m->onTriggerEnter(target->gameObject());
  EXPECT_EQ(target->health, 80);
}

// Health is raised to 200 so that the loss of 50 reads as 150, while the Enemy creature keeps its
// 100.
TEST_F(Projectiles, TheHurtingAreaTakesFiftyFromThePupilOnly) {
  auto* area = scene.create("Thorns")->addComponent<DamageAreaC>();
  status->maxHealth = status->health = 200;
  area->onTriggerEnter(*hero);
  EXPECT_EQ(status->health, 150);
  eng::CharacterStatus* other = creature("Enemy");
  area->onTriggerEnter(other->gameObject());
  EXPECT_EQ(other->health, 100);
}

// Through the physics world: a bolt on a kinematic trigger body flies on.
class Flight : public Projectiles {
 protected:
  // The template is registered anew on each call, capturing both settings by value because the
  // scene keeps the function after this method returns. Here damage is 10 and setUp adds 0, so a
  // hit costs 10. Callers that run frames should hold a Ref, since the shot may be destroyed
  // meanwhile.
  eng::GameObject* shot(bool destroyObj, float duration = 1) {
    scene.registerTemplate("Shot", [destroyObj, duration](eng::GameObject& o) {
      auto* p = o.addComponent<Projectile>();
      p->damage = 10;
      p->hitEffect = "Spark";
      o.addComponent<eng::Rigidbody>()->useGravity = false;
      auto* c = o.addComponent<eng::SphereCollider>();
      c->radius = 0.2f;
      c->isTrigger = true;
      auto* fly = o.addComponent<BulletShotC>();
      fly->DestroyObj = destroyObj;
      fly->duration = duration;
      fly->FireParticle = "Ground";
    });
    // Turned to face +x: it should fly along +x.
    eng::GameObject* o = scene.spawn("Shot", {0, 1, 0}, eng::Quat::euler({0, 90, 0}));
    o->getComponent<Projectile>()->setUp(0, 0, "Player", hero);
    return o;
  }
  // The box is 1 thick along x, so a block at x = 4 shows its near face at 3.5. At 4 high and 4
  // wide it cannot be missed by a shot flying along x at height 1.
  eng::GameObject* block(const std::string& tag, eng::Vec3 at) {
    eng::GameObject* o = scene.create(tag);
    o->setTag(tag);
    o->transform().setPosition(at);
    o->addComponent<eng::BoxCollider>()->size = {1, 4, 4};
    return o;
  }
};

// At 20 units a second the shot should be near x = 5 after 0.25 s, and z near 0 proves that the
// turn was followed. The second wait brings the total to 0.6 s, past the duration of 0.5.
TEST_F(Flight, FliesAlongItsFacingAndEndsAfterItsDuration) {
  eng::Ref<eng::GameObject> o = shot(true, 0.5f)->ref();
  seconds(0.25);
  ASSERT_TRUE(o);
  EXPECT_NEAR(o->transform().position().x, 20 * 0.25, 0.5);
  EXPECT_NEAR(o->transform().position().z, 0, 1e-3);
  seconds(0.35);
  EXPECT_TRUE(!o || o->isDestroyed());
}

// One second is five times the duration of 0.2. The shot would cover about 20 units in that time,
// so 15 leaves room for stepping.
TEST_F(Flight, WithoutDestroyObjAndNoWallItKeepsFlying) {
  eng::Ref<eng::GameObject> o = shot(false, 0.2f)->ref();
  seconds(1.0);
  ASSERT_TRUE(o && !o->isDestroyed());
  EXPECT_GT(o->transform().position().x, 15);
}

TEST_F(Flight, AWallTakesTheHitEffectABuildingTheFireParticle) {
  struct Case {
    const char* tag;
    const char* burst;
  };
  for (const Case& k : {Case{"Wall", "Spark"}, Case{"building", "Ground"}}) {
    SCOPED_TRACE(k.tag);
    // Counts start afresh for each case, and the old block is destroyed with a frame run after it,
    // so the next shot meets only its own block. The face is reached after about 3.5 / 20 = 0.175
    // s, so with a duration of 2 the end at 0.5 s comes from the block and not from age.
    spawns.clear();
    eng::GameObject* wall = block(k.tag, {4, 1, 0});
    eng::Ref<eng::GameObject> o = shot(true, 2)->ref();
    seconds(0.5);
    EXPECT_TRUE(!o || o->isDestroyed());
    EXPECT_EQ(spawned(k.burst), 1);
    scene.destroy(wall);
    frames(1);
  }
}

// The board is a trigger, and its name rather than its tag makes the shot stop. Sticking turns the
// shot into a child of the board, so raising the board from y = 1 to y = 3 carries it along.
// Sticking does not extend its life: 0.5 + 1.6 s and the frame between exceed the duration of 2.
// The raw pointer serves while the shot lives, and kept is for the check after its end.
TEST_F(Flight, ItSticksInTheBoardItIsToldToStopAt) {
  eng::GameObject* board = block("Untagged", {4, 1, 0});
  board->setName("ArcherBoard");
  board->getComponent<eng::BoxCollider>()->isTrigger = true;
  eng::GameObject* o = shot(true, 2);
  eng::Ref<eng::GameObject> kept = o->ref();
  o->getComponent<BulletShotC>()->stopAt = "ArcherBoard";
  seconds(0.5);
  ASSERT_FALSE(o->isDestroyed());
  EXPECT_TRUE(o->getComponent<BulletShotC>()->stuck());
  EXPECT_EQ(o->parent(), board) << "it rides along with the board";
  EXPECT_NEAR(o->transform().position().x, 3.5, 0.6) << "stopped at the board's face";
  EXPECT_EQ(spawned("Spark"), 1);
  board->transform().setPosition({4, 3, 0});
  frames(1);
  EXPECT_NEAR(o->transform().position().y, 3, 1e-3);
  seconds(1.6);
  EXPECT_TRUE(!kept || kept->isDestroyed()) << "gone when its time is up";
}

// The CharacterController gives the robot a body for the physics world to report. Its near side is
// at x = 4.6, reached in about 0.23 s, and one hit of 10 leaves 90.
TEST_F(Flight, ItHurtsACreatureInItsWayOnce) {
  eng::CharacterStatus* robot = creature("Enemy", {5, 1, 0});
  auto* cc = robot->gameObject().addComponent<eng::CharacterController>();
  cc->radius = 0.4f;
  cc->height = 1.6f;
  eng::Ref<eng::GameObject> o = shot(true, 2)->ref();
  seconds(0.6);
  EXPECT_EQ(robot->health, 90);
  EXPECT_TRUE(!o || o->isDestroyed());
  EXPECT_EQ(spawned("Spark"), 1);
}

// Bolt2 is used for the arrows so that the count leaves out the carrier, itself a Bolt. FireArrow
// only starts the volley: nothing may exist after one frame, and both arrows must exist 0.06 s
// later. The points were added at x = -1 and then x = 1, so the last recorded spawn must stand at
// 1.
TEST_F(Projectiles, TheFanSendsOneArrowPerPointThatHurtsLikeItsCarrier) {
  Projectile* carrier = bolt();
  auto* fan = carrier->gameObject().addComponent<MultipleBowArrow>();
  fan->skillPrefab = "Bolt2";
  for (float x : {-1.f, 1.f}) {
    eng::GameObject* point = scene.create("Point", &carrier->gameObject());
    point->transform().setLocalPosition({x, 0, 0});
    fan->AttackPoint.push_back(point->ref());
  }
  fan->FireArrow();
  frames(1);
  EXPECT_EQ(spawned("Bolt2"), 0) << "a moment later";
  seconds(0.06);
  ASSERT_EQ(spawned("Bolt2"), 2);
  for (const Spawn& s : spawns) {
    if (s.name == "Bolt2") {
      EXPECT_EQ(s.object->getComponent<Projectile>()->totalDamage, 20);
    }
  }
  EXPECT_FLOAT_EQ(spawns.back().object->transform().position().x, 1);
}

// Runs on PupilTest's loaded level, where a QuestManager with quest rows is present to receive the
// report.
class Deaths : public PupilTest {};

TEST_F(Deaths, ACreaturesDeathCountsItAndRaisesTheSpawnFlag) {
  load(0);
  // The name equals the target name in the quest row of level 0, which is how this death can be
  // counted against it.
  eng::GameObject* robot = engine->scene().create("Success");
  robot->setTag("Enemy");
  auto* s = robot->addComponent<eng::CharacterStatus>();
  robot->addComponent<DeathReport>();
  frames(1);
  // Cleared after the first frame, so that a true value later can only have been set from here on,
  // when the damage is dealt.
  qm->count = false;
  const int before = amountOf("Success");
  s->OnDamage(1000, 0);
  EXPECT_EQ(amountOf("Success"), before - 1);
  EXPECT_TRUE(qm->count);
  EXPECT_FALSE(engine->log().contains("Gameover"));
}

}  // namespace
}  // namespace game::test
