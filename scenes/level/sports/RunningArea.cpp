/*
 * Builds the race below the existing "RunningTrack" object and wires it into a Running component
 * on the selected pupil. Runners, targets, spectators and the finish volume are placed in the
 * track's own frame, so the pupil's start is converted to that frame first. The canvas part is
 * built last, because its countdown words and buttons are stored in the race component and the
 * buttons call back into it.
 */
#include "scenes/level/sports/RunningArea.h"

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
#include "scenes/level/LevelBuild.h"
#include "scenes/level/UiKit.h"
#include "scenes/level/sports/SportsParts.h"
#include "sports/KidRunning.h"
#include "sports/Running.h"

namespace scenes::level {

namespace {

using P = SportsParts;
// Start and finish are 45 units apart, so the slowest opponent at 3.0 units a second needs 15
// seconds and the fastest at 4.6 just under 10.
constexpr float kStartX = -20;
constexpr float kFinishX = 25;
constexpr float kLane = 1.2f;
constexpr float kRunnerHeight = 0.85f;

// Makes one opponent. The index picks its speed as well as its name, so it must stay within the
// eight entries of kKidSpeeds.
eng::GameObject* runner(LevelBuild& b, eng::GameObject* track, int i, float z, eng::GameObject* hero) {
  eng::GameObject* kid =
      b.figure("Kid" + std::to_string(i), track, {kStartX, kRunnerHeight, z}, {0.9f, 0.9f, 0.2f, 1});
  P::face(kid, {1, 0, 0});
  // Kinematic and without gravity, so collisions and falling do not move the runner off its lane
  // or height.
  auto* body = kid->addComponent<eng::Rigidbody>();
  body->isKinematic = true;
  body->useGravity = false;
  kid->addComponent<eng::BoxCollider>()->size = {0.5f, 1.7f, 0.5f};
  auto* anim = kid->getComponent<eng::Animator>();
  anim->declareParameter("FastRun", eng::AnimatorParameterType::Bool);
  auto* run = kid->addComponent<game::KidRunning>();
  run->Speed = RunningArea::kKidSpeeds[i];
  // The target shares the runner's z, which keeps the run straight in its lane, and lies 4 units
  // past the finish, so the runner crosses the finish volume before reaching it.
  eng::GameObject* end = b.group("KidTarget" + std::to_string(i), track, {kFinishX + 4, kRunnerHeight, z});
  run->Target = b.ref(end);
  run->LookAtObject = b.ref(end);
  run->Anim = anim->ref<eng::Animator>();
  run->Hero = b.ref(hero);
  return kid;
}

// Appends the four words to `out` in the order they are counted. They share one place on the
// screen, so two shown together would overlap.
void countdown(eng::GameObject* panel, std::vector<eng::Ref<eng::GameObject>>& out,
               const std::string& prefix) {
  const std::string words[] = {"3", "2", "1", UiKit::say(panel, "sports.go")};
  for (int i = 0; i < 4; ++i)
    out.push_back(P::hidden(UiKit::text(panel, prefix + std::to_string(i), words[i], Anchor::Center,
                                        {0, -120}, {300, 120}, 90))
                      ->ref());
}

}  // namespace

void RunningArea::build(LevelBuild& b, eng::GameObject& canvas) {
  eng::GameObject* hero = b.qm.selectedPlayer();
  eng::GameObject* track = b.scene.find("RunningTrack");
  if (!hero || !track) return;
  for (int level : {10, 22})
    if (eng::GameObject* start = game::SceneRefs::at(b.qm.zonePositions, level)) P::face(start, {1, 0, 0});

  auto* race = hero->addComponent<game::Running>();
  race->Hero = b.ref(hero);
  race->Speed = kPupilSpeed;
  if (auto* anim = hero->getComponent<eng::Animator>()) {
    for (const char* p : {"Lose", "Celeb"}) anim->declareParameter(p, eng::AnimatorParameterType::Bool);
    race->Anim = anim->ref<eng::Animator>();
  }
  // Subtracting positions is enough only while the track is neither turned nor scaled. A start at
  // z 30 with the track at z 28 gives 2.
  const float startZ = b.places.startPoint(10).z - track->transform().position().z;
  race->Target = b.ref(b.group("RunTarget", track, {kFinishX + 4, kRunnerHeight, startZ}));
  // The volume covers z -6 to 6 around the track's middle, while the outer lanes lie 4.8 either
  // side of startZ. A startZ more than 1.2 off the middle would put the centre of an outer lane
  // outside it.
  P::trigger(b, "RaceFinish", track, {kFinishX, 1, 0}, {1, 3, 12}, game::NextActivate::kFinalPointTag);

  // The order here decides the speeds: Kid1 to Kid4 get the four slower ones, the "b" fields the
  // four faster.
  game::Running::ObjectRef* kids[] = {&race->Kid1,  &race->Kid2,  &race->Kid3,  &race->Kid4,
                                      &race->Kid1b, &race->Kid2b, &race->Kid3b, &race->Kid4b};
  // Lanes either side of the pupil's, slowest nearest.
  for (int i = 0; i < 8; ++i) {
    // Even indices go to the low-z side and odd ones to the high-z side. The integer division puts
    // 0 and 1 one lane out (1.2 units) and 6 and 7 four lanes out (4.8).
    const float side = i % 2 ? 1.f : -1.f;
    *kids[i] = b.ref(runner(b, track, i, startZ + side * kLane * float(i / 2 + 1), hero));
  }
  game::Running::AnimRef* crowd[] = {&race->Audience1,  &race->Audience2,  &race->Audience3,
                                     &race->Audience1b, &race->Audience2b, &race->Audience3b};
  for (int i = 0; i < 6; ++i) {
    // The first three stand at z -7.5 and the others at 7.5, outside the lanes, at x -12, 0 and 12
    // on both sides.
    const float side = i < 3 ? -1.f : 1.f;
    eng::GameObject* fan =
        b.figure("Audience" + std::to_string(i), track, {float(i % 3) * 12 - 12, kRunnerHeight, side * 7.5f},
                 {0.5f, 0.5f, 0.9f, 1});
    auto* anim = fan->getComponent<eng::Animator>();
    anim->declareParameter("Celeb2", eng::AnimatorParameterType::Bool);
    *crowd[i] = anim->ref<eng::Animator>();
  }
  // The looping steps have an object of their own below the pupil, so they can be switched by
  // showing or hiding it without touching other sounds.
  eng::GameObject* steps = b.group("RunningSound", hero);
  auto* loop = steps->addComponent<eng::AudioSource>();
  loop->setClip("footsteps");
  loop->setLoop(true);
  loop->setPlayOnAwake(true);
  race->RunningSoundObj = b.ref(P::hidden(steps));
  race->ApplauseSound = "applause";
  race->LevelFailSound = "failure";
  race->ButtonSound = "button";

  eng::GameObject* panel = UiKit::panel(&canvas, "RunningControls", Anchor::Center, {}, {}, {0, 0, 0, 0});
  // A layout holder over the whole screen: taps go through it to the world.
  panel->getComponent<eng::Image>()->raycastTarget = false;
  countdown(panel, race->CountText, "RunCount");
  // The button callbacks keep this reference by value and test it, so a tap does nothing once it
  // is empty.
  eng::Ref<game::Running> ref = race->ref<game::Running>();
  // Drawn at a third of their size or so (the race rescales them), still a finger wide.
  race->LeftButton = b.ref(P::hidden(UiKit::button(panel, "Left", UiKit::say(panel, "sports.raceLeft"),
                                                   Anchor::BottomLeft, {60, -40}, {360, 360}, [ref] {
                                                     if (ref) ref->Left();
                                                   })));
  race->RightButton = b.ref(P::hidden(UiKit::button(panel, "Right", UiKit::say(panel, "sports.raceRight"),
                                                    Anchor::BottomRight, {-60, -40}, {360, 360}, [ref] {
                                                      if (ref) ref->Right();
                                                    })));
  // The race starts by making Right large; Left starts small, as after a left tap.
  const float small = game::Running::kSmallButton;
  // Goes through the race's own reference, so it must come after LeftButton is assigned.
  race->LeftButton->transform().setLocalScale({small, small, small});
}

}  // namespace scenes::level
