#include "scenes/level/sports/FootballArea.h"

#include "director/QuestManager.h"
#include "director/SceneRefs.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "scenes/level/LevelBuild.h"
#include "scenes/level/UiKit.h"
#include "scenes/level/sports/AimButtons.h"
#include "scenes/level/sports/SportsParts.h"
#include "sports/BallKick.h"
#include "sports/FootBallHitPoint.h"
#include "sports/FootBallPlayerAction.h"
#include "sports/GoalKeeperAction.h"
#include "sports/GoalKeeperLinit.h"

namespace scenes::level {

namespace {

using eng::MeshShape;
using P = SportsParts;
constexpr eng::Color kKeeper{0.9f, 0.5f, 0.1f, 1};
constexpr eng::Color kMarker{1, 0.15f, 0.15f, 1};

// Layout in the zone's frame: the spot, the goal line and the goal mouth's half width.
// The spot is far enough ahead of the pupil that the kick camera (40 degrees, low
// behind the pupil) shows the ball above the bottom of the screen and over the
// pupil's head.
constexpr float kSpotX = 4.5f;
constexpr float kGoalX = 14;
constexpr float kHalfMouth = 3.6f;
constexpr float kKeeperX = 13.3f;
constexpr float kKeeperReach = 2.2f;  // where the limit volumes stand, either side

struct Pitch {
  eng::GameObject* keeperGroup = nullptr;
  eng::GameObject* keeper = nullptr;
  eng::GameObject* ball = nullptr;
  eng::GameObject* marker = nullptr;
  eng::GameObject* spot = nullptr;
  eng::GameObject* falseRight = nullptr;
  eng::GameObject* falseLeft = nullptr;
};

eng::GameObject* zone(LevelBuild& b) {
  eng::GameObject* z = game::SceneRefs::at(b.qm.ZoneEnimies, FootballArea::kLevel);
  return z ? z : b.group("FootballZone", nullptr);
}

void buildGoal(LevelBuild& b, eng::GameObject* z) {
  eng::GameObject* goal = b.group("FootballGoal", z, {kGoalX, 0, 0});
  // Posts, bar and net (the net behind the mouth, toward +x), and the box's lines.
  b.model("goal", "GoalFrame", goal);
  b.model("penalty_box", "PenaltyBox", goal);
  // The posts' and bar's places, where a player (and the bot) aims.
  b.group("GoalLeftPost", goal, {0, 1.2f, kHalfMouth});
  b.group("GoalRightPost", goal, {0, 1.2f, -kHalfMouth});
  b.group("GoalBar", goal, {0, 2.4f, 0});
  P::trigger(b, "GoalMouth", goal, {0.8f, 1.2f, 0}, {1.4f, 2.4f, 2 * kHalfMouth - 0.2f}, "Goal");
}

void buildKeeper(LevelBuild& b, eng::GameObject* z, Pitch& p) {
  p.keeperGroup = b.group("GoalKeeperModels", z);
  p.keeper = b.figure("GoalKeeper", p.keeperGroup, {kKeeperX, 0.95f, 0}, kKeeper);
  p.keeper->setTag("Enemy");
  auto* body = p.keeper->addComponent<eng::Rigidbody>();
  body->isKinematic = true;
  body->useGravity = false;
  // A thick catching volume so a fast ball cannot step through it.
  auto* reach = p.keeper->addComponent<eng::BoxCollider>();
  reach->size = {2, 1.9f, 1};
  reach->isTrigger = true;
  auto* anim = p.keeper->getComponent<eng::Animator>();
  for (const char* param : {"Left", "Right", "Up", "RightDown", "LeftDown", "Fwd"})
    anim->declareParameter(param, eng::AnimatorParameterType::Bool);
  auto* action = p.keeper->addComponent<game::GoalKeeperAction>();
  action->GoalKeeper = anim->ref<eng::Animator>();
  action->GoalKeeperStartPosition = b.ref(b.group("GoalKeeperStartPosition", z, {kKeeperX, 0.95f, 0}));
  action->Speed = 0.1f;  // 0.6 units a second at 60 frames a second
  for (float side : {-1.f, 1.f}) {
    eng::GameObject* limit =
        P::trigger(b, side < 0 ? "KeeperLimitRight" : "KeeperLimitLeft", z,
                   {kKeeperX, 1, side * (kKeeperReach + 0.2f)}, {2.4f, 3, 0.4f}, "Untagged");
    // At the low-z end the keeper turns toward +z (forward), at the other end back.
    limit->addComponent<game::GoalKeeperLinit>()->Right = side < 0;
  }
}

void buildBall(LevelBuild& b, eng::GameObject* z, Pitch& p) {
  p.spot = b.group("PenaltySpot", z, {kSpotX, 0.11f, 0});
  p.ball = b.model("football", "FootBall", z, {kSpotX, 0.11f, 0});
  auto* body = p.ball->addComponent<eng::Rigidbody>();
  body->isKinematic = true;
  // Damped so the pull settles in the goal instead of swinging in and out of it.
  body->drag = 10;
  p.ball->addComponent<eng::SphereCollider>()->radius = 0.11f;
  p.ball->addComponent<eng::AudioSource>();
  p.marker = b.shape("HitPoint", z, MeshShape::Sphere, kMarker, {kGoalX + 0.5f, 1, 0}, {0.25f, 0.25f, 0.25f});
  p.falseRight = b.group("FalsePointRight", z, {kGoalX + 0.5f, 1, -(kHalfMouth + 3.5f)});
  p.falseLeft = b.group("FalsePointLeft", z, {kGoalX + 0.5f, 1, kHalfMouth + 3.5f});
}

void buildControls(LevelBuild& b, eng::GameObject& canvas, game::FootBallHitPoint& hp, game::BallKick& kick) {
  eng::GameObject* panel = UiKit::panel(&canvas, "FootBallControlls", Anchor::Center, {}, {}, {0, 0, 0, 0});
  // A layout holder over the whole screen: taps go through it to the world.
  panel->getComponent<eng::Image>()->raycastTarget = false;
  b.qm.FootBallControlls = b.ref(P::hidden(panel));
  // Left of the kick button, below the counters, clear of the target icons on the left.
  eng::GameObject* bar = P::powerBar(panel, "PowerBar", Anchor::Right, {-260, 40}, FootballArea::kBandMin,
                                     FootballArea::kBandMax);
  hp.Scroll = bar->getComponent<eng::Scrollbar>()->ref<eng::Scrollbar>();

  P::holdButton(panel, "AimLeftButton", AimButtons::kLeft, Anchor::BottomLeft, {160, -150}, {110, 110}, "<");
  P::holdButton(panel, "AimRightButton", AimButtons::kRight, Anchor::BottomLeft, {400, -150}, {110, 110},
                ">");
  P::holdButton(panel, "AimUpButton", AimButtons::kUp, Anchor::BottomLeft, {280, -270}, {110, 110}, "^");
  P::holdButton(panel, "AimDownButton", AimButtons::kDown, Anchor::BottomLeft, {280, -30}, {110, 110}, "v");
  panel->addComponent<AimButtons>()->hitPoint = hp.ref<game::FootBallHitPoint>();

  eng::Ref<game::FootBallHitPoint> hpRef = hp.ref<game::FootBallHitPoint>();
  eng::GameObject* shoot = UiKit::button(panel, "Shoot", UiKit::say(panel, "sports.kick"),
                                         Anchor::BottomRight, {-60, -60}, {170, 170}, [hpRef] {
                                           if (hpRef) hpRef->Shoot();
                                         });
  kick.BallHitButton = b.ref(shoot);
  eng::GameObject* hint = UiKit::text(panel, "KickHint", UiKit::say(panel, "sports.kickHint"),
                                      Anchor::BottomLeft, {410, -20}, {300, 80}, 24);
  kick.KickButton = {b.ref(hint)};

  UiKit::text(panel, "GoalLabel", UiKit::say(panel, "sports.goalLabel"), Anchor::TopRight, {-200, 110},
              {220, 44}, 24);
  hp.GoalText = P::textOf(UiKit::text(panel, "GoalCount", "0", Anchor::TopRight, {-60, 110}, {90, 44}, 30));
  UiKit::text(panel, "KickLabel", UiKit::say(panel, "sports.kickLabel"), Anchor::TopRight, {-200, 160},
              {220, 44}, 24);
  hp.KickText = P::textOf(UiKit::text(panel, "KickCount", "0", Anchor::TopRight, {-60, 160}, {90, 44}, 30));
  kick.GoalText = b.ref(P::hidden(UiKit::text(panel, "GoalWord", UiKit::say(panel, "sports.goal"),
                                              Anchor::Center, {0, -60}, {400, 80}, 56)));
  kick.MissText = b.ref(P::hidden(UiKit::text(panel, "MissWord", UiKit::say(panel, "sports.missed"),
                                              Anchor::Center, {0, -60}, {400, 80}, 56)));

  // The aiming overlay: its canvas is switched off while the ball is out.
  eng::GameObject* aim = UiKit::panel(panel, "Aim", Anchor::Top, {0, 200}, {300, 40}, {0, 0, 0, 0});
  aim->addComponent<eng::Canvas>()->sortingOrder = 6;
  UiKit::text(aim, "AimHint", UiKit::say(aim, "sports.aimHint"), Anchor::Center, {}, {300, 40}, 22);
  kick.Aim = b.ref(aim);
}

}  // namespace

void FootballArea::build(LevelBuild& b, eng::GameObject& canvas) {
  eng::GameObject* z = zone(b);
  if (eng::GameObject* start = game::SceneRefs::at(b.qm.zonePositions, kLevel)) P::face(start, {1, 0, 0});
  Pitch p;
  buildGoal(b, z);
  buildKeeper(b, z, p);
  buildBall(b, z, p);

  auto* kick = p.ball->addComponent<game::BallKick>();
  kick->Target = b.ref(p.marker);
  kick->SpawnPosition = b.ref(p.spot);
  kick->FalsePointRight = b.ref(p.falseRight);
  kick->FalsePointLeft = b.ref(p.falseLeft);
  kick->MinValue = kBandMin;
  kick->MaxValue = kBandMax;
  kick->ThrowForceinX = kick->ThrowForceinY = kick->ThrowForceinZ = 20;
  kick->GoalSound = "applause";
  kick->OppsSound = "oops";
  kick->AllowSound = true;
  kick->Arrow = b.ref(P::hidden(
      b.shape("KickArrow", z, MeshShape::Cone, kMarker, {kSpotX + 0.6f, 0.05f, 0}, {0.2f, 0.4f, 0.2f})));
  kick->Trail = b.ref(
      P::hidden(b.shape("BallTrail", p.ball, MeshShape::Sphere, {1, 1, 1, 0.3f}, {}, {0.3f, 0.3f, 0.3f})));

  auto* hp = b.director.addComponent<game::FootBallHitPoint>();
  hp->setEnabled(false);
  b.qm.FootBallHitPoint = hp->ref<eng::Component>();
  hp->HitPoint = b.ref(p.marker);
  hp->FootBall = b.ref(p.ball);
  hp->MainCam = b.qm.MainCam;
  hp->Hero = b.ref(b.qm.selectedPlayer());
  hp->Kick = kKicks;
  hp->Goal = kGoals;
  hp->Speed = 0.04f;  // 2.4 units a second at 60 frames a second
  const eng::Vec3 origin = z->transform().position();
  hp->Z_limit_right = origin.z - (kHalfMouth - 0.6f);
  hp->Z_limit_Left = origin.z + (kHalfMouth - 0.6f);
  hp->Y_limit_right = origin.y + 2.0f;
  hp->Y_limit_Left = origin.y + 0.3f;
  hp->GoalKeeperModels = b.ref(P::hidden(p.keeperGroup));
  if (auto* keeper = p.keeper->getComponent<game::GoalKeeperAction>()) keeper->Football = b.ref(p.ball);

  if (eng::GameObject* pupil = b.qm.selectedPlayer()) {
    auto* kicker = pupil->addComponent<game::FootBallPlayerAction>();
    kicker->Football = b.ref(p.ball);
    if (auto* anim = pupil->getComponent<eng::Animator>()) {
      anim->declareParameter("Up", eng::AnimatorParameterType::Bool);
      kicker->anim = anim->ref<eng::Animator>();
    }
  }
  buildControls(b, canvas, *hp, *kick);
}

}  // namespace scenes::level
