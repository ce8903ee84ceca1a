// [cutscenes] The class-selection arrival, the pupil's waypoint walk and its markers.
#include <gtest/gtest.h>

#include "cutscenes/ClassSelectionCutScene.h"
#include "cutscenes/Fadeinout.h"
#include "cutscenes/NextActivate.h"
#include "cutscenes/ObjectMove.h"
#include "cutscenes/WaypointMover.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/kits/CameraRig.h"
#include "engine/kits/VirtualCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"

namespace {

constexpr double kDt = 1.0 / 60.0;

// Builds the class-selection scene by hand around a real engine. A test calls build() with the
// stored "Tutorial" value, then runs frames; the value decides between the bus arrival (1) and the
// board (0 or 2).
class ClassSelection : public ::testing::Test {
 protected:
  eng::Engine engine;
  // Bound to the engine's own scene, so engine has to stay declared above it.
  eng::Scene& scene = engine.scene();
  game::ClassSelectionCutScene* cut = nullptr;
  game::WaypointMover* walker = nullptr;
  eng::GameObject *hero = nullptr, *bus = nullptr, *door = nullptr, *classHint = nullptr, *panel = nullptr,
                  *env = nullptr, *start = nullptr, *white = nullptr;
  eng::Animator* heroAnim = nullptr;
  std::vector<eng::GameObject*> cams, kids;

  // The preference is written before the first frame, because the cutscene's start reads it there.
  // A second call adds another set of objects to the same scene: the single pointers move to the
  // new set, while cams and kids grow, so their indices 0 and 1 stay with the first set.
  void build(int tutorial) {
    engine.prefs().setInt("Tutorial", tutorial);
    scene.beginBuild();
    eng::GameObject* holder = scene.create("ClassSelectionCutScene");
    cut = holder->addComponent<game::ClassSelectionCutScene>();
    // Creates the white screen and its image inside the assignment, and keeps the object in white
    // for the tests.
    holder->addComponent<game::Fadeinout>()->WhiteScreen =
        (white = scene.create("WhiteScreen"))->addComponent<eng::Image>()->ref<eng::Image>();
    hero = scene.create("Hero");
    walker = hero->addComponent<game::WaypointMover>();
    walker->ClassSelectionObject = holder->ref();
    heroAnim = hero->addComponent<eng::Animator>();
    bus = scene.create("BusModel");
    // Set to true here so that a false value 5 s into the arrival proves the cutscene stopped the
    // bus.
    bus->addComponent<game::ObjectMove>()->MoveForward = true;
    bus->setActive(false);
    for (int i = 0; i < 2; ++i) {
      eng::GameObject* v = scene.create("Camera" + std::to_string(i));
      v->addComponent<eng::VirtualCamera>();
      // Cameras and kids begin switched off, so one found active or live was switched on by the
      // cutscene.
      v->setActive(false);
      cams.push_back(v);
      cut->Cameras.push_back(v->ref());
      eng::GameObject* k = scene.create("Kid");
      k->setActive(false);
      kids.push_back(k);
      cut->Kids.push_back(k->ref());
    }
    start = scene.create("HeroPosition");
    // Differs from the hero's own starting place, so the arrival test can tell that the hero was
    // moved here.
    start->transform().setPosition({5, 0, 5});
    start->transform().setEulerAngles({0, 180, 0});
    door = scene.create("DoorInstruction");
    classHint = scene.create("ClassInstruction");
    classHint->setActive(false);
    panel = scene.create("ClassSelectionPanel");
    panel->setActive(false);
    env = scene.create("Env");
    env->setActive(false);
    cut->Hero = hero->ref();
    cut->HeroAnim = hero->ref();
    cut->BusModel = bus->ref();
    cut->HeroPosition = start->ref();
    cut->DoorInstruction = door->ref();
    cut->ClassInstruction = classHint->ref();
    cut->ClassSelectionPanel = panel->ref();
    cut->Env = env->ref();
    scene.endBuild();
  }
  // Takes a point in game time, not a duration, so callers add their own start time. The slack
  // avoids an extra frame from rounding.
  void runUntil(double t) {
    while (engine.time().time() + 1e-9 < t) engine.frame(kDt);
  }
  // Returns null when no virtual camera is live, which is how the tests see that the arrival has
  // let go of the view.
  eng::GameObject* live() const {
    auto* v = scene.system<eng::CameraRig>().live();
    return v ? &v->gameObject() : nullptr;
  }
  // Adds no NextActivate or collider: tests attach these themselves, since a volume lacking them
  // is one of the cases.
  eng::GameObject* waypoint(const char* name, const char* tag, eng::Vec3 at) {
    eng::GameObject* w = scene.create(name);
    w->setTag(tag);
    w->transform().setPosition(at);
    return w;
  }
};

}  // namespace

TEST_F(ClassSelection, FirstVisitPlaysTheBusArrivalOnce) {
  build(1);
  engine.frame(kDt);  // start runs in this frame
  // Taken after the frame in which start ran, so the 5 s and 10 s steps are measured from the
  // start of the arrival.
  const double t0 = engine.time().time();
  EXPECT_EQ(engine.prefs().getInt("Tutorial"), 0) << "written before the arrival plays";
  EXPECT_TRUE(eng::nearlyEqual(hero->transform().position(), {5, 0, 5}));
  EXPECT_TRUE(env->activeSelf());
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(door->activeSelf());
  EXPECT_TRUE(bus->activeSelf());
  EXPECT_EQ(live(), cams[0]);
  runUntil(t0 + 5);
  EXPECT_TRUE(kids[1]->activeSelf());
  EXPECT_FALSE(bus->getComponent<game::ObjectMove>()->MoveForward);
  EXPECT_EQ(live(), cams[1]);
  EXPECT_TRUE(white->activeSelf()) << "the cut happens under the fade";
  // Three frames before the end: with the check at 10 s this pins the door hint to within 0.05 s.
  runUntil(t0 + 9.95);
  EXPECT_FALSE(door->activeSelf());
  runUntil(t0 + 10);
  EXPECT_EQ(live(), nullptr);
  EXPECT_FALSE(bus->activeSelf());
  EXPECT_FALSE(kids[0]->activeSelf());
  EXPECT_TRUE(door->activeSelf()) << "the arrival ends on the door hint";
}

TEST_F(ClassSelection, LaterVisitsGoStraightToTheBoard) {
  // Only a stored 1 plays the arrival. Any write to the preference would show here, as the stored
  // value must come back unchanged.
  for (int stored : {0, 2}) {
    SCOPED_TRACE(stored);
    build(stored);
    engine.frame(kDt);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(env->activeSelf());
    EXPECT_FALSE(door->activeSelf());
    EXPECT_FALSE(bus->activeSelf());
    EXPECT_EQ(live(), nullptr);
    EXPECT_EQ(engine.prefs().getInt("Tutorial"), stored);
  }
}

// Calls the trigger handler by hand, so each leg is checked without physics. The route is Door,
// Hall, Board, with a turn at each of the first two.
TEST_F(ClassSelection, TheWalkFollowsWaypointsToTheBoard) {
  build(0);
  eng::GameObject* door1 = waypoint("Door", "NextPoint", {0, 0, 10});
  eng::GameObject* hall = waypoint("Hall", "NextPoint", {10, 0, 10});
  eng::GameObject* board = waypoint("Board", "FinalNextPoint", {10, 0, 20});
  eng::GameObject* boardFace = waypoint("BoardFace", "Untagged", {10, 3, 30});
  // A marker sits on the waypoint being reached and names the next one: touching Door sends the
  // walker to Hall.
  auto* leg = door1->addComponent<game::NextActivate>();
  leg->Target = hall->ref();
  leg->LookAtObject = hall->ref();
  auto* leg2 = hall->addComponent<game::NextActivate>();
  leg2->Target = board->ref();
  leg2->LookAtObject = boardFace->ref();
  hero->transform().setPosition({0, 0, 0});

  // The class-selection touch handler starts the walk.
  walker->Target = door1->ref();
  walker->moving = true;
  heroAnim->setBool("run", true);
  engine.runSeconds(0.5);
  EXPECT_NEAR(hero->transform().position().z, 5, 0.1) << "10 units per second";
  engine.runSeconds(1);
  // 1.5 s at 10 units per second would reach z = 15, but the target is at z = 10, so the last step
  // has to be cut short.
  EXPECT_TRUE(eng::nearlyEqual(hero->transform().position(), {0, 0, 10})) << "never past the target";

  walker->onTriggerEnter(*door1);
  EXPECT_EQ(walker->Target.get(), hall);
  engine.runSeconds(0.5);
  // Half a second from {0, 0, 10} towards {10, 0, 10} covers 5 units along x, and the hero faces
  // +x because the marker also set Hall as the object to look at.
  EXPECT_NEAR(hero->transform().position().x, 5, 0.1);
  EXPECT_TRUE(eng::nearlyEqual(hero->transform().forward(), {1, 0, 0}, 1e-3f));

  walker->onTriggerEnter(*hall);
  engine.runSeconds(0.2);
  EXPECT_EQ(walker->LookAtObject.get(), boardFace);
  // BoardFace is 3 units up while the hero is on the ground, so turning fully towards it would
  // tilt the body.
  EXPECT_TRUE(eng::nearlyEqual(hero->transform().up(), {0, 1, 0}, 1e-3f)) << "stays upright";

  // Board has no NextActivate: its FinalNextPoint tag alone ends the walk, shows the class hint
  // and clears the run flag.
  walker->onTriggerEnter(*board);
  EXPECT_FALSE(walker->moving);
  EXPECT_TRUE(classHint->activeSelf());
  EXPECT_FALSE(heroAnim->getBool("run"));
  const eng::Vec3 stop = hero->transform().position();
  engine.runSeconds(0.5);
  EXPECT_TRUE(eng::nearlyEqual(hero->transform().position(), stop));
}

TEST_F(ClassSelection, OnlyMarkedVolumesWithATargetChangeTheLeg) {
  build(0);
  eng::GameObject* goal = waypoint("Goal", "Untagged", {0, 0, 50});
  eng::GameObject* next = waypoint("Next", "Untagged", {9, 9, 9});
  struct Case {
    const char* what;
    const char* tag;
    bool hasMarker, markerHasTarget;
    bool takesLeg;
  };
  // A leg is taken only when the NextPoint tag, the marker and the marker's target are all there;
  // each later row lacks one of them.
  const Case cases[] = {
      {"a waypoint", "NextPoint", true, true, true},
      {"a waypoint without a target", "NextPoint", true, false, false},
      {"a NextPoint without a marker", "NextPoint", false, false, false},
      {"a marker on an untagged volume", "Untagged", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Put back for each row, so a leg taken by an earlier row cannot pass for this one's result.
    walker->Target = goal->ref();
    walker->LookAtObject.reset();
    eng::GameObject* volume = waypoint("Volume", c.tag, {});
    if (c.hasMarker) {
      auto* marker = volume->addComponent<game::NextActivate>();
      if (c.markerHasTarget) marker->Target = next->ref();
    }
    walker->onTriggerEnter(*volume);
    EXPECT_EQ(walker->Target.get(), c.takesLeg ? next : goal);
    EXPECT_FALSE(classHint->activeSelf());
  }
}

TEST_F(ClassSelection, AWalkerWithoutATargetStandsStill) {
  build(0);
  hero->transform().setPosition({1, 2, 3});
  // moving is on but Target was never set, so the walker must check the target before it steps.
  walker->moving = true;
  engine.runSeconds(0.5);
  EXPECT_TRUE(eng::nearlyEqual(hero->transform().position(), {1, 2, 3}));
}

// The same kind of walk with no handler called by hand: overlaps found by the physics step have to
// reach the walker.
TEST_F(ClassSelection, TriggerVolumesDriveTheWalkInThePhysicsWorld) {
  build(0);
  auto volume = [&](const char* name, const char* tag, eng::Vec3 at) {
    eng::GameObject* w = waypoint(name, tag, at);
    w->addComponent<eng::BoxCollider>()->isTrigger = true;
    return w;
  };
  eng::GameObject* corner = volume("Corner", "NextPoint", {0, 0, 10});
  eng::GameObject* board = volume("Board", "FinalNextPoint", {10, 0, 10});
  corner->addComponent<game::NextActivate>()->Target = board->ref();
  hero->transform().setPosition({0, 0, 0});
  auto* body = hero->addComponent<eng::Rigidbody>();
  // The walker sets the hero's position itself; a kinematic body still meets triggers but is not
  // moved by gravity or forces.
  body->isKinematic = true;
  hero->addComponent<eng::BoxCollider>();

  walker->Target = corner->ref();
  walker->moving = true;
  engine.runSeconds(0.5);
  // After 0.5 s the hero is 5 units along and the corner is at 10, so the leg must not have
  // changed yet.
  EXPECT_EQ(walker->Target.get(), corner);
  // The route is 20 units, about 2 s in all, so 3.5 s is enough to finish it.
  engine.runSeconds(3);
  EXPECT_FALSE(walker->moving);
  EXPECT_TRUE(classHint->activeSelf());
  // The walk ends when the volumes touch, before their centres meet, hence the wide tolerance.
  EXPECT_LT(eng::distance(hero->transform().position(), board->transform().position()), 1.5f);
  EXPECT_GT(hero->transform().position().x, 5) << "it turned at the corner";
}

TEST_F(ClassSelection, TheFinishListKeepsTheOrderOfArrival) {
  build(0);
  eng::GameObject* finish = waypoint("Finish", "FinalNextPoint", {});
  eng::GameObject* waypointVolume = waypoint("Waypoint", "NextPoint", {});
  eng::GameObject* kid1 = scene.create("Kid1");
  eng::GameObject* kid2 = scene.create("Kid2");
  struct Arrival {
    eng::GameObject* volume;
    eng::GameObject* racer;
    bool placed;
  };
  // In order of events. The result tells whether this arrival added a place: kid2's second
  // crossing returns false and leaves kid2 first, so five arrivals give three places.
  const Arrival arrivals[] = {
      {waypointVolume, hero, false},                                               // not the finish
      {finish, kid2, true},          {finish, hero, true}, {finish, kid2, false},  // crossing again
      {finish, kid1, true},
  };
  std::vector<eng::Ref<eng::GameObject>> positions;
  for (const Arrival& a : arrivals)
    EXPECT_EQ(game::NextActivate::arriveAtFinish(*a.volume, positions, *a.racer), a.placed)
        << a.racer->name() << " at " << a.volume->name();
  ASSERT_EQ(positions.size(), 3u);
  EXPECT_EQ(positions[0].get(), kid2);
  EXPECT_EQ(positions[1].get(), hero);
  EXPECT_EQ(positions[2].get(), kid1);
}
