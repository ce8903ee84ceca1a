// [player] The helpers around the zone creatures: level 10's spawner and the director's
// `count`, respawning remains, the companions, the fall zone, the pupil's two trigger
// rules, the death model and the experience reward.

#include <cmath>

#include "PupilFixture.h"

#include "director/PlayerSelection.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/kits/FollowCamera.h"
#include "player/DeathReport.h"
#include "player/DestroyTarget.h"
#include "player/FallBack.h"
#include "player/FriendAI.h"
#include "player/FriendsAttack.h"
#include "player/GainEXPC.h"
#include "player/ObjectOnDeath.h"
#include "player/PlayerCollisionOtherObjects.h"
#include "player/PlayerDeathModel.h"
#include "player/Projectile.h"
#include "player/RespawnEnemy.h"
#include "player/RespawnMonsterC.h"
#include "player/roboscript.h"

namespace game::test {
namespace {

using eng::GameObject;
using eng::Vec3;

// Spawned objects here come from empty templates, so a test knows them by name and position alone.
// The tests name their own creatures differently from the template they count.
class ZoneHelpers : public PupilTest {
 protected:
  // Names of the objects spawned from `templ` so far.
  int clones(const std::string& templ) const {
    // Both spellings count because the two ways back name things differently: the level 10
    // spawner's enemy ends in "(Clone)", while the one the remains bring back bears the bare
    // template name. An object made by hand under the bare name would be counted as well.
    int n = 0;
    for (GameObject* o : engine->scene().allObjects())
      if (o->name() == templ + "(Clone)" || o->name() == templ) ++n;
    return n;
  }
  GameObject* make(const std::string& name, Vec3 at = {}) {
    GameObject* o = engine->scene().create(name);
    o->transform().setPosition(at);
    return o;
  }
  void registerBody(const std::string& name) {
    engine->scene().registerTemplate(name, [](GameObject&) {});
  }
  // With one template and one point the spawner has a single possible outcome, so a test can name
  // the clone and expect it at x = 7. The lists are filled before the frame runs, so the
  // component's first update already finds them.
  RespawnEnemy* spawner() {
    auto* r = qm->gameObject().addComponent<RespawnEnemy>();
    registerBody("Robot");
    r->Enemys = {"Robot"};
    r->SpwanPoints = {make("Point", {7, 0, 3})->ref()};
    frames(1);
    return r;
  }
};

TEST_F(ZoneHelpers, InLevelTenEveryDeathBringsOneNewEnemyAtASpawnPoint) {
  load(10);
  spawner();
  GameObject* a = make("Creature");
  GameObject* b = make("Creature");
  for (GameObject* c : {a, b}) {
    c->addComponent<eng::CharacterStatus>();
    c->addComponent<DeathReport>();
  }
  // Both creatures die before any frame runs. The spawner only reads the flag in a frame, and a
  // flag keeps no tally, so the second death adds nothing to the first.
  a->getComponent<eng::CharacterStatus>()->onDamage(500);
  b->getComponent<eng::CharacterStatus>()->onDamage(500);
  EXPECT_TRUE(qm->count) << "a death other than the pupil's sets the flag";
  frames(1);
  EXPECT_FALSE(qm->count);
  ASSERT_EQ(clones("Robot"), 1) << "two deaths in one frame bring one";
  EXPECT_NEAR(engine->scene().find("Robot(Clone)")->transform().position().x, 7, 1e-4f);
  // The further frames show that reading the flag also clears it; a flag left set would bring
  // another enemy in each of them.
  frames(5);
  EXPECT_EQ(clones("Robot"), 1);
  EXPECT_FALSE(status()->dead);
}

TEST_F(ZoneHelpers, OutsideLevelTenTheSpawnerLeavesTheFlagUntilALevelTenFrame) {
  load(9);
  RespawnEnemy* r = spawner();
  qm->count = true;
  frames(3);
  EXPECT_TRUE(qm->count);
  EXPECT_EQ(clones("Robot"), 0);
  // The number is changed in place rather than through load(10), so the same spawner and the flag
  // raised in level 9 are still there when the level 10 frame comes.
  qm->levelno = 10;
  frames(1);
  EXPECT_FALSE(qm->count);
  EXPECT_EQ(clones("Robot"), 1);
  // The points go only after the first clone exists, so the count to expect at the end is still 1,
  // not 0.
  r->SpwanPoints.clear();
  qm->count = true;
  frames(1);
  EXPECT_FALSE(qm->count) << "no spawn point: nothing comes, the flag is still read";
  EXPECT_EQ(clones("Robot"), 1);
}

TEST_F(ZoneHelpers, RemainsBringTheEnemyBackNearASpawnPointThenGo) {
  load(5);
  registerBody("Monster");
  // The point lies far from the remains at the origin, so a position from 20 to 30 on both axes
  // can only come from the point plus an offset of up to 10, not from where the enemy died.
  GameObject* point = make("SpawnPoint", {20, 0, 20});
  point->setTag("SpawnPoint");
  GameObject* remains = make("Remains");
  remains->addComponent<RespawnMonsterC>()->enemy = "Monster";
  // The remains may be freed once they are destroyed, so the test keeps a Ref instead of the raw
  // pointer. The last check accepts either state: an empty Ref, or an object that is marked
  // destroyed.
  eng::Ref<GameObject> left = remains->ref();
  // The waits add up to 2.9, 3.1 and 4.2 seconds. The enemy is due between the first two, and the
  // remains go between the last two, so the return comes first.
  seconds(2.9);
  EXPECT_EQ(clones("Monster"), 0);
  seconds(0.2);
  GameObject* back = engine->scene().find("Monster");
  ASSERT_NE(back, nullptr) << "named like its template";
  const Vec3 at = back->transform().position();
  EXPECT_TRUE(at.x >= 20 && at.x <= 30 && at.z >= 20 && at.z <= 30) << at.x << ", " << at.z;
  EXPECT_TRUE(left && !left->isDestroyed());
  seconds(1.1);
  EXPECT_TRUE(!left || left->isDestroyed());
}

TEST_F(ZoneHelpers, WithNoSpawnPointTheRemainsGoAfterFourSecondsAndNoEnemyReturns) {
  load(5);
  registerBody("Monster");
  GameObject* remains = make("Remains");
  remains->addComponent<RespawnMonsterC>()->enemy = "Monster";
  eng::Ref<GameObject> left = remains->ref();
  // 3.9 and then 4.1 seconds close in on the four-second mark. The lack of a point stops the enemy
  // but doesn't keep the remains.
  seconds(3.9);
  EXPECT_TRUE(left && !left->isDestroyed());
  seconds(0.2);
  EXPECT_TRUE(!left || left->isDestroyed());
  EXPECT_EQ(clones("Monster"), 0);
}

TEST_F(ZoneHelpers, KeptRemainsOnlyLiftTheGangster) {
  load(5);
  registerBody("Monster");
  // A spawn point is present, so a missing Monster is the work of dontDestroy and not of having
  // nowhere to return to.
  make("SpawnPoint")->setTag("SpawnPoint");
  GameObject* gangster = make("Gangster", {0, 1, 0});
  GameObject* remains = make("Remains");
  auto* r = remains->addComponent<RespawnMonsterC>();
  r->enemy = "Monster";
  r->dontDestroy = true;
  // Five seconds pass both the three-second return and the four-second removal. The gangster rises
  // from y = 1 to 3 and must still be at 3, so the lift may not repeat frame after frame.
  seconds(5);
  EXPECT_NEAR(gangster->transform().position().y, 3, 1e-4f);
  EXPECT_EQ(clones("Monster"), 0);
  EXPECT_FALSE(remains->isDestroyed());
}

class Companions : public ZoneHelpers {
 protected:
  // Null until build() runs. Each build() loads the level again and overwrites these pointers, so
  // a pointer taken from an earlier build must be fetched anew.
  FriendsAttack* team = nullptr;
  GameObject* friends[2] = {};

  // Everything is set before the closing frame, in which FriendsAttack hands each companion its
  // model, animation, attack and voices. A test that wants another player family has to choose it
  // before calling build().
  void build(int count, Vec3 one, Vec3 two) {
    load(5);
    team = pupil()->addComponent<FriendsAttack>();
    for (int f = 0; f < 2; ++f) {
      friends[f] = make("Friend" + std::to_string(f + 1), f == 0 ? one : two);
      friends[f]->setTag(Projectile::kFriendTag);
      friends[f]->addComponent<eng::CharacterStatus>();
      friends[f]->addComponent<FriendAI>();
      auto& models = f == 0 ? team->Friend1Models : team->Friend2Models;
      auto& anims = f == 0 ? team->Friend1Anim : team->Friend2Anim;
      auto& bodies = f == 0 ? team->Friend1DeathBody : team->Friend2DeathBody;
      // The three lists run in step: index i is the model, its animator and its remains. The Count
      // test relies on this when it looks up "Model" and "Body" with the same number.
      for (int i = 0; i < 6; ++i) {
        GameObject* m = engine->scene().create("Model" + std::to_string(i), friends[f]);
        models.push_back(m->ref());
        anims.push_back(m->addComponent<eng::Animator>()->ref<eng::Animator>());
        bodies.push_back("Body" + std::to_string(i));
      }
    }
    team->Friend1 = friends[0]->ref();
    team->Friend2 = friends[1]->ref();
    team->Count = count;
    team->FireAnimation = {"Fire", "Fire2"};
    team->PunchAnimation = {"Punch"};
    team->Bullet = "Bullet";
    team->Melee = "Melee";
    // The outer index is the player's family, 0 for robot and 1 for monster; each entry holds the
    // hurt voice first and the attack voice second.
    team->familyVoices = {{{"robot_hurt", "robot_attack"}, {"monster_hurt", "monster_attack"}}};
    frames(1);
  }
  FriendAI* ai(int f) const { return friends[f]->getComponent<FriendAI>(); }
  // Gives -1 when no model is shown, and fails the test when a second one is. activeSelf() reads
  // the model's own switch, which is what the choice of model changes.
  int shownModel(int f) const {
    int shown = -1;
    for (int i = 0; i < 6; ++i)
      if (friends[f]->findChild("Model" + std::to_string(i))->activeSelf()) {
        EXPECT_EQ(shown, -1) << "one model only";
        shown = i;
      }
    return shown;
  }
};

TEST_F(Companions, CountPicksEachCompanionsModelAndWayOfFighting) {
  struct Case {
    int count;
    int model1, model2;
    bool punch;
  };
  // Models 0 to 2 shoot and 3 to 5 punch. Count names the one left out of its group of three, and
  // the companions take the next two, wrapping round: Count 4 leaves out 4, so Friend 1 gets 5 and
  // Friend 2 goes back to 3.
  const Case cases[] = {{0, 1, 2, false}, {1, 2, 0, false}, {2, 0, 1, false},
                        {3, 4, 5, true},  {4, 5, 3, true},  {5, 3, 4, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE("Count " + std::to_string(k.count));
    // The friends stand 40 units apart, well beyond the five-unit spacing, so they don't push each
    // other during the build.
    build(k.count, {-20, 0, 0}, {20, 0, 0});
    EXPECT_EQ(shownModel(0), k.model1);
    EXPECT_EQ(shownModel(1), k.model2);
    for (int f = 0; f < 2; ++f) {
      const int m = f == 0 ? k.model1 : k.model2;
      EXPECT_EQ(ai(f)->mainModel.get(), friends[f]->findChild("Model" + std::to_string(m)));
      EXPECT_EQ(ai(f)->animator.get(),
                friends[f]->findChild("Model" + std::to_string(m))->getComponent<eng::Animator>());
      EXPECT_EQ(friends[f]->getComponent<eng::CharacterStatus>()->deathBody, "Body" + std::to_string(m));
      EXPECT_EQ(ai(f)->attackAnimation, k.punch ? "Punch" : "Fire");
      EXPECT_EQ(ai(f)->attackTemplate, k.punch ? "Melee" : "Bullet");
      EXPECT_FLOAT_EQ(ai(f)->stopDistance, k.punch ? 3.0f : 15.0f);
      EXPECT_EQ(ai(f)->hurtVoice, "robot_hurt") << "player family 0: robot sounds";
    }
  }
}

TEST_F(Companions, TheMonsterFamilyGivesMonsterVoices) {
  // The choice sits in an engine service, not in the scene, so it outlasts the level load inside
  // build() and is read in the frame that follows.
  engine->service<PlayerSelection>().choice = 1;
  build(0, {-20, 0, 0}, {20, 0, 0});
  EXPECT_EQ(ai(0)->hurtVoice, "monster_hurt");
  EXPECT_EQ(ai(1)->attackVoice, "monster_attack");
}

TEST_F(Companions, FriendOneIsPushedOutToFiveUnitsFromFriendTwo) {
  build(0, {3, 0, 0}, {0, 0, 0});
  // With both AIs off, only the spacing rule can move the friends. Friend 1 starts 3 units out on
  // x and must end at 5 on the same line.
  ai(0)->setEnabled(false);
  ai(1)->setEnabled(false);
  frames(1);
  EXPECT_NEAR(friends[0]->transform().position().x, 5, 1e-4f);
  EXPECT_NEAR(friends[0]->transform().position().z, 0, 1e-4f);
  // Two equal positions give a zero difference, which has no direction to push along. The result
  // must still be finite: a NaN from dividing by zero length would fail both checks.
  friends[0]->transform().setPosition({0, 0, 0});
  frames(1);
  const Vec3 at = friends[0]->transform().position();
  EXPECT_NEAR(at.x, 0, 1e-4f) << "no direction at the same point: on Friend 2's position";
  EXPECT_NEAR(at.z, 0, 1e-4f);
}

TEST_F(Companions, ACompanionFollowsThePupilToItsReachAndAttacksAnEnemyWithinIt) {
  build(0, {40, 0.9f, 0}, {-40, 0.9f, 0});
  int shots = 0;
  // The template counts its own builds, so each shot is seen even if the bolt is gone by the time
  // of the check.
  engine->scene().registerTemplate("Bullet", [&shots](GameObject& o) {
    ++shots;
    o.addComponent<Projectile>();
  });
  const Vec3 home = pupil()->transform().position();
  eng::Animator* look = ai(0)->animator.get();
  for (const char* state : {"Idle", "Run", "Fire"}) look->addState(state);
  ai(0)->followTarget = pupil()->ref();
  seconds(1);
  // A blend may be under way when the check runs, so the wanted state counts whether it is the
  // current one or the one being blended to.
  EXPECT_TRUE(look->currentState().isName("Run") || (look->nextState() && look->nextState()->isName("Run")))
      << "running while it walks";
  seconds(11);
  // 15 is the stop distance of a shooting companion, so it halts at the edge of its reach; the
  // half unit allows for the length of its last step.
  EXPECT_NEAR(eng::distance(friends[0]->transform().position(), home), 15, 0.5f);
  EXPECT_TRUE(look->currentState().isName("Idle") || (look->nextState() && look->nextState()->isName("Idle")))
      << "standing once it is there";
  EXPECT_EQ(shots, 0);
  // Six units away is well inside the reach of 15, so the companion can fire in the very next
  // frame without walking first.
  GameObject* enemy = make("Robot", friends[0]->transform().position() + Vec3{0, 0, 6});
  enemy->setTag("Enemy");
  frames(1);
  EXPECT_EQ(shots, 1);
  auto* bolt = engine->scene().find("Bullet(Clone)")->getComponent<Projectile>();
  EXPECT_EQ(bolt->shooterTag, Projectile::kFriendTag) << "on the pupil's side";
  EXPECT_EQ(bolt->shooter.get(), friends[0]);
  frames(1);
  EXPECT_TRUE(look->currentState().isName("Fire")) << "the attack pose";
  // Exactly two shots after about 1.6 seconds bound the attack delay: it is no longer than that,
  // and more than about 0.8, or a third shot would have come.
  seconds(1.6);
  EXPECT_EQ(shots, 2) << "again after its attack delay";
}

TEST_F(ZoneHelpers, AnEnemyInTheFallZoneIsCountedLeavesRemainsAndGoes) {
  load(5);
  qm->startQuest = true;
  registerBody("Bones");
  auto* zone = make("FallZone")->addComponent<DestroyTarget>();
  GameObject* enemy = make("Success", {4, 0, 4});
  enemy->setTag("Enemy");
  auto* anim = enemy->addComponent<eng::Animator>();
  anim->declareParameter("Fall", eng::AnimatorParameterType::Bool);
  enemy->addComponent<FallBack>()->deathBody = "Bones";
  frames(1);
  // The trigger is called by hand, so no collider or physics step is needed. No frame runs before
  // the checks, so the pose, the count, the remains and the removal must all happen within this
  // one call.
  zone->onTriggerEnter(*enemy);
  EXPECT_TRUE(anim->getBool("Fall"));
  EXPECT_EQ(amountOf("Success"), 0) << "counted by its name";
  EXPECT_TRUE(enemy->isDestroyed());
  GameObject* bones = engine->scene().find("Bones(Clone)");
  ASSERT_NE(bones, nullptr);
  EXPECT_NEAR(bones->transform().position().x, 4, 1e-4f);
  EXPECT_TRUE(engine->log().contains("Success"));
  EXPECT_FALSE(qm->death);
}

TEST_F(ZoneHelpers, ThePupilInTheFallZoneFailsTheLevel) {
  load(5);
  auto* zone = make("FallZone")->addComponent<DestroyTarget>();
  GameObject* tps = make("TpsCamera");
  zone->TpsCamera = tps->ref();
  zone->MainCam = qm->MainCam;
  // The main camera is switched off first, so finding it active afterwards proves that the zone
  // turned it on.
  qm->MainCam->setActive(false);
  frames(1);
  zone->onTriggerEnter(*pupil());
  EXPECT_TRUE(engine->log().contains("ok"));
  EXPECT_TRUE(qm->death) << "the director's GameOver";
  EXPECT_TRUE(engine->log().contains("Gameover"));
  EXPECT_FALSE(tps->activeSelf());
  EXPECT_TRUE(qm->MainCam->activeSelf());
  EXPECT_EQ(qm->MainCam->getComponent<eng::FollowCamera>()->view(), DestroyTarget::kFallView);
}

TEST_F(ZoneHelpers, ThePupilsTriggerRulesOpenTheLevelSelectionAndCountADoor) {
  load(5);
  qm->startQuest = true;
  auto* rules = pupil()->addComponent<PlayerCollisionOtherObjects>();
  frames(1);
  GameObject* panel = make("LevelSelectionPanel");
  panel->setActive(false);
  qm->LevelSelectionPanel = panel->ref();
  GameObject* sign = make("Sign");
  sign->setTag("LevelSelection");
  rules->onTriggerEnter(*sign);
  EXPECT_TRUE(panel->activeSelf());
  // The door bears the name of the goal it counts for; its tag picks the rule and its name picks
  // the goal, just as with the enemy in the fall zone.
  GameObject* door = make("Success");
  door->setTag("Door");
  rules->onTriggerEnter(*door);
  EXPECT_FALSE(door->activeSelf());
  EXPECT_EQ(amountOf("Success"), 0);
}

TEST_F(ZoneHelpers, TheDeathModelOfTheChosenPupilIsTheOnlyOneShown) {
  load(5);
  engine->service<PlayerSelection>().count = 2;
  auto* deaths = make("DeathModels")->addComponent<PlayerDeathModel>();
  // The models are in place before the first frame, when the component picks by position in the
  // list: a count of 2 shows "Dead2", the third.
  for (int i = 0; i < 4; ++i) deaths->models.push_back(make("Dead" + std::to_string(i))->ref());
  frames(1);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(deaths->models[size_t(i)]->activeSelf(), i == 2) << i;
}

TEST_F(ZoneHelpers, ARewardGivesThePupilExperienceAndRemainsLeaveOneAboveThem) {
  load(5);
  // Read beforehand so that the test checks the gain of 20 and doesn't depend on what the pupil
  // starts with.
  const int before = status()->exp;
  make("Reward")->addComponent<GainEXPC>();
  frames(1);
  EXPECT_EQ(status()->exp, before + 20);
  registerBody("Coin");
  GameObject* remains = make("Remains", {3, 1, 0});
  remains->addComponent<ObjectOnDeath>()->Object = "Coin";
  frames(1);
  GameObject* coin = engine->scene().find("Coin(Clone)");
  ASSERT_NE(coin, nullptr);
  // The remains lie at y = 1 and the coin appears 2 units higher, at 3.
  EXPECT_NEAR(coin->transform().position().y, 3, 1e-4f);
}

TEST_F(ZoneHelpers, TheRobotsAttackPoseEndsThreeAndAHalfSecondsAfterTheFirstHeldFrame) {
  load(5);
  GameObject* robot = make("Robot");
  auto* anim = robot->addComponent<eng::Animator>();
  anim->declareParameter("attack", eng::AnimatorParameterType::Bool);
  robot->addComponent<roboscript>();
  frames(1);
  input().setVirtualButton("Fire2", true);
  frames(3);
  EXPECT_TRUE(anim->getBool("attack"));
  // Letting go must not end the pose. The three frames and 3.3 seconds fall short of 3.5, and the
  // further 0.3 goes past it.
  input().setVirtualButton("Fire2", false);
  seconds(3.3);
  EXPECT_TRUE(anim->getBool("attack"));
  seconds(0.3);
  EXPECT_FALSE(anim->getBool("attack"));
}

}  // namespace
}  // namespace game::test
