// [player] Placing the pupil at scene start and the teleporter's scene change.

#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/kits/AiFollow.h"
#include "engine/kits/AttackTrigger.h"
#include "engine/kits/CharacterStatus.h"
#include "player/SpawnPlayerC.h"
#include "player/TeleporterC.h"

namespace game::test {
namespace {

// Each test gets its own engine. scene() asks the engine every time instead of keeping a
// reference, since a test may change the active scene. pupil() names a spawn point but no camera,
// so a test that wants the pupil to own one must set mainCam itself.
struct Spawn : ::testing::Test {
  eng::Engine engine;
  eng::Scene& scene() { return engine.scene(); }
  eng::GameObject* pupil() {
    eng::GameObject* p = scene().create("Pupil");
    p->setTag("Player");
    p->addComponent<eng::CharacterStatus>()->spawnPointName = "PlayerSpawn1";
    p->addComponent<eng::AttackTrigger>();
    return p;
  }
  eng::GameObject* camera(const std::string& name) {
    eng::GameObject* c = scene().create(name);
    c->setTag("MainCamera");
    c->addComponent<eng::Camera>();
    return c;
  }
};

// Both cameras carry the MainCamera tag, so only the pupil's mainCam reference decides which one
// survives. The other is watched through a Ref, which can be tested for emptiness after its object
// is gone.
TEST_F(Spawn, ExistingPupilGoesToItsSpawnPointAndKeepsOnlyItsOwnCamera) {
  scene().beginBuild();
  eng::GameObject* p = pupil();
  eng::GameObject* own = camera("OwnCam");
  eng::Ref<eng::GameObject> other = camera("SceneCam")->ref();
  p->getComponent<eng::AttackTrigger>()->mainCam = own->ref();
  scene().create("PlayerSpawn1")->transform().setPosition({7, 0, 3});
  scene().create("Spawner")->addComponent<SpawnPlayerC>();
  scene().endBuild();
  engine.runFrames(2);
  EXPECT_EQ(p->transform().position(), (eng::Vec3{7, 0, 3}));
  EXPECT_TRUE(other.empty()) << "the scene's own camera is destroyed";
  EXPECT_FALSE(own->isDestroyed());
}

// No object named PlayerSpawn1 is created, so the lookup fails and the position must stay at 1, 2,
// 3.
TEST_F(Spawn, MissingSpawnPointLeavesThePupilWhereItIs) {
  scene().beginBuild();
  eng::GameObject* p = pupil();
  p->transform().setPosition({1, 2, 3});
  eng::GameObject* cam = camera("SceneCam");
  scene().create("Spawner")->addComponent<SpawnPlayerC>();
  scene().endBuild();
  engine.runFrames(2);
  EXPECT_EQ(p->transform().position(), (eng::Vec3{1, 2, 3}));
  EXPECT_FALSE(cam->isDestroyed()) << "the pupil names no camera of its own";
}

// With no pupil in the scene the Player template is spawned at the spawner's own position, here 4,
// 0, 4. The copy is found by its (Clone) name, and the wolf's followTarget must point to that same
// object.
TEST_F(Spawn, WithoutAPupilACopyIsSpawnedHereAndEnemiesFollowIt) {
  scene().registerTemplate("Player", [](eng::GameObject& o) { o.setTag("Player"); });
  scene().beginBuild();
  camera("SceneCam");
  eng::GameObject* enemy = scene().create("Wolf");
  enemy->setTag("Enemy");
  auto* ai = enemy->addComponent<eng::AiFollow>();
  eng::GameObject* spawner = scene().create("Spawner");
  spawner->transform().setPosition({4, 0, 4});
  auto* spawn = spawner->addComponent<SpawnPlayerC>();
  scene().endBuild();
  engine.runFrames(1);
  eng::GameObject* copy = scene().find("Player(Clone)");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform().position(), (eng::Vec3{4, 0, 4}));
  EXPECT_EQ(ai->followTarget.get(), copy);
  EXPECT_TRUE(spawn->mainCam);
  EXPECT_TRUE(spawn->cursorLocked);
}

// The door is given no settings, so PlayerSpawn1 and Level1 are its defaults. The untagged ball
// comes first and must not start a scene change.
TEST_F(Spawn, TeleporterWritesTheSpawnPointAndLoadsTheMap) {
  engine.scenes().registerScene("Level1", [](eng::Scene&) {});
  eng::GameObject* p = pupil();
  p->getComponent<eng::CharacterStatus>()->spawnPointName = "";
  auto* door = scene().create("Door")->addComponent<TeleporterC>();
  eng::GameObject* stranger = scene().create("Ball");
  door->onTriggerEnter(*stranger);
  engine.runFrames(1);
  EXPECT_NE(engine.scenes().activeName(), "Level1");
  door->onTriggerEnter(*p);
  // Read before the next frame, because the pupil belongs to the scene that the load replaces.
  EXPECT_EQ(p->getComponent<eng::CharacterStatus>()->spawnPointName, "PlayerSpawn1");
  engine.runFrames(1);
  EXPECT_EQ(engine.scenes().activeName(), "Level1");
}

}  // namespace
}  // namespace game::test
