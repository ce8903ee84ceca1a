/*
 * Gives the pupils their bow and fight attacks. Build works in a fixed order: it registers the
 * projectiles and effects as named templates, creates the touch buttons, then equips each player
 * model with attack components that refer to the templates by name. The buttons come before the
 * equipping because each attack is bound to its buttons through the model's FireButtons, and these
 * are looked up by name under the controls root. Without that root no buttons are made and no
 * model is equipped, though the templates are still registered.
 */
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
#include "player/AxeAttack.h"
#include "player/BowArrowAttack.h"
#include "player/BulletShotC.h"
#include "player/CatchFireC.h"
#include "player/FireButtons.h"
#include "player/GunMeleeAttack.h"
#include "player/MultipleBowArrow.h"
#include "player/PlayerAttack.h"
#include "player/PlayerFireBall.h"
#include "player/PlayerattackRedEffect.h"
#include "player/Projectile.h"
#include "player/playerattackEffect.h"
#include "scenes/level/LevelBuild.h"
#include "scenes/level/UiKit.h"
#include "scenes/level/player/PupilRig.h"
#include "scenes/level/sports/ShortLived.h"

namespace scenes::level {

namespace {

using eng::Color;
using eng::MeshShape;

// One row of the button tables: the object name used to find it again, the input it answers, its
// caption, its place and colour, and the control zone. The bow's buttons all use -1 as their zone.
struct FireButton {
  const char* name;
  const char* input;
  const char* label;
  eng::Vec2 anchor;
  eng::Vec2 at;
  Color color;
  int zone;
};

// Two by two above the range's Shoot button: however big the player makes the touch
// controls, and on whichever side, they grow away from it.
// The bow's launch point sits kAimDrop below the view; tilted up by kAimTilt degrees
// its arrows cross the view's centre line about 15 units out, where the boards stand.
constexpr float kAimDrop = 0.12f;
// This depends on kAimDrop: 0.12 / tan(0.45 degrees) is about 15.3, the distance at which the
// arrow's path meets the view line. Change either value and the crossing point moves away from the
// boards.
constexpr float kAimTilt = 0.45f;

constexpr eng::Vec2 kBR = Anchor::BottomRight;
// The order matters: equipBow lists its arrow templates in the same order as these rows. Steps of
// 130 between buttons of 110 leave a gap of 20.
constexpr std::array<FireButton, 4> kBowButtons{{
    {"BowArrowButton", "Fire13", "Arrow", kBR, {-60, -260}, {1, 0.6f, 0.2f, 0.8f}, -1},
    {"BowZapButton", "Fire2", "Zap", kBR, {-190, -260}, {0.3f, 0.85f, 1, 0.8f}, -1},
    {"BowFanButton", "Fire3", "Fan", kBR, {-60, -390}, {0.45f, 0.9f, 0.4f, 0.8f}, -1},
    {"BowStarButton", "Fire5", "Star", kBR, {-190, -390}, {1, 0.5f, 0.8f, 0.8f}, -1},
}};

// The weapon zones of the walking controls: star shots (11), the axe (3), magic (2);
// up the right side, clear of the jump, sprint, form and mount buttons.
constexpr int kGunZone = 11, kAxeZone = 3, kMagicZone = 2;
constexpr eng::Vec2 kR = Anchor::Right;
// The ground smash (AxePower) answers "Fire3", which the walking layout gives to the
// horse; it gets no button there, so a press never does both.
enum FightButton { kShot, kBopButton, kAxe, kFireballButton, kSparkle, kRed, kFightButtons };
// The rows must follow the order of FightButton, because equipFight uses the enumerator as the
// index. kFightButtons comes last in the enum and so gives the array its length. Some inputs, such
// as "Fire2", also appear in the bow's table.
constexpr std::array<FireButton, kFightButtons> kFight{{
    {"StarShotButton", "Fire2", "Star", kR, {-310, -60}, {1, 0.85f, 0.2f, 0.8f}, kGunZone},
    {"BopButton", "Fire5", "Bop", kR, {-310, 80}, {1, 0.55f, 0.8f, 0.8f}, kGunZone},
    {"AxeButton", "Fire1", "Axe", kR, {-440, -60}, {1, 0.6f, 0.25f, 0.8f}, kAxeZone},
    {"FireballButton", "Fire6", "Ball", kR, {-180, -180}, {1, 0.45f, 0.2f, 0.8f}, kMagicZone},
    {"SparkleButton", "Fire12", "Shine", kR, {-50, -180}, {0.5f, 0.9f, 1, 0.8f}, kMagicZone},
    {"RainbowButton", "Fire13", "Magic", kR, {-310, -180}, {0.8f, 0.5f, 1, 0.8f}, kMagicZone},
}};

// Returns null when there is no canvas or it has no controls child; the callers then leave their
// work out.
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
  // Everything is thrown out at once. The particles last 0.7 seconds and the object 1.0, so the
  // last sparkle has faded before it is removed.
  p->startBurst = count;
  o.addComponent<ShortLived>()->seconds = 1.0;
}

// What distinguishes one arrow from another; damage, speed and flight time are the same for all
// and set in arrow(). An element of 0 is used by the looks without a special effect.
struct ArrowLook {
  Color shaft, tip, trail;
  float scale;
  int element;
  const char* hit;
};

// An arrow that flies straight from the bow, leaves a sparkly trail, sticks in a
// board and bursts into stars on what it hits.
void arrow(eng::GameObject& o, const ArrowLook& look) {
  // Replaces the object's name, so arrows from different templates all carry the same one.
  o.setName(PupilAttacks::kScoringName);
  // One factor scales the mesh, the tip, the trail and the collider together. At 1.4 the shaft is
  // 1.12 long and the collider's radius is 0.168, so a bigger arrow also hits more easily.
  const float s = look.scale;
  o.addComponent<eng::MeshRenderer>(MeshShape::Box, look.shaft, eng::Vec3{0.05f * s, 0.05f * s, 0.8f * s});
  eng::GameObject* tip = o.scene().create("Tip", &o);
  // The shaft reaches 0.4 ahead of the centre, so a tip centred at 0.42 sits right on its end.
  tip->transform().setLocalPosition({0, 0, 0.42f * s});
  tip->addComponent<eng::MeshRenderer>(MeshShape::Sphere, look.tip,
                                       eng::Vec3{0.14f * s, 0.14f * s, 0.14f * s});
  auto* trail = o.addComponent<eng::ParticleEmitter>();
  trail->makeStars();
  trail->colorStart = look.trail;
  // Fading to the same colour with no alpha lets the trail vanish without shifting its hue.
  trail->colorEnd = look.trail.withAlpha(0);
  trail->speed = 0.4f;
  trail->lifetime = 0.5f;
  trail->sizeStart = 0.12f * s;
  trail->rate = 50;
  trail->emitting = true;
  auto* body = o.addComponent<eng::Rigidbody>();
  // Gravity would bend the path, and the tilt worked out from kAimTilt holds for a straight one.
  body->useGravity = false;
  body->mass = 0.1f;
  auto* c = o.addComponent<eng::SphereCollider>();
  c->radius = 0.12f * s;
  // As a trigger the collider reports what it touches without pushing it or bouncing off.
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

constexpr ArrowLook kPlain{{0.75f, 0.5f, 0.25f, 1}, {1, 0.55f, 0.15f, 1}, {1, 0.85f, 0.3f, 1}, 1, 0,
                           PupilAttacks::kStarBurst};
// The one look with an element: it marks the hit as electric and uses its own burst.
constexpr ArrowLook kZap{
    {0.3f, 0.8f, 1, 1},     {1, 1, 0.4f, 1}, {0.5f, 0.95f, 1, 1}, 1, eng::CharacterStatus::kElectric,
    PupilAttacks::kZapBurst};
constexpr ArrowLook kFan{{0.4f, 0.85f, 0.35f, 1}, {1, 1, 1, 1}, {0.6f, 1, 0.5f, 1}, 1, 0,
                         PupilAttacks::kStarBurst};
// The star is the plain arrow drawn 1.4 times as large, with the larger collider that comes with
// that.
constexpr ArrowLook kStar{{1, 0.45f, 0.75f, 1},    {1, 0.9f, 0.2f, 1}, {1, 0.6f, 0.9f, 1}, 1.4f, 0,
                          PupilAttacks::kStarBurst};

// A short-lived hurting volume of `radius` that hits each character in it once.
void area(eng::GameObject& o, float radius, int damage, double seconds) {
  // The body is kinematic and without gravity, so the volume stays where it was spawned instead of
  // falling or being pushed.
  auto* body = o.addComponent<eng::Rigidbody>();
  body->isKinematic = true;
  body->useGravity = false;
  auto* c = o.addComponent<eng::SphereCollider>();
  c->radius = radius;
  c->isTrigger = true;
  auto* p = o.addComponent<game::Projectile>();
  p->damage = damage;
  // The volume must survive its first hit, or a second character inside it would not be hurt.
  p->pierce = true;
  p->hitEffect = PupilAttacks::kStarBurst;
  o.addComponent<ShortLived>()->seconds = seconds;
}

// A ball that flies straight on with a sparkly trail and bursts on what it hits.
void ball(eng::GameObject& o, Color color, Color trail, float size, int damage) {
  // Also the base of the fireball, whose template adds its element after this function has created
  // the Projectile.
  o.addComponent<eng::MeshRenderer>(MeshShape::Sphere, color, eng::Vec3{size, size, size});
  auto* sparkle = o.addComponent<eng::ParticleEmitter>();
  sparkle->makeStars();
  sparkle->colorStart = trail;
  sparkle->colorEnd = trail.withAlpha(0);
  sparkle->speed = 0.6f;
  sparkle->rate = 45;
  sparkle->emitting = true;
  auto* body = o.addComponent<eng::Rigidbody>();
  body->useGravity = false;
  auto* c = o.addComponent<eng::SphereCollider>();
  // Half the mesh size, so the collider is exactly as large as the visible ball.
  c->radius = size / 2;
  c->isTrigger = true;
  auto* p = o.addComponent<game::Projectile>();
  p->damage = damage;
  p->hitEffect = PupilAttacks::kStarBurst;
  auto* fly = o.addComponent<game::BulletShotC>();
  fly->Speed = 18;
  fly->duration = 1.2f;
  fly->FireParticle = PupilAttacks::kStarBurst;
}

// A burst that the eye follows: `count` particles of a look, cleared after a moment.
void puff(eng::GameObject& o, void (eng::ParticleEmitter::*look)(), Color tint, int count, float speed) {
  // `look` is one of the emitter's preset functions. It runs first so that the colours, speed and
  // count set afterwards are not overwritten by the preset.
  auto* p = o.addComponent<eng::ParticleEmitter>();
  (p->*look)();
  // A tint with zero alpha means "keep the preset's own colours".
  if (tint.a > 0) {
    p->colorStart = tint;
    p->colorEnd = tint.withAlpha(0);
  }
  p->speed = speed;
  p->startBurst = count;
  o.addComponent<ShortLived>()->seconds = 2.0;
}

// An attack state that plays once and then returns to the idle pose.
void attackState(eng::Animator& anim, const std::string& state) {
  // Makes repeated calls harmless: "Throw" is wanted by both the axe and the fireball, and the
  // second request finds it there. A state the model already has is kept as it is.
  if (anim.hasState(state)) return;
  anim.addState(eng::AnimatorState{state, 0.6f, 1, false});
  // A transition needs its target, so a controller without "Idle" gets the state but no way back
  // from it.
  if (anim.hasState("Idle")) anim.addTransition({state, "Idle", {}, 1.0f, 0.1f});
}

}  // namespace

void PupilAttacks::build(LevelBuild& b) {
  // The templates are stored once in the scene and shared by all players; only the equipping below
  // is done for each model.
  registerEffects(b);
  registerFightEffects(b);
  buildButtons(b);
  for (int i = 0; i < int(b.qm.players.size()); ++i) {
    equipBow(b, i);
    equipFight(b, i);
  }
}

// The templates combine the helpers above: ball() for what flies, area() with puff() for what
// hurts around a point. Each function runs on the new object when something is spawned from its
// template, not here.
void PupilAttacks::registerFightEffects(LevelBuild& b) {
  eng::Scene& scene = b.scene;
  using E = eng::ParticleEmitter;
  scene.registerTemplate(kStarBolt, [](eng::GameObject& o) {
    ball(o, {1, 0.9f, 0.3f, 1}, {1, 1, 0.6f, 1}, 0.3f, 15);
  });
  scene.registerTemplate(kFireball, [](eng::GameObject& o) {
    ball(o, {1, 0.5f, 0.15f, 1}, {1, 0.8f, 0.2f, 1}, 0.5f, 25);
    // ball() has just added the Projectile, so it can be fetched without a test. This has to stay
    // after that call.
    o.getComponent<game::Projectile>()->element = eng::CharacterStatus::kFire;
    // The flame is referred to by name, so it does not matter that its template is registered
    // further down.
    o.addComponent<game::CatchFireC>()->fire = kSparkleFlame;
  });
  // Purely visual: it has no collider and no Projectile, and clears itself after three seconds.
  scene.registerTemplate(kSparkleFlame, [](eng::GameObject& o) {
    auto* p = o.addComponent<eng::ParticleEmitter>();
    p->makeStars();
    p->colorStart = {1, 0.7f, 0.2f, 1};
    p->colorEnd = {1, 0.95f, 0.5f, 0};
    p->gravity = {0, 1.5f, 0};
    p->rate = 30;
    p->emitting = true;
    o.addComponent<ShortLived>()->seconds = 3.0;
  });
  scene.registerTemplate(kBop, [](eng::GameObject& o) {
    area(o, 0.9f, 10, 0.3);
    puff(o, &E::makeStars, {1, 0.55f, 0.85f, 1}, 20, 3);
  });
  scene.registerTemplate(kSlash, [](eng::GameObject& o) {
    area(o, 1.2f, 20, 0.35);
    // A sphere squashed to 1.8 by 0.12 by 0.5 reads as a flat, see-through sweep. The volume that
    // hurts is the 1.2 radius above, not this mesh.
    o.addComponent<eng::MeshRenderer>(MeshShape::Sphere, Color{1, 0.95f, 0.6f, 0.6f},
                                      eng::Vec3{1.8f, 0.12f, 0.5f});
    puff(o, &E::makeStars, {1, 0.8f, 0.3f, 1}, 26, 4);
  });
  scene.registerTemplate(kGlitter, [](eng::GameObject& o) {
    area(o, 2.0f, 20, 0.6);
    puff(o, &E::makeStars, {0.6f, 0.95f, 1, 1}, 50, 5);
  });
  scene.registerTemplate(kPinkRing, [](eng::GameObject& o) {
    area(o, 1.5f, 10, 0.4);
    puff(o, &E::makeStars, {1, 0.5f, 0.8f, 1}, 30, 3);
  });
  // The widest and strongest of the areas, with radius 4 and damage 40. It is the second effect of
  // the attack whose first one is kPinkRing.
  scene.registerTemplate(kRainbow, [](eng::GameObject& o) {
    area(o, 4.0f, 40, 0.6);
    puff(o, &E::makeConfetti, {}, 90, 7);
  });
}

void PupilAttacks::registerEffects(LevelBuild& b) {
  eng::Scene& scene = b.scene;
  scene.registerTemplate(kArrow, [](eng::GameObject& o) { arrow(o, kPlain); });
  scene.registerTemplate(kZapArrow, [](eng::GameObject& o) { arrow(o, kZap); });
  scene.registerTemplate(kStarArrow, [](eng::GameObject& o) { arrow(o, kStar); });
  // The fan is an arrow of its own that also carries two launch points for further arrows.
  scene.registerTemplate(kFanArrow, [](eng::GameObject& o) {
    arrow(o, kFan);
    auto* fan = o.addComponent<game::MultipleBowArrow>();
    // The side arrows are plain ones. Naming kFanArrow here would give each of them a fan of its
    // own, without end.
    fan->skillPrefab = kArrow;
    for (float side : {-1.f, 1.f}) {
      // One point on each side, 0.25 out and turned 8 degrees away from the middle. As children of
      // the arrow they follow its direction.
      eng::GameObject* point = o.scene().create("FanPoint", &o);
      point->transform().setLocalPosition({0.25f * side, 0, 0});
      point->transform().setLocalRotation(eng::Quat::euler(0, 8 * side, 0));
      fan->AttackPoint.push_back(point->ref());
    }
  });
  // The end colour has zero alpha here and in the two bursts below, so the sparkles fade out
  // instead of popping off.
  scene.registerTemplate(kStarBurst, [](eng::GameObject& o) {
    burst(o, {1, 0.9f, 0.3f, 1}, {1, 0.5f, 0.8f, 0}, 24);
  });
  scene.registerTemplate(kZapBurst, [](eng::GameObject& o) {
    burst(o, {0.6f, 1, 1, 1}, {1, 1, 0.4f, 0}, 30);
  });
  scene.registerTemplate(kZapSparkle, [](eng::GameObject& o) {
    burst(o, {0.5f, 0.95f, 1, 1}, {1, 1, 1, 0}, 16);
  });
}

// The object names given here are the link to the attacks: equipBow and equipFight search for the
// same names under the same root.
void PupilAttacks::buildButtons(LevelBuild& b) {
  eng::GameObject* root = controlsRoot(b);
  if (!root) return;
  auto add = [&](const FireButton& k) {
    eng::GameObject* obj = b.scene.create(k.name, root);
    obj->addComponent<eng::RectTransform>()->place(k.anchor, k.at, {110, 110});
    auto* control =
        obj->addComponent<eng::TouchControl>(eng::TouchControlKind::Button, k.input, k.zone, k.label);
    control->color = k.color;
  };
  for (const FireButton& k : kBowButtons) add(k);
  for (const FireButton& k : kFight) add(k);
}

// An index without a model, or a level without controls, leaves the player without a bow and is
// not an error.
void PupilAttacks::equipBow(LevelBuild& b, int index) {
  eng::GameObject* model = game::SceneRefs::at(b.qm.players, index);
  eng::GameObject* root = controlsRoot(b);
  if (!model || !root) return;
  auto* bow = model->addComponent<game::BowArrowAttack>();
  bow->Hero = model->ref();
  // Same order as kBowButtons, so the first button goes with the plain arrow, then zap, fan and
  // star. Insert a new arrow at the same position in both.
  bow->SkillPrefab = {kArrow, kZapArrow, kFanArrow, kStarArrow};
  bow->FireSound = "bow";
  bow->ElectricParticle = kZapSparkle;
  // The source is added only when the model has none, so one set up elsewhere keeps its settings.
  if (!model->getComponent<eng::AudioSource>()) model->addComponent<eng::AudioSource>();
  if (auto* anim = model->getComponent<eng::Animator>()) bow->anim = anim->ref<eng::Animator>();
  // In the range the bow is the first-person rig's: arrows leave from just below the
  // view, tilted up so they cross the crosshair at the boards' distance.
  eng::GameObject* rig = b.qm.FpsPlayer.get();
  // Without a first-person rig the bow hangs on the pupil's own model, with other offsets and no
  // tilt. There is a single rig, so when it exists each player's bow is placed under it.
  eng::GameObject* holder = rig ? rig : model;
  eng::GameObject* point =
      b.group("BowPoint", holder, rig ? eng::Vec3{0, -kAimDrop, 0.5f} : eng::Vec3{0.3f, 0.3f, 0.5f});
  // A negative angle about x points the launch upwards; the minus sign belongs to the geometry
  // described at kAimTilt.
  if (rig) point->transform().setLocalEulerAngles({-kAimTilt, 0, 0});
  bow->attackPoint = point->ref();
  // Muzzle particles and arrows leave from the same point.
  bow->ParticlePoint = bow->attackPoint;
  // The bow itself, held low on the left; shown only while a shot is drawn.
  eng::GameObject* bowModel =
      b.group("PupilBow", holder, rig ? eng::Vec3{-0.32f, -0.3f, 1.1f} : eng::Vec3{0.3f, 0.2f, 0.4f});
  bowModel->transform().setLocalEulerAngles({0, 0, 15});
  // Two limbs bent forward from the grip, and the string between their tips.
  for (float side : {1.f, -1.f}) {
    eng::GameObject* limb = b.shape("Limb", bowModel, MeshShape::Capsule, {0.95f, 0.45f, 0.7f, 1},
                                    {0, 0.1f * side, 0.025f}, {0.035f, 0.22f, 0.035f});
    // The sign of `side` mirrors the angle, so both limbs lean the same way from the grip. Each is
    // 0.22 long and centred 0.1 out, which puts its tip near 0.2, where the 0.4 long string ends.
    limb->transform().setLocalEulerAngles({-14 * side, 0, 0});
  }
  b.shape("Grip", bowModel, MeshShape::Sphere, {1, 0.85f, 0.3f, 1}, {}, {0.06f, 0.08f, 0.06f});
  b.shape("String", bowModel, MeshShape::Box, {1, 1, 1, 1}, {0, 0, -0.01f}, {0.006f, 0.4f, 0.006f});
  // Hidden until the attack shows it through the BowArrow reference.
  bowModel->setActive(false);
  bow->BowArrow = bowModel->ref();
  std::vector<eng::Ref<eng::GameObject>> buttons;
  // The list must keep the table's order, because the bow tells its four shots apart by position.
  for (const FireButton& k : kBowButtons) buttons.push_back(b.ref(root->findChild(k.name)));
  auto* gate = model->getComponent<game::FireButtons>();
  // One FireButtons serves the whole model. equipBow runs first and normally adds it, and
  // equipFight then binds its attacks to the same one.
  if (!gate) gate = model->addComponent<game::FireButtons>();
  gate->bind(*bow, std::move(buttons));
}

}  // namespace scenes::level

namespace scenes::level {

namespace {

// Shared set-up for the fight attacks. T can be any component that has these fields, so the attack
// classes need no common base for it.
template <class T>
T* fightAttack(LevelBuild& b, eng::GameObject& model, eng::GameObject* point, const std::string& effect,
               const std::string& state, const std::string& sound) {
  auto* a = model.addComponent<T>();
  a->Hero = model.ref();
  a->Player = model.ref();
  a->attackPoint = b.ref(point);
  a->SkillPrefab = effect;
  a->FireSound = sound;
  if (auto* anim = model.getComponent<eng::Animator>()) {
    // The state is added before its name is stored in powerAnim, so the attack does not name a
    // state the animator lacks. Without an animator both fields stay unset and the attack is still
    // created.
    attackState(*anim, state);
    a->anim = anim->ref<eng::Animator>();
    a->powerAnim = state;
  }
  return a;
}

}  // namespace

// Runs for the same players as equipBow and under the same conditions. The attacks sit side by
// side on the model, each bound to one button.
void PupilAttacks::equipFight(LevelBuild& b, int index) {
  eng::GameObject* model = game::SceneRefs::at(b.qm.players, index);
  eng::GameObject* root = controlsRoot(b);
  if (!model || !root) return;
  // Projectiles and magic start from this nearer point, just ahead of the body.
  eng::GameObject* hand = b.group("AttackPoint", model, {0, 0.3f, 0.7f});
  // Close-range hits are centred further out. The slash has a radius of 1.2, so at 1.3 ahead it
  // covers roughly 0.1 to 2.5 in front of the pupil and does not reach behind.
  eng::GameObject* front = b.group("SlashPoint", model, {0, 0.2f, 1.3f});
  auto* gate = model->getComponent<game::FireButtons>();
  if (!gate) gate = model->addComponent<game::FireButtons>();
  // Finds the button by its table name, so buttonless levels have already returned above.
  auto button = [&](FightButton k) { return b.ref(root->findChild(kFight[size_t(k)].name)); };

  gate->bind(*fightAttack<game::PlayerAttack>(b, *model, hand, kStarBolt, "Shoot", "gunshot"),
             {button(kShot)});
  gate->bind(*fightAttack<game::GunMeleeAttack>(b, *model, front, kBop, "Up", "ballhit"),
             {button(kBopButton)});
  auto* axe = fightAttack<game::AxeAttack>(b, *model, front, kSlash, "Throw", "ballhit");
  gate->bind(*axe, {button(kAxe)});
  gate->bind(*fightAttack<game::PlayerFireBall>(b, *model, hand, kFireball, "Throw", "bow"),
             {button(kFireballButton)});
  gate->bind(*fightAttack<game::playerattackEffect>(b, *model, hand, kGlitter, "Celeb", "correct"),
             {button(kSparkle)});
  auto* red = fightAttack<game::PlayerattackRedEffect>(b, *model, hand, kPinkRing, "Win", "applause");
  // This attack has two effects: the pink ring passed in above and the rainbow set here, which the
  // shared helper does not cover.
  red->SkillPrefab2 = kRainbow;
  gate->bind(*red, {button(kRed)});
}

}  // namespace scenes::level
