/*
 * Turns the existing first-person rig into a shooting game and places target boards in the zones
 * of the two shooting levels. One rig serves both levels: it holds the templates, sounds and
 * models of both weapons, and the boards of both zones report to it. The templates are registered
 * first, since the rig and the boards refer to them by name. Without a rig nothing is built, not
 * even the templates.
 */
#include "scenes/level/sports/ShootingArea.h"

#include <string>

#include "director/QuestManager.h"
#include "director/SceneRefs.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "scenes/level/LevelBuild.h"
#include "scenes/level/UiKit.h"
#include "scenes/level/sports/LookAround.h"
#include "scenes/level/sports/ShortLived.h"
#include "scenes/level/sports/SportsParts.h"
#include "sports/ArrowController.h"
#include "sports/FPSSports.h"
#include "sports/Target.h"
#include "sports/TargetTrigger.h"

namespace scenes::level {

namespace {

using eng::MeshShape;
using P = SportsParts;

// Registers the recipes for the objects made during play; each function dresses the object it is
// handed. The names are the constants that build() and boards() store, so both sides must keep
// using the same ones.
void registerTemplates(eng::Scene& scene) {
  scene.registerTemplate(ShootingArea::kArrowTemplate, [](eng::GameObject& o) {
    o.addComponent<eng::MeshRenderer>(MeshShape::Box, eng::Color{0.6f, 0.4f, 0.2f, 1},
                                      eng::Vec3{0.04f, 0.04f, 0.7f});
    // The mass goes with kShotForce: for the same push, half the mass would leave twice as fast.
    // The pellet has the same mass.
    o.addComponent<eng::Rigidbody>()->mass = 0.1f;
    // The long side lies along z, as in the mesh above, so the collider and the visible shaft
    // point the same way.
    o.addComponent<eng::BoxCollider>()->size = {0.05f, 0.05f, 0.7f};
    o.addComponent<game::ArrowController>()->arrowStopper = "RangeGround";
  });
  scene.registerTemplate(ShootingArea::kPelletTemplate, [](eng::GameObject& o) {
    o.addComponent<eng::MeshRenderer>(MeshShape::Sphere, eng::Color{0.3f, 0.3f, 0.3f, 1},
                                      eng::Vec3{0.06f, 0.06f, 0.06f});
    o.addComponent<eng::Rigidbody>()->mass = 0.1f;
    // Half of the 0.06 mesh size, so the pellet collides where it is seen.
    o.addComponent<eng::SphereCollider>()->radius = 0.03f;
  });
  scene.registerTemplate(ShootingArea::kHitTemplate, [](eng::GameObject& o) {
    o.addComponent<eng::MeshRenderer>(MeshShape::Sphere, eng::Color{1, 0.9f, 0.2f, 0.7f},
                                      eng::Vec3{0.8f, 0.8f, 0.8f});
    o.addComponent<ShortLived>();
  });
}

// Three boards across the range 15 units ahead of the rig, the middle one dead ahead.
void boards(LevelBuild& b, eng::GameObject* zone, const std::string& projectile, game::FPSSports& rig,
            eng::Vec3 rigAt) {
  for (int i = 0; i < 3; ++i) {
    // Gives x offsets of -5, 0 and 5 from the rig, in world axes; the rig's own turn is not taken
    // into account.
    const eng::Vec3 at = rigAt + eng::Vec3{float(i - 1) * 5, 0, 15};
    // The board is a child of the zone, so the world position is made relative to it. With the rig
    // at z 40 and the zone at z 50, the boards stand at local z 5. This holds only for a zone that
    // is neither turned nor scaled.
    eng::GameObject* board =
        P::trigger(b, "ArcherBoard", zone, at - zone->transform().position(), {1.6f, 1.6f, 0.4f}, "Untagged");
    // The board turns its +z toward the player (Target): the rings face that way.
    b.model("target", "BoardFace", board, {}, 180);
    board->addComponent<game::Target>();
    auto* hit = board->addComponent<game::TargetTrigger>();
    // The boards of both zones share this one rig, and with it the one hit counter on the screen.
    hit->FPS = rig.ref<game::FPSSports>();
    hit->detectObject = projectile;
    hit->particle = {ShootingArea::kHitTemplate, {}};
    hit->sound = "targethit";
    board->addComponent<eng::AudioSource>();
  }
}

// Builds the screen controls and hands the rig the parts it switches or writes to. The rig
// component must exist already, since its fields are filled here and the button calls it.
void controls(LevelBuild& b, eng::GameObject& canvas, game::FPSSports& rig) {
  eng::GameObject* panel =
      P::hidden(UiKit::panel(&canvas, "Controlls", Anchor::Center, {}, {}, {0, 0, 0, 0}));
  // A layout holder over the whole screen: taps go through it to the world.
  panel->getComponent<eng::Image>()->raycastTarget = false;
  rig.Controlls = b.ref(panel);
  eng::Ref<game::FPSSports> ref = rig.ref<game::FPSSports>();
  // The button's own label is empty because the two texts below lie on its face. Both start
  // hidden, and both weapons fire through the same call.
  eng::GameObject* action =
      UiKit::button(panel, "OnAction", "", Anchor::BottomRight, {-60, -60}, {180, 180}, [ref] {
        if (ref) ref->OnAction();
      });
  rig.ArcheryButton = b.ref(P::hidden(UiKit::text(
      action, "ArcheryButton", UiKit::say(action, "sports.shootArrow"), Anchor::Center, {}, {170, 60}, 30)));
  rig.GunButton = b.ref(P::hidden(UiKit::text(action, "GunButton", UiKit::say(action, "sports.fire"),
                                              Anchor::Center, {}, {170, 60}, 30)));
  UiKit::text(panel, "HitsLabel", UiKit::say(panel, "sports.hitsLabel"), Anchor::TopRight, {-220, 110},
              {120, 44}, 26);
  rig.Count_Text =
      P::textOf(UiKit::text(panel, "Count_Text", "0", Anchor::TopRight, {-150, 110}, {60, 44}, 30));
  UiKit::text(panel, "HitsOf", "/", Anchor::TopRight, {-120, 110}, {30, 44}, 30);
  // Only the starting text: it is not worked out from the boards, of which each zone has three.
  rig.TotalCount_Text =
      P::textOf(UiKit::text(panel, "TotalCount_Text", "7", Anchor::TopRight, {-60, 110}, {60, 44}, 30));
  UiKit::text(panel, "LookHint", UiKit::say(panel, "sports.lookHint"), Anchor::Bottom, {0, -30}, {400, 44},
              24);
  // A child of the canvas, not of the panel, so showing or hiding the controls leaves the
  // crosshair as it is.
  rig.Crosshair = b.ref(P::hidden(UiKit::text(&canvas, "Crosshair", "+", Anchor::Center, {}, {60, 60}, 48)));
}

}  // namespace

void ShootingArea::build(LevelBuild& b, eng::GameObject& canvas) {
  eng::GameObject* rigObj = b.qm.FpsPlayer.get();
  if (!rigObj) return;
  registerTemplates(b.scene);
  rigObj->setTag("MainCamera");
  rigObj->addComponent<eng::Camera>()->fieldOfView = 50;
  rigObj->addComponent<LookAround>();
  rigObj->addComponent<eng::AudioSource>();
  auto* rig = rigObj->addComponent<game::FPSSports>();
  rig->actionDelay = 2;
  // Looked up by name, so the rig must already have this child when build() runs.
  rig->attackPoint = b.ref(rigObj->findChild("AttackPoint"));
  rig->arrow = {kArrowTemplate, {}};
  rig->pellet = {kPelletTemplate, {}};
  rig->arrowThrowForce = kShotForce;
  rig->arrowSound = "bow";
  rig->shootSound = "gunshot";
  rig->MainCam = b.qm.MainCam;
  rig->QuestM = b.director.ref();
  // The bow and the pellet gun sit at the same place on the rig. The gun starts hidden, so only
  // the bow is seen at first.
  rig->ArcheryObject = b.ref(b.shape("Bow", rigObj, MeshShape::Box, {0.5f, 0.3f, 0.1f, 1},
                                     {0.3f, -0.3f, 0.6f}, {0.05f, 0.6f, 0.05f}));
  rig->PelletObject = b.ref(P::hidden(b.shape("PelletGun", rigObj, MeshShape::Box, {0.2f, 0.2f, 0.2f, 1},
                                              {0.3f, -0.3f, 0.6f}, {0.08f, 0.1f, 0.4f})));
  controls(b, canvas, *rig);
  // Read once, in world space, for both zones. A rig moved after this would no longer have the
  // middle board straight ahead.
  const eng::Vec3 rigAt = rigObj->transform().position();
  const std::pair<int, const char*> levels[] = {{13, "Arrow"}, {15, "pellet"}};
  // Each level pairs its zone with the projectile name its boards look for. A level without a zone
  // is skipped and the other still gets its boards.
  for (auto [level, projectile] : levels)
    if (eng::GameObject* zone = game::SceneRefs::at(b.qm.ZoneEnimies, level))
      boards(b, zone, projectile, *rig, rigAt);
}

}  // namespace scenes::level
