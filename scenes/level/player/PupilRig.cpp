/*
 * Assembles what a pupil needs to be steered: on-screen controls, the components on each model,
 * the flying and driving forms, and the mounts. The steps run in a fixed order because later ones
 * look up by name what earlier ones made, and buildMounts also reads a button from the
 * Tranformation component that buildForms adds. The pieces are joined by references stored in
 * component fields, and whatever must not show at the start is made inactive. Without a HUD canvas
 * the controls are skipped and the other steps go on without them.
 */
#include "scenes/level/player/PupilRig.h"

#include <functional>

#include "director/PlayerOn.h"
#include "director/PlayerSelection.h"
#include "director/QuestManager.h"
#include "director/SceneRefs.h"
#include "engine/anim/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/kits/AnimationDriver.h"
#include "engine/kits/AttackTrigger.h"
#include "engine/kits/CharacterMotor.h"
#include "engine/kits/CharacterStatus.h"
#include "engine/kits/FollowCamera.h"
#include "engine/kits/MovementJoystick.h"
#include "engine/kits/TouchController.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/TouchControl.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "player/CharacterIK.h"
#include "player/DeathReport.h"
#include "player/JoystickEvent.h"
#include "player/NewHealthBarC.h"
#include "player/PlayerInputControllerC.h"
#include "player/SpeedModes.h"
#include "player/Sprint.h"
#include "player/Tranformation.h"
#include "player/dogsactive.h"
#include "player/playerTransform.h"
#include "scenes/level/LevelBuild.h"
#include "scenes/level/LevelHud.h"
#include "scenes/level/UiKit.h"
#include "scenes/level/player/PupilAttacks.h"

namespace scenes::level {

namespace {

using eng::MeshShape;
using game::SceneRefs;
constexpr eng::Color kForm{0.6f, 0.6f, 0.95f, 1};
constexpr eng::Color kHorse{0.45f, 0.3f, 0.15f, 1};

// Hands its argument back so that making, hiding and storing an object fit in one expression; the
// pointer must not be null.
eng::GameObject* hidden(eng::GameObject* o) {
  o->setActive(false);
  return o;
}

// Null when the director has no canvas, which callers check before they build on it.
eng::GameObject* hud(LevelBuild& b) { return b.qm.canvas ? &b.qm.canvas->gameObject() : nullptr; }

// Looks the root up by name on each call, so the result is null until buildControls has made it.
eng::GameObject* controls(LevelBuild& b) {
  eng::GameObject* h = hud(b);
  return h ? h->findChild(PupilRig::kControls) : nullptr;
}

// The stick hangs from the pupil's root, not from the model that moves, so the root is what must
// be passed in.
eng::GameObject* joystickOf(eng::GameObject* pupilRoot) {
  return pupilRoot ? pupilRoot->findChild("MovementJoystick") : nullptr;
}

// The selected pupil's component of type T, found when the button is pressed.
template <class T>
std::function<void()> onSelected(LevelBuild& b, void (T::*op)()) {
  // The lookup has to wait for the press, because buildControls makes the sprint buttons before
  // buildPupil has added the Sprint they call. A press does nothing when the manager, the selected
  // pupil or its component is absent.
  eng::Ref<game::QuestManager> qm = b.qm.ref<game::QuestManager>();
  return [qm, op] {
    if (!qm) return;
    if (eng::GameObject* pupil = qm->selectedPlayer())
      if (T* c = pupil->getComponent<T>()) (c->*op)();
  };
}

// The counterpart of onSelected for Tranformation, which sits on the director and not on a pupil,
// so the selection plays no part here.
std::function<void()> onForms(LevelBuild& b, void (game::Tranformation::*op)()) {
  eng::Ref<eng::GameObject> director = b.director.ref();
  return [director, op] {
    if (director)
      if (auto* forms = director->getComponent<game::Tranformation>()) (forms->*op)();
  };
}

// Makes the control a direct child of parent, which is what lets the other steps find it with
// findChild. Controls may share an input name and differ in zone, as the two Jump buttons do in
// zones 1 and 8.
void touchControl(eng::GameObject* parent, const std::string& name, eng::TouchControlKind kind,
                  const std::string& input, int zone, eng::Vec2 anchor, eng::Vec2 at, eng::Vec2 size,
                  const std::string& label = {}) {
  eng::GameObject* obj = parent->scene().create(name, parent);
  obj->addComponent<eng::RectTransform>()->place(anchor, at, size);
  obj->addComponent<eng::TouchControl>(kind, input, zone, label);
}

// The camera comes back inactive, so whoever holds the reference has to switch it on. A null
// target is allowed and is used for the driving camera.
eng::GameObject* followCamera(LevelBuild& b, const std::string& name, eng::GameObject* target) {
  eng::GameObject* cam = b.group(name, nullptr);
  cam->setTag("MainCamera");
  cam->addComponent<eng::Camera>();
  cam->addComponent<eng::FollowCamera>()->setTarget(target);
  return hidden(cam);
}

}  // namespace

// A wrong order here would not fail loudly. If a pupil were built before the controls, for
// example, its Sprint would simply keep both button fields unset.
void PupilRig::build(LevelBuild& b) {
  buildControls(b);
  for (int i = 0; i < int(b.qm.players.size()); ++i) buildPupil(b, i);
  buildForms(b);
  buildMounts(b);
  PupilAttacks::build(b);
}

void PupilRig::buildControls(LevelBuild& b) {
  eng::GameObject* h = hud(b);
  if (!h) return;
  eng::GameObject* root = b.scene.create(kControls, h);
  root->addComponent<eng::RectTransform>()->stretch();
  // One controller serves all pupils: buildPupil gives each PlayerOn a reference to this same
  // component.
  root->addComponent<eng::TouchController>();
  using K = eng::TouchControlKind;
  // This stick and MountJoystick share place, size and input name and differ only in zone, 0
  // against 7. The pupils' own joysticks know just the input name, so they need no change between
  // the two.
  touchControl(root, kJoystick, K::Joystick, kJoystick, 0, Anchor::BottomLeft, {50, -40}, {240, 240});
  touchControl(root, "JumpButton", K::Button, "Jump", 1, Anchor::BottomRight, {-50, -40}, {150, 150}, "Jump");
  // buildMounts finds this button and CowboyButton by name, so a rename has to be made there as
  // well.
  touchControl(root, "HorseButton", K::Button, "Fire3", 6, Anchor::Right, {-50, -60}, {110, 110}, "Horse");
  touchControl(root, "CowboyButton", K::Button, "Fire4", 6, Anchor::Right, {-180, -60}, {110, 110}, "Cowboy");
  touchControl(root, "MountJoystick", K::Joystick, kJoystick, 7, Anchor::BottomLeft, {50, -40}, {240, 240});
  touchControl(root, "MountJumpButton", K::Button, "Jump", 8, Anchor::BottomRight, {-50, -40}, {150, 150},
               "Jump");
  // The two sprint buttons lie on the same spot, so just one of them should be active at a time;
  // OnSprint is the one that starts visible.
  UiKit::button(root, "OnSprint", UiKit::say(root, "pupil.onSprint"), Anchor::BottomRight, {-230, -40},
                {110, 110}, onSelected(b, &game::Sprint::OnSprint));
  hidden(UiKit::button(root, "OffSprint", UiKit::say(root, "pupil.offSprint"), Anchor::BottomRight,
                       {-230, -40}, {110, 110}, onSelected(b, &game::Sprint::OffSprint)));
}

// The index pairs a root from playerList with a model from players, so both lists must keep the
// same order. Most components go on the model, while the joystick object and PlayerOn belong to
// the root. A pair with either half missing is skipped.
void PupilRig::buildPupil(LevelBuild& b, int i) {
  eng::GameObject* root = SceneRefs::at(b.qm.playerList, i);
  eng::GameObject* model = SceneRefs::at(b.qm.players, i);
  if (!root || !model) return;
  // Goals and teleporters look for the "Player" tag on what enters them: the model moves.
  model->setTag("Player");
  // The animator is optional: without one, the jump state, the driver's animator and PlayerOn's
  // animator list are left out.
  auto* anim = model->getComponent<eng::Animator>();
  if (anim) anim->addState(game::PlayerInputControllerC::kJumpState);
  auto* cc = model->addComponent<eng::CharacterController>();
  cc->radius = 0.3f;
  cc->height = 1.7f;

  // Added first: the speed mode is applied before the joystick moves the pupil.
  auto* trigger = model->addComponent<eng::AttackTrigger>();
  eng::GameObject* stickObj = b.group("MovementJoystick", root);
  auto* stick = stickObj->addComponent<eng::MovementJoystick>();
  stick->joystickName = kJoystick;
  stick->target = model->ref();

  trigger->speedModes = game::SpeedModes::table();
  // JoystickOnOff holds a speed mode, not a switch; it starts at walking, taken from the same
  // SpeedModes that supplies the table.
  trigger->JoystickOnOff = game::SpeedModes::kWalk;
  trigger->Joystick = stick->ref<eng::MovementJoystick>();
  trigger->mainModel = model->ref();
  model->addComponent<eng::CharacterMotor>();
  // A pupil in full health fills the HUD's bar (200 is the bar's full mark).
  auto* status = model->addComponent<eng::CharacterStatus>();
  status->maxHealth = status->health = int(game::NewHealthBarC::kFullHealth);
  auto* bars = model->addComponent<game::NewHealthBarC>();
  bars->player = model->ref();
  // Each pupil's bar component gets the same fill image, since the HUD has a single health bar.
  if (b.qm.Healthbar)
    if (eng::GameObject* fill = b.qm.Healthbar->findDescendant(LevelHud::kHealthFill))
      bars->health = fill->getComponent<eng::Image>()->ref<eng::Image>();
  auto* driver = model->addComponent<eng::AnimationDriver>();
  if (anim) driver->animator = anim->ref<eng::Animator>();
  model->addComponent<game::PlayerInputControllerC>()->player = model->ref();
  auto* sprint = model->addComponent<game::Sprint>();
  // All pupils refer to the same two buttons; onSelected makes sure a press reaches only the
  // selected one.
  if (eng::GameObject* c = controls(b)) {
    sprint->SprintOnButton = b.ref(c->findChild("OnSprint"));
    sprint->SprintOffButton = b.ref(c->findChild("OffSprint"));
  }
  model->addComponent<game::JoystickEvent>()->Hero = model->ref();
  // An empty object takes the place of a chest bone, under the name CharacterIK declares. It is
  // made first so that it already exists when that component is added.
  b.group(game::CharacterIK::kChestBone, model, {0, 0.45f, 0});
  model->addComponent<game::CharacterIK>();
  model->addComponent<game::DeathReport>();
  hidden(b.shape("Particle", model, MeshShape::Sphere, {1, 0.9f, 0.3f, 0.6f}, {}, {1.2f, 1.2f, 1.2f}));

  // The lists hold one entry each, this pupil's own model and animator, so no root refers to
  // another pupil's.
  auto* on = root->addComponent<game::PlayerOn>();
  on->Hero = model->ref();
  on->Players = {model->ref()};
  if (anim) on->Anim = {anim->ref<eng::Animator>()};
  if (eng::GameObject* c = controls(b))
    if (auto* tc = c->getComponent<eng::TouchController>()) on->Cfpp = tc->ref<eng::TouchController>();
}

// The records on the director are made once, while flying bodies and their cameras are made per
// pupil.
void PupilRig::buildForms(LevelBuild& b) {
  game::QuestManager& qm = b.qm;
  auto* active = b.director.addComponent<game::dogsactive>();
  // Unlike the button handlers, this reads the selection at build time, so a pupil must already be
  // selected.
  active->pupil = b.ref(qm.selectedPlayer());
  active->joysticks = b.ref(joystickOf(qm.selectedPlayerRoot()));
  active->cams = qm.MainCam;
  active->models = qm.playerList;

  auto* forms = b.director.addComponent<game::Tranformation>();
  eng::GameObject* c = controls(b);
  forms->MainControl = b.ref(c);
  if (c) {
    // Fly and Walk share one spot and Walk starts hidden, so the pair looks like a single button
    // that changes its meaning.
    forms->Fly = b.ref(UiKit::button(c, "flySetting", UiKit::say(c, "pupil.flySetting"), Anchor::Right,
                                     {-50, 80}, {110, 110}, onForms(b, &game::Tranformation::flySetting)));
    forms->Walk =
        b.ref(hidden(UiKit::button(c, "walkSetting", UiKit::say(c, "pupil.walkSetting"), Anchor::Right,
                                   {-50, 80}, {110, 110}, onForms(b, &game::Tranformation::walkSetting))));
    forms->Drive =
        b.ref(hidden(UiKit::button(c, "sitInVehicle", UiKit::say(c, "pupil.sitInVehicle"), Anchor::Right,
                                   {-180, 80}, {110, 110}, onForms(b, &game::Tranformation::sitInVehicle))));
  }
  // These two hang from the canvas itself, not from the controls root, so switching that root off
  // does not hide them.
  if (eng::GameObject* h = hud(b)) {
    eng::GameObject* rcc =
        hidden(UiKit::panel(h, "rccCanvas", Anchor::BottomRight, {-40, -200}, {260, 100}, {0, 0, 0, 0.3f}));
    forms->rccCanvas = b.ref(rcc);
    forms->WalkFromDrive = b.ref(
        hidden(UiKit::button(h, "getOutOfVehicle", UiKit::say(h, "pupil.getOutOfVehicle"), Anchor::Right,
                             {-180, 80}, {110, 110}, onForms(b, &game::Tranformation::getOutOfVehicle))));
  }
  eng::GameObject* flyCanvas = UiKit::canvas(b.scene, "FlyingControls", 1);
  forms->flyingCtrlCanvas = flyCanvas->getComponent<eng::Canvas>()->ref<eng::Canvas>();

  // Each index adds an entry to both lists, even when its model is missing, so flyingRobo[i] and
  // Cameras[i] keep matching players[i].
  for (int i = 0; i < int(qm.players.size()); ++i) {
    eng::GameObject* model = SceneRefs::at(qm.players, i);
    // The form has no parent: it is placed once where the pupil stands and does not move along
    // with the model.
    eng::GameObject* robo = b.shape("FlyingForm" + std::to_string(i), nullptr, MeshShape::Capsule, kForm,
                                    model ? model->transform().position() : eng::Vec3{}, {0.6f, 1.6f, 0.6f});
    robo->addComponent<eng::SphereCollider>()->radius = 0.6f;
    // With gravity on, the form would sink whenever nothing pushed it upwards.
    robo->addComponent<eng::Rigidbody>()->useGravity = false;
    hidden(b.shape("Particle", robo, MeshShape::Sphere, {1, 0.9f, 0.3f, 0.6f}, {}, {1.4f, 1.4f, 1.4f}));
    hidden(b.shape("Arrow", robo, MeshShape::Cone, {1, 0.2f, 0.2f, 1}, {0, 1.3f, 0}, {0.3f, 0.5f, 0.3f}));
    // As a child this camera moves and turns with the form, whereas the FollowCamera made below is
    // a separate object that only has the form as its target.
    hidden(b.group("CamRot", robo, {0, 2, -4}))->addComponent<eng::Camera>();
    forms->flyingRobo.push_back(b.ref(hidden(robo)));
    forms->Cameras.push_back(b.ref(followCamera(b, "FlyingCam" + std::to_string(i), robo)));
  }
  forms->drivingCam = b.ref(followCamera(b, "DrivingCam", nullptr));
}

// Builds one set of mounts, for the pupil selected at this moment, because the horse and the
// cowboy become children of that model. With no pupil selected, no playerTransform is made.
void PupilRig::buildMounts(LevelBuild& b) {
  game::QuestManager& qm = b.qm;
  eng::GameObject* hero = qm.selectedPlayer();
  if (!hero) return;
  // Used as the index of the chosen pupil, not as a total: the loop below compares it with each
  // rider's number.
  const int n = b.scene.engine().service<game::PlayerSelection>().count;
  eng::GameObject* obj = b.group("PlayerTransform", nullptr);
  auto* mounts = obj->addComponent<game::playerTransform>();
  mounts->Hero = hero->ref();
  mounts->playercfpp = b.ref(controls(b));
  if (eng::GameObject* c = controls(b)) {
    mounts->horseButton = b.ref(c->findChild("HorseButton"));
    mounts->cowboyButton = b.ref(c->findChild("CowboyButton"));
  }
  mounts->joystick = b.ref(joystickOf(qm.selectedPlayerRoot()));
  // Needs buildForms to have run; otherwise flyingbutton stays unset.
  if (auto* forms = b.director.getComponent<game::Tranformation>()) mounts->flyingbutton = forms->Fly;

  eng::GameObject* horse = hidden(b.figure("Horse", hero, {0, -0.3f, 0}, kHorse, LevelBuild::kCapsule));
  mounts->Horse = horse->ref();
  mounts->horseanim = horse->getComponent<eng::Animator>()->ref<eng::Animator>();
  eng::GameObject* cowboy = hidden(b.group("Cowboy", hero));
  mounts->Cowboy = cowboy->ref();
  // The walking horses have no parent, unlike the ridden one, so they can move while the hero
  // stands still.
  eng::GameObject* walkIn = hidden(b.figure("HorseInModel", nullptr, {}, kHorse, LevelBuild::kCapsule));
  eng::GameObject* walkOut = hidden(b.figure("HorseOutModel", nullptr, {}, kHorse, LevelBuild::kCapsule));
  mounts->horseinmodel = walkIn->ref();
  mounts->horseoutmodel = walkOut->ref();
  // Riders are made for every pupil number so that the three lists can be indexed by it. Only the
  // chosen rider supplies the animator: with n = 2 that is CowBoy2, and an n outside the range
  // leaves cowboyanim unset.
  for (int i = 0; i < game::PlayerSelection::kPupils; ++i) {
    const std::string s = std::to_string(i);
    eng::GameObject* rider = hidden(b.figure("CowBoy" + s, cowboy, {}, {0.7f, 0.5f, 0.3f, 1}, "pupil_" + s));
    mounts->CowBoy.push_back(rider->ref());
    if (i == n) mounts->cowboyanim = rider->getComponent<eng::Animator>()->ref<eng::Animator>();
    mounts->horseinselectmodel.push_back(b.ref(hidden(b.group("Rider" + s, walkIn, {0, 1, 0}))));
    mounts->horseoutselectmodel.push_back(b.ref(hidden(b.group("Rider" + s, walkOut, {0, 1, 0}))));
  }
  // The walk-ins come from a few steps behind the pupil's start.
  const eng::Vec3 start = hero->transform().position();
  // The offset runs along the world's z axis whatever way the hero faces: a start at (10, 0, 5)
  // puts both points at (10, 0, 1).
  mounts->Horsein = b.ref(b.group("Horsein", obj, start + eng::Vec3{0, 0, -4}));
  mounts->Horseout = b.ref(b.group("Horseout", obj, start + eng::Vec3{0, 0, -4}));
}

}  // namespace scenes::level
