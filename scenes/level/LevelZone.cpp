#include "scenes/level/LevelZone.h"

#include <array>

#include "director/QuestManager.h"
#include "director/SceneRefs.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/kits/CharacterStatus.h"
#include "engine/model/ModelInstance.h"
#include "engine/model/ModelMotion.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "player/BulletShotC.h"
#include "player/DeathReport.h"
#include "player/DestroyModelHeliCopter.h"
#include "player/FriendAI.h"
#include "player/FriendsAttack.h"
#include "player/GainEXPC.h"
#include "player/HelicopterAttack.h"
#include "player/ObjectOnDeath.h"
#include "player/Projectile.h"
#include "player/RespawnEnemy.h"
#include "player/WeakAI.h"
#include "scenes/level/LevelBuild.h"
#include "world/UpDownObjectC.h"

namespace scenes::level {

namespace {

struct Spot {
  const char* model;
  eng::Vec3 at;  // on the track's frame: x along it, z across (the lanes are |z| < 5.4)
};

// On the grass right of the lanes, between the intro's two cameras, spread so that
// each one scatters as the pupil comes level with it.
constexpr std::array<Spot, 5> kCreatures{{
    {"robot_0", {-6, 0, -9}},
    {"monster_0", {0, 0, -10.5f}},
    {"robot_1", {6, 0, -9}},
    {"monster_1", {11, 0, -10.5f}},
    {"monster_2", {16, 0, -9.5f}},
}};
constexpr std::array<eng::Vec3, 3> kSpawnPoints{{{-2, 0, -12}, {9, 0, -13}, {17, 0, -12}}};
// Over the far grass, more than the guns' 20 units from anywhere the pupil runs; in the
// opening view it keeps well clear of the corner buttons, whatever the screen, and the
// race's side view shows it above the score panel.
constexpr eng::Vec3 kHelicopter{44, 10, -28};
constexpr float kTrackStartX = -20;  // the zone's origin is the pupil's start
// The companions wait behind the start, either side of the pupil's lane.
constexpr std::array<eng::Vec3, 2> kCompanions{{{-25, 0, -2.5f}, {-25, 0, 2.5f}}};
// Each companion's wardrobe: three robots that shoot, three monsters that punch.
constexpr std::array<const char*, 6> kCompanionModels{
    {"robot_0", "robot_1", "robot_2", "monster_0", "monster_1", "monster_2"}};
constexpr int kCompanionPairing = 0;  // two shooting robots
// One zap sends a creature home in a puff of stars (its health is 100).
constexpr int kBoltDamage = 100;
// The creatures watch the race calmly: only a pupil right up to them, or a zap, makes
// them run.
constexpr float kCreatureSight = 8;
constexpr double kRemoveAfterDeath = 0.05;

eng::Vec3 onZone(eng::Vec3 trackPoint) { return trackPoint - eng::Vec3{kTrackStartX, 0, 0}; }

void registerCreature(eng::Scene& scene, const char* templ, const char* model) {
  scene.registerTemplate(
      templ, [model](eng::GameObject& obj) { LevelZone::dressCreature(obj.scene(), obj, model); });
}

}  // namespace

void LevelZone::dressCreature(eng::Scene& scene, eng::GameObject& obj, const std::string& model) {
  obj.setTag("Enemy");
  auto* cc = obj.addComponent<eng::CharacterController>();
  cc->radius = 0.45f;
  cc->height = 1.3f;
  cc->center = {0, 0.7f, 0};
  auto* status = obj.addComponent<eng::CharacterStatus>();
  status->deathBody = kRemains;
  // A defeated creature is no one's target any more and is gone a moment later, once
  // every death listener (the report to the director among them) has run; its remains
  // are a puff of stars.
  status->onDeath([](eng::CharacterStatus& s) {
    s.gameObject().setTag("Untagged");
    s.scene().destroy(&s.gameObject(), kRemoveAfterDeath);
  });
  obj.addComponent<game::DeathReport>();
  auto* anim = obj.addComponent<eng::Animator>();
  for (const char* state : {"Idle", "Run", "Jump_walk_ru_ALL"}) anim->addState(state);
  for (const char* p : {"hurt", "Fall"}) anim->declareParameter(p, eng::AnimatorParameterType::Bool);
  eng::spawnCharacter(scene, model, "Model", &obj, {}, 0.45f);
  auto* ai = obj.addComponent<game::WeakAI>();
  ai->useMecanim = true;
  ai->animator = anim->ref<eng::Animator>();
  ai->movingAnimation = "Run";
  ai->idleAnimation = "Idle";
  ai->hurtVoice = "oops";
  ai->detectRange = kCreatureSight;
  if (eng::GameObject* body = obj.findChild("Model")) ai->mainModel = body->ref();
}

void LevelZone::build(LevelBuild& b) {
  eng::GameObject* zone = game::SceneRefs::at(b.qm.ZoneEnimies, kLevel);
  if (!zone) return;
  for (size_t i = 0; i < kCreatures.size(); ++i) {
    eng::GameObject* c = b.group("Creature" + std::to_string(i), zone, onZone(kCreatures[i].at));
    dressCreature(b.scene, *c, kCreatures[i].model);
  }
  registerEffects(b);
  buildHelicopter(b, *zone);
  buildSpawner(b, *zone);
  buildCompanions(b, *zone);
}

void LevelZone::registerEffects(LevelBuild& b) {
  // A companion's shot: a glowing star bolt that flies 20 units.
  b.scene.registerTemplate(kBolt, [](eng::GameObject& obj) {
    obj.addComponent<eng::MeshRenderer>(eng::MeshShape::Sphere, eng::Color{1, 0.9f, 0.3f, 1},
                                        eng::Vec3{0.3f, 0.3f, 0.3f});
    auto* body = obj.addComponent<eng::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* hitBox = obj.addComponent<eng::SphereCollider>();
    hitBox->radius = 0.3f;
    hitBox->isTrigger = true;
    auto* shot = obj.addComponent<game::BulletShotC>();
    shot->Speed = 16;
    shot->duration = 1.25f;
    obj.addComponent<game::Projectile>()->damage = kBoltDamage;
    auto* trail = obj.addComponent<eng::ParticleEmitter>();
    trail->makeStars();
    trail->emitting = true;
    trail->rate = 25;
    trail->lifetime = 0.4f;
  });
  b.scene.registerTemplate(kRemains, [](eng::GameObject& obj) {
    auto* puff = obj.addComponent<eng::ParticleEmitter>();
    puff->makeStars();
    puff->burst(40);
    auto* sound = obj.addComponent<eng::AudioSource>();
    sound->setClip("poof");
    sound->setPlayOnAwake(true);
    obj.addComponent<game::ObjectOnDeath>()->Object = kExpStar;
    obj.scene().destroy(&obj, 2);
  });
  eng::Ref<eng::GameObject> pupil = b.ref(b.qm.selectedPlayer());
  b.scene.registerTemplate(kExpStar, [pupil](eng::GameObject& obj) {
    obj.addComponent<eng::MeshRenderer>(eng::MeshShape::Sphere, eng::Color{1, 0.85f, 0.1f, 1},
                                        eng::Vec3{0.35f, 0.35f, 0.35f});
    obj.addComponent<game::GainEXPC>()->player = pupil;
    obj.scene().destroy(&obj, 1);
  });
}

void LevelZone::buildCompanions(LevelBuild& b, eng::GameObject& zone) {
  eng::GameObject* pupil = b.qm.selectedPlayer();
  if (!pupil) return;
  auto* team = pupil->addComponent<game::FriendsAttack>();
  team->Count = kCompanionPairing;
  team->FireAnimation = {"Shoot"};
  team->PunchAnimation = {"Shoot"};
  team->Bullet = kBolt;
  team->Melee = kBolt;
  team->familyVoices = {{{"oops", "zap"}, {"oops", "zap"}}};
  for (size_t f = 0; f < kCompanions.size(); ++f) {
    eng::GameObject* buddy = b.group("Friend" + std::to_string(f + 1), &zone, onZone(kCompanions[f]));
    buddy->setTag(game::Projectile::kFriendTag);
    auto* cc = buddy->addComponent<eng::CharacterController>();
    cc->radius = 0.45f;
    cc->height = 1.3f;
    cc->center = {0, 0.7f, 0};
    buddy->addComponent<eng::CharacterStatus>();
    auto* ai = buddy->addComponent<game::FriendAI>();
    ai->setTarget(pupil);
    ai->speed = 5;
    auto& models = f == 0 ? team->Friend1Models : team->Friend2Models;
    auto& anims = f == 0 ? team->Friend1Anim : team->Friend2Anim;
    for (size_t m = 0; m < kCompanionModels.size(); ++m) {
      eng::GameObject* look =
          eng::spawnCharacter(b.scene, kCompanionModels[m], "Model" + std::to_string(m), buddy, {}, 0.45f);
      auto* anim = look->addComponent<eng::Animator>();
      for (const char* state : {"Idle", "Run", "Shoot"}) anim->addState(state);
      if (auto* motion = look->getComponent<eng::ModelMotion>())
        motion->animator = anim->ref<eng::Animator>();
      models.push_back(b.ref(look));
      anims.push_back(anim->ref<eng::Animator>());
    }
    (f == 0 ? team->Friend1 : team->Friend2) = b.ref(buddy);
  }
}

void LevelZone::buildHelicopter(LevelBuild& b, eng::GameObject& zone) {
  eng::GameObject* heli = b.group("Helicopter", &zone, onZone(kHelicopter));
  heli->transform().setEulerAngles({0, 250, 0});  // side on to the runners, nose a little toward them
  eng::GameObject* model = eng::spawnModel(b.scene, "helicopter", "HelicopterModel", heli);
  auto* bob = heli->addComponent<game::UpDownObjectC>();
  bob->moveY = 0.4f;
  bob->duration = 1.5f;
  auto* guns = heli->addComponent<game::HelicopterAttack>();
  if (eng::GameObject* gun = model->findDescendant("Gun")) guns->attackPoint = gun->ref();
  // Each rotor turns on a pivot whose own z axis is the rotor's shaft.
  const std::pair<const char*, eng::Vec3> rotors[] = {{"Rotor", {-90, 0, 0}}, {"TailRotor", {0, 90, 0}}};
  for (const auto& [name, shaft] : rotors) {
    eng::GameObject* blades = model->findDescendant(name);
    if (!blades) continue;
    eng::GameObject* pivot = b.group(std::string(name) + "Pivot", blades->parent());
    pivot->transform().setLocalPosition(blades->transform().localPosition());
    pivot->transform().setLocalEulerAngles(shaft);
    blades->setParent(pivot, true);
    auto* spin = heli->addComponent<game::DestroyModelHeliCopter>();
    spin->Helicopter = pivot->ref();
    spin->speed = 9;
  }
}

void LevelZone::buildSpawner(LevelBuild& b, eng::GameObject& zone) {
  registerCreature(b.scene, kRobot, "robot_2");
  registerCreature(b.scene, kMonster, "monster_0");
  auto* spawner = b.director.addComponent<game::RespawnEnemy>();
  spawner->director = b.qm.ref<game::QuestManager>();
  spawner->Enemys = {kRobot, kMonster};
  for (size_t i = 0; i < kSpawnPoints.size(); ++i)
    spawner->SpwanPoints.push_back(
        b.ref(b.group("SpawnPoint" + std::to_string(i), &zone, onZone(kSpawnPoints[i]))));
}

}  // namespace scenes::level
