// [system] Level 10's zone in the real level scene: the creatures stand beside the
// lanes, the helicopter's guns cannot reach the race, and a defeated creature goes in a
// puff of stars, leaves experience for the pupil and is replaced by the spawner.

#include <gtest/gtest.h>

#include <cmath>

#include "director/QuestManager.h"
#include "director/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/kits/CharacterStatus.h"
#include "engine/ui/UiSystem.h"
#include "player/FriendAI.h"
#include "player/HelicopterAttack.h"
#include "player/WeakAI.h"
#include "scenes/Registry.h"

namespace {

class ZoneCreatures : public ::testing::Test {
 protected:
  ZoneCreatures() {
    engine.service<eng::UiSystem>();
    scenes::registerGameScenes(engine);
  }
  void play(int level) {
    engine.prefs().setInt("Quest", level);
    ASSERT_TRUE(engine.scenes().loadNow(scenes::kLevel));
    engine.runFrames(2);
  }
  game::QuestManager* director() { return engine.scene().findObjectOfType<game::QuestManager>(); }
  std::vector<game::WeakAI*> creatures() { return engine.scene().findObjectsOfType<game::WeakAI>(); }
  eng::Engine engine;
};

TEST_F(ZoneCreatures, LevelTenShowsItsCreaturesBesideTheLanesAndNoOtherLevelDoes) {
  play(10);
  game::QuestManager* qm = director();
  ASSERT_NE(qm, nullptr);
  const std::vector<game::WeakAI*> zone = creatures();
  ASSERT_GE(zone.size(), 3u);
  const eng::Vec3 start = qm->selectedPlayer()->transform().position();
  for (game::WeakAI* c : zone) {
    EXPECT_TRUE(c->gameObject().compareTag("Enemy"));
    // The lanes run along x from the pupil's start; the creatures keep off them.
    EXPECT_GT(std::abs(c->transform().position().z - start.z), 6.0f) << c->gameObject().name();
  }
  EXPECT_EQ(engine.scene().findObjectsOfType<game::FriendAI>().size(), 2u) << "the two companions";

  play(11);
  EXPECT_TRUE(creatures().empty());
  EXPECT_TRUE(engine.scene().findObjectsOfType<game::FriendAI>().empty());
}

TEST_F(ZoneCreatures, TheHelicopterHoversOutOfGunReachOfTheWholeRace) {
  play(10);
  auto* guns = engine.scene().findObjectOfType<game::HelicopterAttack>();
  ASSERT_NE(guns, nullptr);
  const eng::Vec3 start = director()->selectedPlayer()->transform().position();
  // Along the pupil's lane from the start to past the finish, bobbing included.
  for (float x = 0; x <= 55; x += 1) {
    const eng::Vec3 p = start + eng::Vec3{x, 0, 0};
    EXPECT_GT(eng::distance(p, guns->transform().position()), guns->Distance + 1) << x;
  }
}

TEST_F(ZoneCreatures, ADefeatedCreatureGoesLeavesExperienceAndIsReplaced) {
  play(10);
  game::QuestManager* qm = director();
  auto* pupil = qm->selectedPlayer()->getComponent<eng::CharacterStatus>();
  ASSERT_NE(pupil, nullptr);
  const int exp = pupil->exp;
  const size_t before = creatures().size();
  game::WeakAI* victim = creatures().front();
  eng::Ref<eng::GameObject> gone = victim->gameObject().ref();
  victim->getComponent<eng::CharacterStatus>()->OnDamage(1000, 0);
  engine.runSeconds(0.5);
  EXPECT_TRUE(!gone || gone->isDestroyed());
  EXPECT_FALSE(qm->count) << "the spawner has read the flag";
  EXPECT_EQ(creatures().size(), before) << "one new creature for the one defeated";
  EXPECT_NE(engine.scene().find("CreatureRemains(Clone)"), nullptr) << "a puff of stars";
  engine.runSeconds(1.5);
  EXPECT_TRUE(pupil->exp > exp || pupil->level > 1) << "the star of experience reached the pupil";
  EXPECT_FALSE(qm->death);
}

}  // namespace
