#include "scenes/level/player/PupilAttacks.h"

#include <array>
#include <string>

#include "director/QuestManager.h"
#include "director/SceneRefs.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/kits/CharacterStatus.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/TouchControl.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "player/BowArrowAttack.h"
#include "player/BulletShotC.h"
#include "player/FireButtons.h"
#include "player/MultipleBowArrow.h"
#include "player/Projectile.h"
#include "scenes/level/LevelBuild.h"
#include "scenes/level/UiKit.h"
#include "scenes/level/player/PupilRig.h"
#include "scenes/level/sports/ShortLived.h"

namespace scenes::level {

namespace {

using eng::Color;
using eng::MeshShape;

struct BowButton {
  const char* name;
  const char* input;
  const char* label;
  eng::Vec2 at;
  Color color;
};

// Left of the range's Shoot button, two by two, clear of the aiming hint below.
// The bow's launch point sits kAimDrop below the view; tilted up by kAimTilt degrees
// its arrows cross the view's centre line about 15 units out, where the boards stand.
constexpr float kAimDrop = 0.12f;
constexpr float kAimTilt = 0.45f;

constexpr std::array<BowButton, 4> kBowButtons{{
    {"BowArrowButton", "Fire13", "Arrow", {-260, -80}, {1, 0.6f, 0.2f, 0.8f}},
    {"BowZapButton", "Fire2", "Zap", {-390, -80}, {0.3f, 0.85f, 1, 0.8f}},
    {"BowFanButton", "Fire3", "Fan", {-260, -210}, {0.45f, 0.9f, 0.4f, 0.8f}},
    {"BowStarButton", "Fire5", "Star", {-390, -210}, {1, 0.5f, 0.8f, 0.8f}},
}};

eng::GameObject* controlsRoot(LevelBuild& b) {
  return b.qm.canvas ? b.qm.canvas->gameObject().findChild(PupilRig::kControls) : nullptr;
}

// A burst of sparkles that clears itself away.
void burst(eng::GameObject& o, Color from, Color to, int count) {
  auto* p = o.addComponent<eng::ParticleEmitter>();
  p->makeStars();
  p->colorStart = from;
  p->colorEnd = to;
  p->speed = 4;
  p->lifetime = 0.7f;
  p->burst(count);
  o.addComponent<ShortLived>()->seconds = 1.0;
}

struct ArrowLook {
  Color shaft, tip, trail;
  float scale;
  int element;
  const char* hit;
};

// An arrow that flies straight from the bow, leaves a sparkly trail, sticks in a
// board and bursts into stars on what it hits.
void arrow(eng::GameObject& o, const ArrowLook& look) {
  o.setName(PupilAttacks::kScoringName);
  const float s = look.scale;
  o.addComponent<eng::MeshRenderer>(MeshShape::Box, look.shaft, eng::Vec3{0.05f * s, 0.05f * s, 0.8f * s});
  eng::GameObject* tip = o.scene().create("Tip", &o);
  tip->transform().setLocalPosition({0, 0, 0.42f * s});
  tip->addComponent<eng::MeshRenderer>(MeshShape::Sphere, look.tip, eng::Vec3{0.14f * s, 0.14f * s, 0.14f * s});
  auto* trail = o.addComponent<eng::ParticleEmitter>();
  trail->makeStars();
  trail->colorStart = look.trail;
  trail->colorEnd = look.trail.withAlpha(0);
  trail->speed = 0.4f;
  trail->lifetime = 0.5f;
  trail->sizeStart = 0.12f * s;
  trail->rate = 50;
  trail->emitting = true;
  auto* body = o.addComponent<eng::Rigidbody>();
  body->useGravity = false;
  body->mass = 0.1f;
  auto* c = o.addComponent<eng::SphereCollider>();
  c->radius = 0.12f * s;
  c->isTrigger = true;
  auto* p = o.addComponent<game::Projectile>();
  p->damage = 10;
  p->element = look.element;
  p->hitEffect = look.hit;
  auto* fly = o.addComponent<game::BulletShotC>();
  fly->Speed = 30;
  fly->duration = 2;
  fly->stopAt = "ArcherBoard";
  fly->hitEffect = look.hit;
}

constexpr ArrowLook kPlain{{0.75f, 0.5f, 0.25f, 1}, {1, 0.55f, 0.15f, 1}, {1, 0.85f, 0.3f, 1}, 1, 0, PupilAttacks::kStarBurst};
constexpr ArrowLook kZap{{0.3f, 0.8f, 1, 1}, {1, 1, 0.4f, 1}, {0.5f, 0.95f, 1, 1}, 1, eng::CharacterStatus::kElectric,
                         PupilAttacks::kZapBurst};
constexpr ArrowLook kFan{{0.4f, 0.85f, 0.35f, 1}, {1, 1, 1, 1}, {0.6f, 1, 0.5f, 1}, 1, 0, PupilAttacks::kStarBurst};
constexpr ArrowLook kStar{{1, 0.45f, 0.75f, 1}, {1, 0.9f, 0.2f, 1}, {1, 0.6f, 0.9f, 1}, 1.4f, 0, PupilAttacks::kStarBurst};

}  // namespace

void PupilAttacks::build(LevelBuild& b) {
  registerEffects(b);
  buildBowButtons(b);
  for (int i = 0; i < int(b.qm.players.size()); ++i) equipBow(b, i);
}

void PupilAttacks::registerEffects(LevelBuild& b) {
  eng::Scene& scene = b.scene;
  scene.registerTemplate(kArrow, [](eng::GameObject& o) { arrow(o, kPlain); });
  scene.registerTemplate(kZapArrow, [](eng::GameObject& o) { arrow(o, kZap); });
  scene.registerTemplate(kStarArrow, [](eng::GameObject& o) { arrow(o, kStar); });
  scene.registerTemplate(kFanArrow, [](eng::GameObject& o) {
    arrow(o, kFan);
    auto* fan = o.addComponent<game::MultipleBowArrow>();
    fan->skillPrefab = kArrow;
    for (float side : {-1.f, 1.f}) {
      eng::GameObject* point = o.scene().create("FanPoint", &o);
      point->transform().setLocalPosition({0.25f * side, 0, 0});
      point->transform().setLocalRotation(eng::Quat::euler(0, 8 * side, 0));
      fan->AttackPoint.push_back(point->ref());
    }
  });
  scene.registerTemplate(kStarBurst, [](eng::GameObject& o) { burst(o, {1, 0.9f, 0.3f, 1}, {1, 0.5f, 0.8f, 0}, 24); });
  scene.registerTemplate(kZapBurst, [](eng::GameObject& o) { burst(o, {0.6f, 1, 1, 1}, {1, 1, 0.4f, 0}, 30); });
  scene.registerTemplate(kZapSparkle, [](eng::GameObject& o) { burst(o, {0.5f, 0.95f, 1, 1}, {1, 1, 1, 0}, 16); });
}

void PupilAttacks::buildBowButtons(LevelBuild& b) {
  eng::GameObject* root = controlsRoot(b);
  if (!root) return;
  for (const BowButton& k : kBowButtons) {
    eng::GameObject* obj = b.scene.create(k.name, root);
    obj->addComponent<eng::RectTransform>()->place(Anchor::BottomRight, k.at, {110, 110});
    auto* control = obj->addComponent<eng::TouchControl>(eng::TouchControlKind::Button, k.input, -1, k.label);
    control->color = k.color;
  }
}

void PupilAttacks::equipBow(LevelBuild& b, int index) {
  eng::GameObject* model = game::SceneRefs::at(b.qm.players, index);
  eng::GameObject* root = controlsRoot(b);
  if (!model || !root) return;
  auto* bow = model->addComponent<game::BowArrowAttack>();
  bow->Hero = model->ref();
  bow->SkillPrefab = {kArrow, kZapArrow, kFanArrow, kStarArrow};
  bow->FireSound = "bow";
  bow->ElectricParticle = kZapSparkle;
  if (!model->getComponent<eng::AudioSource>()) model->addComponent<eng::AudioSource>();
  if (auto* anim = model->getComponent<eng::Animator>()) bow->anim = anim->ref<eng::Animator>();
  // In the range the bow is the first-person rig's: arrows leave from just below the
  // view, tilted up so they cross the crosshair at the boards' distance.
  eng::GameObject* rig = b.qm.FpsPlayer.get();
  eng::GameObject* holder = rig ? rig : model;
  eng::GameObject* point = b.group("BowPoint", holder, rig ? eng::Vec3{0, -kAimDrop, 0.5f} : eng::Vec3{0.3f, 0.3f, 0.5f});
  if (rig) point->transform().setLocalEulerAngles({-kAimTilt, 0, 0});
  bow->attackPoint = point->ref();
  bow->ParticlePoint = bow->attackPoint;
  // The bow itself, held low on the left; shown only while a shot is drawn.
  eng::GameObject* bowModel = b.group("PupilBow", holder, rig ? eng::Vec3{-0.32f, -0.3f, 1.1f} : eng::Vec3{0.3f, 0.2f, 0.4f});
  bowModel->transform().setLocalEulerAngles({0, 0, 15});
  // Two limbs bent forward from the grip, and the string between their tips.
  for (float side : {1.f, -1.f}) {
    eng::GameObject* limb = b.shape("Limb", bowModel, MeshShape::Capsule, {0.95f, 0.45f, 0.7f, 1},
                                    {0, 0.1f * side, 0.025f}, {0.035f, 0.22f, 0.035f});
    limb->transform().setLocalEulerAngles({-14 * side, 0, 0});
  }
  b.shape("Grip", bowModel, MeshShape::Sphere, {1, 0.85f, 0.3f, 1}, {}, {0.06f, 0.08f, 0.06f});
  b.shape("String", bowModel, MeshShape::Box, {1, 1, 1, 1}, {0, 0, -0.01f}, {0.006f, 0.4f, 0.006f});
  bowModel->setActive(false);
  bow->BowArrow = bowModel->ref();
  std::vector<eng::Ref<eng::GameObject>> buttons;
  for (const BowButton& k : kBowButtons) buttons.push_back(b.ref(root->findChild(k.name)));
  auto* gate = model->getComponent<game::FireButtons>();
  if (!gate) gate = model->addComponent<game::FireButtons>();
  gate->bind(*bow, std::move(buttons));
}

}  // namespace scenes::level
