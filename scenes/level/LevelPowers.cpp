/*
 * Gives the pupil a set of powers and the on-screen buttons that work them. The build step
 * registers the spawnable effects as named scene templates and lays out a hidden row of buttons.
 * Equipping then adds the power components to the pupil and ties them to those templates, to input
 * names and to the row, which it shows last. The links are plain strings, so a template, input or
 * button name must match on both sides. Most buttons feed named inputs that are polled; take off
 * and land call the flight component directly.
 */
#include "scenes/level/LevelPowers.h"

#include <functional>
#include <string>
#include <vector>

#include "director/QuestManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/kits/AiFollow.h"
#include "engine/kits/CharacterStatus.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/TouchControl.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "player/BulletShotC.h"
#include "player/Gernade.h"
#include "player/PowerCast.h"
#include "player/Projectile.h"
#include "player/ShootWater.h"
#include "player/Shrink.h"
#include "player/SpawnPetC.h"
#include "player/WeaponChange.h"
#include "player/flying.h"
#include "scenes/level/LevelBuild.h"
#include "scenes/level/UiKit.h"
#include "scenes/level/player/PupilRig.h"
#include "world/DestroyObjectC.h"

namespace scenes::level {

namespace {

using eng::MeshShape;
constexpr eng::Color kWater{0.35f, 0.7f, 1, 0.9f};
// Inside LevelPowers methods the bare name kBalloon means the class's input name, which hides this
// colour. The free functions here, such as balloon(), get the colour.
constexpr eng::Color kBalloon{1, 0.45f, 0.7f, 1};
constexpr eng::Color kPuppy{1, 0.65f, 0.25f, 1};
constexpr eng::Color kPuppyDark{0.45f, 0.3f, 0.2f, 1};
constexpr eng::Color kEye{0.1f, 0.1f, 0.15f, 1};
// Buttons are spaced around this size: 114 apart along the top leaves gaps of 14, and 120 by 110
// in the lower rows leaves 20 and 10. A larger button needs new positions too.
constexpr eng::Vec2 kButton{100, 100};
constexpr eng::Color kPistol{0.2f, 0.55f, 1, 1};
constexpr eng::Color kPistolTank{1, 0.6f, 0.15f, 1};
constexpr eng::Color kFoam{0.45f, 0.9f, 0.35f, 1};
constexpr eng::Color kHilt{1, 0.85f, 0.2f, 1};

// The part becomes a child of the given object, so its position is local and it moves, turns and
// scales with that object.
void mesh(eng::GameObject& parent, const std::string& name, MeshShape shape, eng::Color colour, eng::Vec3 at,
          eng::Vec3 size) {
  eng::GameObject* o = parent.scene().create(name, &parent);
  o->transform().setLocalPosition(at);
  o->addComponent<eng::MeshRenderer>(shape, colour, size);
}

// A press is reported under the input name, not through a callback, so the power has to read the
// same name. The object name only serves for lookups such as findChild.
void button(eng::GameObject* parent, const std::string& name, const std::string& input,
            const std::string& label, eng::Vec2 anchor, eng::Vec2 at) {
  eng::GameObject* obj = parent->scene().create(name, parent);
  obj->addComponent<eng::RectTransform>()->place(anchor, at, kButton);
  obj->addComponent<eng::TouchControl>(eng::TouchControlKind::Button, input, LevelPowers::kZone, label);
}

// The flight buttons call the pupil's flight power, found when pressed.
std::function<void()> onFlight(eng::GameObject* row, void (game::flying::*op)()) {
  // The handler keeps a Ref instead of the raw pointer and tests it at each press, so a press
  // after the row is gone does nothing. The pupil is looked up by tag at that moment, because the
  // row is built before any pupil is equipped.
  eng::Ref<eng::GameObject> r = row->ref();
  return [r, op] {
    if (!r) return;
    for (eng::GameObject* o : r->scene().findAllWithTag("Player"))
      if (auto* f = o->getComponent<game::flying>()) (f->*op)();
  };
}

void lasts(eng::GameObject& o, float seconds) { o.addComponent<game::DestroyObjectC>()->duration = seconds; }

// A squirt of water that flies ahead, trailing drops.
void waterJet(eng::GameObject& o) {
  o.addComponent<game::Projectile>()->damage = 5;
  // The trigger sphere sits on the root with the projectile and its motion, while the visible drop
  // is a child mesh. Resizing one leaves the other as it was.
  auto* hit = o.addComponent<eng::SphereCollider>();
  hit->radius = 0.3f;
  hit->isTrigger = true;
  auto* fly = o.addComponent<game::BulletShotC>();
  fly->Speed = 12;
  fly->duration = 1.2f;
  mesh(o, "Drop", MeshShape::Sphere, kWater, {}, {0.35f, 0.35f, 0.5f});
  auto* drops = o.addComponent<eng::ParticleEmitter>();
  drops->makeSplash();
  drops->colorStart = kWater;
  drops->rate = 60;
  drops->emitting = true;
}

// A water balloon: thrown 8 units ahead on an arc, it bursts in a splash where it
// lands (its fuse and flight take about 2.8 s).
void balloon(eng::GameObject& o) {
  o.addComponent<game::Projectile>();
  eng::GameObject* ball = o.scene().create("Balloon", &o);
  ball->addComponent<eng::MeshRenderer>(MeshShape::Sphere, kBalloon, eng::Vec3{0.45f, 0.55f, 0.45f});
  auto* sparkle = ball->addComponent<eng::ParticleEmitter>();
  sparkle->makeStars();
  sparkle->rate = 25;
  sparkle->emitting = true;
  // The timer sits on the ball, not the root, so the burst belongs to the ball. Its 2.8 must stay
  // below the root's 3 seconds, or the root could go first and take the ball with it. Effect names
  // a template that build registers.
  auto* pop = ball->addComponent<game::DestroyObjectC>();
  pop->duration = 2.8f;
  pop->Effect = "BalloonSplash";
  eng::GameObject* aim = o.scene().create("BalloonAim", &o);
  // The target is a child of the thrown root, 8 ahead and 1 below it, so the landing point follows
  // the direction in which the root was spawned.
  aim->transform().setLocalPosition({0, -1, 8});
  auto* arc = o.addComponent<game::Gernade>();
  arc->Projectile = ball->ref();
  arc->Target = aim->ref();
  lasts(o, 3);
}

void balloonSplash(eng::GameObject& o) {
  auto* splash = o.addComponent<eng::ParticleEmitter>();
  // The preset comes first and the chosen values after it; in the other order the preset could
  // overwrite them.
  splash->makeSplash();
  splash->colorStart = kWater;
  splash->speed = 4;
  splash->spread = 1;
  splash->startBurst = 60;
  lasts(o, 1.5f);
}

// A round robot puppy that trots after its master.
void puppy(eng::GameObject& o) {
  o.transform().setLocalScale(eng::Vec3::one() * 0.8f);
  o.addComponent<eng::CharacterStatus>();
  auto* follow = o.addComponent<eng::AiFollow>();
  follow->speed = 5;
  follow->stopDistance = 1.6f;
  // It trots at its master's height: the model hangs from there to the ground.
  eng::GameObject& m = *o.scene().create("PuppyModel", &o);
  // The root's 0.8 scale applies to this offset as well, so 1.05 becomes 0.84 units below the
  // root. A new scale needs a new offset to keep the paws on the ground.
  m.transform().setLocalPosition({0, -1.05f, 0});
  mesh(m, "Body", MeshShape::Sphere, kPuppy, {0, 0.35f, 0}, {0.6f, 0.5f, 0.8f});
  mesh(m, "Head", MeshShape::Sphere, kPuppy, {0, 0.7f, 0.35f}, {0.5f, 0.45f, 0.45f});
  // Mirrors the paired parts across x: with 0.2 the ears sit at -0.2 and 0.2. Both parts of a pair
  // share one name, so a lookup by name can't tell left from right.
  for (float side : {-1.f, 1.f}) {
    mesh(m, "Ear", MeshShape::Sphere, kPuppyDark, {side * 0.2f, 0.92f, 0.3f}, {0.14f, 0.25f, 0.1f});
    mesh(m, "Eye", MeshShape::Sphere, kEye, {side * 0.1f, 0.76f, 0.57f}, {0.09f, 0.11f, 0.05f});
    mesh(m, "Paw", MeshShape::Sphere, kPuppyDark, {side * 0.18f, 0.08f, 0.2f}, {0.16f, 0.14f, 0.2f});
  }
  mesh(m, "Nose", MeshShape::Sphere, kEye, {0, 0.68f, 0.6f}, {0.08f, 0.07f, 0.06f});
  mesh(m, "Antenna", MeshShape::Sphere, eng::Color{1, 0.9f, 0.3f, 1}, {0, 1.02f, 0.3f}, {0.1f, 0.1f, 0.1f});
  auto* hello = o.addComponent<eng::ParticleEmitter>();
  hello->makeStars();
  hello->startBurst = 30;
}

// A toy water pistol, its barrel along +z.
eng::GameObject* pistol(eng::GameObject& on, const std::string& name, eng::Vec3 at, eng::Vec3 turn) {
  eng::GameObject* g = on.scene().create(name, &on);
  g->transform().setLocalPosition(at);
  g->transform().setLocalEulerAngles(turn);
  mesh(*g, "Grip", MeshShape::Box, kPistol, {0, -0.06f, -0.04f}, {0.06f, 0.14f, 0.07f});
  mesh(*g, "Body", MeshShape::Box, kPistol, {0, 0.02f, 0.05f}, {0.07f, 0.08f, 0.22f});
  mesh(*g, "Tank", MeshShape::Sphere, kPistolTank, {0, 0.09f, 0.02f}, {0.1f, 0.1f, 0.1f});
  return g;
}

// A soft foam sword, its blade along +z.
eng::GameObject* foamSword(eng::GameObject& on, const std::string& name, eng::Vec3 at, eng::Vec3 turn) {
  eng::GameObject* sw = on.scene().create(name, &on);
  sw->transform().setLocalPosition(at);
  sw->transform().setLocalEulerAngles(turn);
  mesh(*sw, "Hilt", MeshShape::Box, kHilt, {0, 0, -0.05f}, {0.16f, 0.05f, 0.05f});
  mesh(*sw, "Blade", MeshShape::Box, kFoam, {0, 0, 0.25f}, {0.07f, 0.03f, 0.55f});
  return sw;
}

// The swap's two sets: in the hands, and on the back when the other set is in use.
void giveWeapons(eng::GameObject& pupil, game::WeaponChange& w) {
  // WeaponChange takes lists of objects for each slot, so every single weapon is wrapped in a list
  // of one.
  auto ref = [](eng::GameObject* o) { return std::vector<eng::Ref<eng::GameObject>>{o->ref()}; };
  w.HandGun = ref(pistol(pupil, "HandGun", {0.3f, 0.05f, 0.3f}, {}));
  w.BackGun = ref(pistol(pupil, "BackGun", {0.12f, 0.25f, -0.22f}, {-90, 0, 0}));
  w.HandLSword = ref(foamSword(pupil, "HandLSword", {-0.32f, 0.02f, 0.25f}, {-20, 0, 0}));
  w.HandRSword = ref(foamSword(pupil, "HandRSword", {0.32f, 0.02f, 0.25f}, {-20, 0, 0}));
  // The back pair mirrors in x and in roll, 25 against -25, so the blades lean opposite ways. None
  // of the six weapons is switched off here.
  w.BackLSword = ref(foamSword(pupil, "BackLSword", {-0.08f, 0.25f, -0.22f}, {-70, 0, 25}));
  w.BackRSword = ref(foamSword(pupil, "BackRSword", {0.08f, 0.25f, -0.22f}, {-70, 0, -25}));
}

// PowerCast spawns a template by name, so the pet takes two steps: the cast spawns this carrier,
// and its SpawnPetC names the puppy to bring in.
void petSummon(eng::GameObject& o) {
  o.addComponent<game::Projectile>();
  o.addComponent<game::SpawnPetC>()->petPrefab = "RoboPuppy";
}

}  // namespace

void LevelPowers::build(LevelBuild& b) {
  eng::Scene& s = b.scene;
  // Templates are registered before the check for the controls, so the powers can still spawn
  // their effects in a scene where no button row gets built.
  s.registerTemplate("WaterJet", waterJet);
  s.registerTemplate("WaterBalloon", balloon);
  s.registerTemplate("BalloonSplash", balloonSplash);
  s.registerTemplate("RoboPuppy", puppy);
  s.registerTemplate("PetSummon", petSummon);
  eng::GameObject* controls =
      b.qm.canvas ? b.qm.canvas->gameObject().findChild(PupilRig::kControls) : nullptr;
  if (!controls) return;
  eng::GameObject* row = s.create(kButtons, controls);
  row->addComponent<eng::RectTransform>()->stretch();
  // Along the top between the coins and the pause button (the walk has no timer there),
  // clear of the stick and the run button on the narrowest screens; the sizes and the
  // swap above the stick.
  button(row, "WaterShotButton", game::ShootWater::kButton, "Water", Anchor::Top, {-114, 24});
  button(row, "BalloonButton", LevelPowers::kBalloon, "Balloon", Anchor::Top, {0, 24});
  button(row, "PetButton", LevelPowers::kPet, "Pet", Anchor::Top, {114, 24});
  // Equip sets no button name on the size power, so changing Fire10 or Fire11 here does not carry
  // over to it.
  button(row, "ShrinkButton", "Fire10", "Small", Anchor::BottomLeft, {50, -300});
  button(row, "GrowButton", "Fire11", "Big", Anchor::BottomLeft, {170, -300});
  button(row, "SwapButton", LevelPowers::kSwap, "Swap", Anchor::BottomLeft, {290, -300});
  // Flying, above them: take off (then land in its place), climb and sink.
  UiKit::button(row, "btn_flyin", "Take off", Anchor::BottomLeft, {50, -410}, kButton,
                onFlight(row, &game::flying::flyingin));
  // Lies exactly over the take-off button, so showing both at once would cover one of them. Equip
  // finds both by these names.
  UiKit::button(row, "btn_flyout", "Land", Anchor::BottomLeft, {50, -410}, kButton,
                onFlight(row, &game::flying::flyingout));
  button(row, "btn_up", LevelPowers::kClimb, "Up", Anchor::BottomLeft, {170, -410});
  button(row, "btn_down", LevelPowers::kSink, "Down", Anchor::BottomLeft, {290, -410});
  // The row stays hidden until a pupil is equipped, so its buttons don't show without powers
  // behind them.
  row->setActive(false);
}

// Nothing here checks for an earlier call, so call it once per pupil; a second call would add the
// weapons and power objects again. The buttons may be null, and then the powers are added without
// on-screen controls. Otherwise pass the row that build made, since its parent is taken as the
// controls and its children are found by name.
void LevelPowers::equip(eng::GameObject& pupil, eng::GameObject& director, eng::GameObject* buttons) {
  eng::Scene& s = pupil.scene();
  auto* qm = director.getComponent<game::QuestManager>();
  eng::GameObject* mainCam = qm ? qm->MainCam.get() : nullptr;
  // One spawn point in front of the pupil serves water, balloon, pet and flight attacks, so moving
  // it shifts them all.
  eng::GameObject* hands = s.create("PowerPoint", &pupil);
  hands->transform().setLocalPosition({0, 0.2f, 0.7f});
  auto* water = pupil.addComponent<game::ShootWater>();
  water->Hero = pupil.ref();
  water->SkillPrefab = "WaterJet";
  water->attackPoint = {hands->ref()};
  // The joystick is looked up beside the pupil, under the same parent. A pupil without a parent
  // leaves the water power's controls unset.
  if (eng::GameObject* root = pupil.parent())
    water->controls = LevelBuild::ref(root->findChild("MovementJoystick"));
  auto* balloon = pupil.addComponent<game::PowerCast>();
  balloon->Hero = pupil.ref();
  balloon->button = kBalloon;
  balloon->SkillPrefab = "WaterBalloon";
  balloon->attackPoint = hands->ref();
  // The second PowerCast on the same pupil; the two differ only in button and template, so a
  // getComponent for the type can't be relied on to pick a particular one.
  auto* pet = pupil.addComponent<game::PowerCast>();
  pet->Hero = pupil.ref();
  pet->button = kPet;
  pet->SkillPrefab = "PetSummon";
  pet->attackPoint = hands->ref();
  // The size power rides on its own object; sizes in proportion to the pupil.
  auto* size = s.create("SizePower")->addComponent<game::Shrink>();
  // Read while the pupil has its usual size, as whatever scale it has now becomes the normal one;
  // x stands for all axes. At 1.5 the small size is 0.6 and the step 0.03. From normal to small is
  // 30 steps at any scale.
  const float normal = pupil.transform().localScale().x;
  size->Hero = pupil.ref();
  size->MainCam = LevelBuild::ref(mainCam);
  size->normalScale = normal;
  size->smallScale = normal * 0.4f;
  size->step = normal * 0.02f;
  size->smallView = {3, 1.2f, 12, 0};
  size->normalView = {4.5f, 2.4f, 16, 0};
  // Before the flight, which puts the pistol in hand to take off.
  auto* weapons = pupil.addComponent<game::WeaponChange>();
  weapons->Hero = pupil.ref();
  weapons->button = kSwap;
  weapons->Cfpp = buttons ? LevelBuild::ref(buttons->parent()) : eng::Ref<eng::GameObject>();
  giveWeapons(pupil, *weapons);
  auto* fly = pupil.addComponent<game::flying>();
  fly->Questmanager = director.ref();
  fly->Cameraobj = LevelBuild::ref(mainCam);
  // Ground and air attacks leave from the same point.
  fly->AttackPointGround = fly->AttackPointFly = hands->ref();
  if (buttons) {
    fly->Cfpp = LevelBuild::ref(buttons->parent());
    fly->btn_flyin = LevelBuild::ref(buttons->findChild("btn_flyin"));
    fly->btn_flyout = LevelBuild::ref(buttons->findChild("btn_flyout"));
    fly->btn_up = LevelBuild::ref(buttons->findChild("btn_up"));
    fly->btn_down = LevelBuild::ref(buttons->findChild("btn_down"));
    // Shown only after the flight power holds its button references.
    buttons->setActive(true);
  }
}

// Shows the take-off button again when the pupil can fly and isn't flying. It does nothing without
// a flight power or button, and it never hides the button.
void LevelPowers::offerFlight(eng::GameObject& pupil) {
  if (auto* fly = pupil.getComponent<game::flying>())
    if (fly->btn_flyin && !fly->Flying()) fly->btn_flyin->setActive(true);
}

// Works on press and release events rather than held state, so it has to run every frame; a
// skipped frame can miss a release and leave the pupil climbing or sinking.
void LevelPowers::steerFlight(eng::GameObject& pupil) {
  auto* fly = pupil.getComponent<game::flying>();
  if (!fly || !fly->Flying()) return;
  const eng::Input& in = pupil.engine().service<eng::Input>();
  if (in.getButtonDown(kClimb)) fly->ups();
  if (in.getButtonDown(kSink)) fly->dows();
  // Releasing either button stops the movement, even if the other is still held: hold Up, press
  // Down, let go of Up, and the sinking stops. Coming last, a release also wins over a press in
  // the same frame.
  if (in.getButtonUp(kClimb) || in.getButtonUp(kSink)) fly->stop();
}

}  // namespace scenes::level
