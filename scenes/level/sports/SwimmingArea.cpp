/*
 * Lays out the swimming race along the pool's x axis and wires it to the pupil and four opponents.
 * Each swimmer gets a lane: a dive point, a far wall that redirects it to a point behind the
 * start, and a finish volume that stays off until that wall is touched. The lane's references go
 * into the swimmer's own component, which runs the race later. The pupil's component must exist
 * before the controls are built, because the buttons call it and it holds the references to the
 * panel's parts.
 */
#include "scenes/level/sports/SwimmingArea.h"

#include <string>

#include "cutscenes/NextActivate.h"
#include "director/QuestManager.h"
#include "director/SceneRefs.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/level/LevelBuild.h"
#include "scenes/level/UiKit.h"
#include "scenes/level/sports/SportsParts.h"
#include "sports/AiSwimming.h"
#include "sports/EnableDisableObjects.h"
#include "sports/SwimmingControlls.h"
#include "sports/SwipeManager.h"

namespace scenes::level {

namespace {

using P = SportsParts;
using game::NextActivate;
// Positions along the pool, in its local space. The dive from -12 to -8.5 crosses the finish at
// -10, which is why the finish starts hidden. The return point at -12.5 lies beyond the finish, so
// a swimmer heading for it passes right through.
constexpr float kBlockX = -12;
constexpr float kDiveX = -8.5f;
constexpr float kWallX = 11.5f;
constexpr float kFinishX = -10;
constexpr float kBackX = -12.5f;
constexpr float kHeight = 1;  // standing and swimming height of a swimmer's centre
// Opponents' lanes, two on each side of the pool's centre line. The volumes are 1.4 wide, so
// neighbours 2 apart keep a gap of 0.6 and do not catch each other's swimmers.
constexpr float kLanes[4] = {-4, -2, 2, 4};

// The points of one lane, owned by the scene. The wall keeps its own references to `back` and
// `finish`, so callers need little more than `start`.
struct Lane {
  eng::GameObject* start = nullptr;  // dive target
  eng::GameObject* wall = nullptr;
  eng::GameObject* back = nullptr;
  eng::GameObject* finish = nullptr;
};

// One lane's dive point, far wall (turning point), finish and the point beyond it.
Lane lane(LevelBuild& b, eng::GameObject* pool, const std::string& n, float z) {
  Lane l;
  l.start = b.group("DivePoint" + n, pool, {kDiveX, kHeight, z});
  l.back = b.group("BackPoint" + n, pool, {kBackX, kHeight, z});
  // Hidden here and switched on by the wall below, so it has to be created first.
  l.finish = P::hidden(P::trigger(b, "SwimFinish" + n, pool, {kFinishX, kHeight, z}, {0.6f, 3, 1.4f},
                                  NextActivate::kFinalPointTag));
  l.wall =
      P::trigger(b, "SwimWall" + n, pool, {kWallX, kHeight, z}, {1, 3, 1.4f}, NextActivate::kNextPointTag);
  // At the wall a swimmer's target and the point it looks at both become the point behind the
  // start, which turns it round for the second leg.
  auto* leg = l.wall->addComponent<NextActivate>();
  leg->Target = b.ref(l.back);
  leg->LookAtObject = b.ref(l.back);
  l.wall->addComponent<game::EnableDisableObjects>()->EnableObjects = {b.ref(l.finish)};
  return l;
}

// Makes opponent i with its own lane. The index picks both the lane and the speed, so it must stay
// within 0 to 3: swimmer 0 takes z -4 at speed 1.8, swimmer 3 takes z 4 at speed 2.3.
eng::GameObject* opponent(LevelBuild& b, eng::GameObject* pool, int i, eng::GameObject* hero) {
  const std::string n = std::to_string(i);
  const Lane l = lane(b, pool, n, kLanes[i]);
  eng::GameObject* swimmer =
      b.figure("Swimmer" + n, pool, {kBlockX, kHeight, kLanes[i]}, {0.9f, 0.6f, 0.2f, 1});
  P::face(swimmer, {1, 0, 0});
  auto* body = swimmer->addComponent<eng::Rigidbody>();
  // Moved by code: forces and gravity must not push it off its lane or sink it.
  body->isKinematic = true;
  body->useGravity = false;
  swimmer->addComponent<eng::BoxCollider>()->size = {0.5f, 1.7f, 0.5f};
  auto* anim = swimmer->getComponent<eng::Animator>();
  for (const char* p : {"start", "stop"}) anim->declareParameter(p, eng::AnimatorParameterType::Bool);
  auto* ai = swimmer->addComponent<game::AiSwimming>();
  ai->Anim = anim->ref<eng::Animator>();
  ai->StartPoint = b.ref(l.start);
  // The body the dive lowers: the swimmer's reflection on the water, not its collider.
  ai->Player = b.ref(b.group("SwimmerBody" + n, swimmer, {0, 3, 0}));
  ai->Speed = SwimmingArea::kOpponentSpeeds[i];
  // One unit beyond the wall's centre. The wall volume spans x 11 to 12 and this point is at 12.5,
  // so a swimmer aiming for it is sure to enter the wall.
  eng::GameObject* far = b.group("FarPoint" + n, pool, {kWallX + 1, kHeight, kLanes[i]});
  ai->Target = b.ref(far);
  ai->LookAtObject = b.ref(far);
  ai->Hero = b.ref(hero);
  // 0.8 below a centre at height 1, so the splash lies 0.2 above the pool's origin.
  ai->WaterParticles = b.ref(P::hidden(b.shape("Splash" + n, swimmer, eng::MeshShape::Sphere,
                                               {0.8f, 0.9f, 1, 0.5f}, {0, -0.8f, 0}, {1, 0.3f, 1})));
  return swimmer;
}

// Appends the four words in the order they are to be shown, 3 first. They share one spot and start
// hidden, so two shown together would overlap.
void countdown(eng::GameObject* panel, std::vector<eng::Ref<eng::GameObject>>& out) {
  const std::string words[] = {"3", "2", "1", UiKit::say(panel, "sports.go")};
  for (int i = 0; i < 4; ++i)
    out.push_back(P::hidden(UiKit::text(panel, "SwimCount" + std::to_string(i), words[i], Anchor::Center,
                                        {0, -120}, {300, 120}, 90))
                      ->ref());
}

void controls(LevelBuild& b, eng::GameObject& canvas, game::SwimmingControlls& swim) {
  eng::GameObject* panel =
      P::hidden(UiKit::panel(&canvas, "SwimmingControl", Anchor::Center, {}, {}, {0, 0, 0, 0}));
  // A layout holder over the whole screen: taps go through it to the world.
  panel->getComponent<eng::Image>()->raycastTarget = false;
  swim.SwimmingControl = b.ref(panel);
  countdown(panel, swim.CountText);
  // The buttons capture this reference and test it before use, so a press after the component is
  // gone does nothing.
  eng::Ref<game::SwimmingControlls> ref = swim.ref<game::SwimmingControlls>();
  swim.JumpButton = b.ref(P::hidden(UiKit::button(panel, "JumpStart", UiKit::say(panel, "sports.dive"),
                                                  Anchor::BottomRight, {-60, -60}, {170, 170}, [ref] {
                                                    if (ref) ref->JumpStart();
                                                  })));
  swim.LeftButton =
      b.ref(P::hidden(UiKit::button(panel, "LeftSwimming", UiKit::say(panel, "sports.leftSwimming"),
                                    Anchor::BottomLeft, {60, -60}, {170, 170}, [ref] {
                                      if (ref) ref->Left();
                                    })));
  // Takes the same corner and size as the dive button, so the two must not be visible at once.
  swim.RightButton =
      b.ref(P::hidden(UiKit::button(panel, "RightSwimming", UiKit::say(panel, "sports.rightSwimming"),
                                    Anchor::BottomRight, {-60, -60}, {170, 170}, [ref] {
                                      if (ref) ref->Right();
                                    })));
  eng::GameObject* stamina = P::hidden(
      UiKit::panel(panel, "StaminaImage", Anchor::Top, {0, 104}, {400, 36}, {0.1f, 0.1f, 0.1f, 0.7f}));
  eng::GameObject* fill =
      UiKit::panel(stamina, "StaminaFiller", Anchor::Center, {}, {}, {0.95f, 0.8f, 0.1f, 1});
  swim.StaminaImage = b.ref(stamina);
  swim.StaminaFillerImage = fill->getComponent<eng::Image>()->ref<eng::Image>();
  // The swipe must start more than 250 pixels above the bottom: the prompt sits high.
  swim.Turnimage = b.ref(P::hidden(UiKit::text(panel, "Turnimage", UiKit::say(panel, "sports.turnHint"),
                                               Anchor::Top, {0, 160}, {600, 70}, 40)));
}

}  // namespace

// Without a selected pupil or a pool nothing is built. A later SportsWiring::build does not try
// again, because the canvas it checks for already exists.
void SwimmingArea::build(LevelBuild& b, eng::GameObject& canvas) {
  eng::GameObject* hero = b.qm.selectedPlayer();
  eng::GameObject* pool = b.scene.find("SwimmingPool");
  if (!hero || !pool) return;
  // Turns the start position down the pool, towards +x, like the opponents on their blocks.
  if (eng::GameObject* start = game::SceneRefs::at(b.qm.zonePositions, kLevel)) P::face(start, {1, 0, 0});

  auto* swim = hero->addComponent<game::SwimmingControlls>();
  hero->addComponent<game::SwipeManager>();
  swim->Hero = b.ref(hero);
  // A pupil without an animator still gets the race; only `Anim` stays unset.
  if (auto* anim = hero->getComponent<eng::Animator>()) {
    anim->addState("Swimming");
    for (const char* p : {"start", "stop", "Lose"})
      anim->declareParameter(p, eng::AnimatorParameterType::Bool);
    swim->Anim = anim->ref<eng::Animator>();
  }
  // Must match the state added above.
  swim->SwimmingAnim = "Swimming";
  // Converts the start point's world z into the pool's local space by subtraction alone, which
  // holds only while the pool is neither rotated nor scaled.
  const float heroZ = b.places.startPoint(kLevel).z - pool->transform().position().z;
  const Lane mine = lane(b, pool, "Pupil", heroZ);
  swim->StartPoint = b.ref(mine.start);
  swim->MainCam = b.qm.MainCam;
  // Opponents 0 and 1, on the negative z side, form the first group; 2 and 3 form the second.
  for (int i = 0; i < 4; ++i)
    (i < 2 ? swim->Opponents : swim->Opponents2).push_back(b.ref(opponent(b, pool, i, hero)));
  swim->WaterParticles = b.ref(P::hidden(b.shape("PupilSplash", hero, eng::MeshShape::Sphere,
                                                 {0.8f, 0.9f, 1, 0.5f}, {0, -0.8f, 0}, {1, 0.3f, 1})));
  eng::GameObject* water = b.group("WaterSound", hero);
  auto* loop = water->addComponent<eng::AudioSource>();
  loop->setClip("water");
  loop->setLoop(true);
  // Set to play on awake but kept on a hidden object, so the sound goes with switching that object
  // on.
  loop->setPlayOnAwake(true);
  swim->waterSoundObj = b.ref(P::hidden(water));
  swim->ApplauseSound = "applause";
  swim->LevelFailSound = "failure";
  swim->ButtonSound = "button";
  controls(b, canvas, *swim);
}

}  // namespace scenes::level
