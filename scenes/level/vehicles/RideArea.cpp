/*
 * Lays out two self-contained sets, one per bicycle level, and later joins them to the rest of the
 * level. build() leaves each set switched off at the top of the scene under a name made by
 * setName(); attach() finds it by that name, moves it into its zone, switches it on and fills in
 * the references that build() could not. Inside a set, positions are relative to the riders'
 * start, with x running along the road and z across it. Both steps share the LevelBuild and its
 * quest manager, and build() has to come first.
 */
#include "scenes/level/vehicles/RideArea.h"

#include <string>

#include "cutscenes/NextActivate.h"
#include "director/PlayerSelection.h"
#include "director/QuestManager.h"
#include "director/successpointLevel21.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "scenes/level/LevelBuild.h"
#include "scenes/level/UiKit.h"
#include "scenes/level/player/PupilRig.h"
#include "scenes/level/vehicles/BikeHud.h"
#include "scenes/level/vehicles/BikeRig.h"
#include "scenes/level/vehicles/CarRig.h"
#include "scenes/level/vehicles/RideStart.h"
#include "sports/Running.h"
#include "vehicles/BikeCutscene.h"
#include "vehicles/MiniMap.h"
#include "vehicles/ScondBike.h"
#include "vehicles/controlHub.h"
#include "vehicles/ikbike.h"
#include "vehicles/wheelRotate.h"

namespace scenes::level {

namespace {

using eng::MeshShape;
using eng::Vec3;
constexpr eng::Color kAsphalt{0.27f, 0.27f, 0.3f, 1};
constexpr eng::Color kStuntLane{0.55f, 0.42f, 0.3f, 1};
constexpr eng::Color kGrass{0.38f, 0.66f, 0.3f, 1};
constexpr eng::Color kRamp{0.95f, 0.55f, 0.15f, 1};
constexpr int kRideLevel = 12, kRaceLevel = 20;
constexpr float kYawEast = 90;
// Length of the per-level lists that rideSet() fills, indexed by level number from 0 to 26, so it
// must stay above kRideLevel.
constexpr int kLevels = 27;

// buildSet() names the root with this and attach() searches for the same text, so the two have to
// agree. It also prefixes the minimap dots.
std::string setName(int level) { return "Ride" + std::to_string(level); }

// The road's start: where the level puts its riders.
Vec3 start(const LevelBuild& b) { return b.places.startPoint(kRideLevel); }

// The box is centred on the object, so a volume that should stand on the ground needs a y of half
// its height. A null tag leaves the object's default tag.
eng::GameObject* trigger(LevelBuild& b, const std::string& name, eng::GameObject* parent, Vec3 at, Vec3 size,
                         const char* tag) {
  eng::GameObject* o = b.group(name, parent, at);
  auto* box = o->addComponent<eng::BoxCollider>();
  box->size = size;
  box->isTrigger = true;
  if (tag) o->setTag(tag);
  return o;
}

// An index out of range (such as -1), an empty slot or a model without a renderer gives the
// default look. Otherwise the frame is a tint of the shirt: a shirt of 0.2, 0.4, 0.85 gives a
// frame of 0.52, 0.24, 0.61. For inputs from 0 to 1 the result stays within that range.
BikeRig::Look pupilLook(LevelBuild& b, int pupil) {
  BikeRig::Look look;
  if (pupil >= 0 && pupil < int(b.qm.players.size()))
    if (eng::GameObject* model = b.qm.players[size_t(pupil)].get())
      if (auto* r = model->getComponent<eng::MeshRenderer>()) {
        look.shirt = r->color;
        look.frame = {r->color.r * 0.6f + 0.4f, r->color.g * 0.6f, r->color.b * 0.6f + 0.1f, 1};
      }
  return look;
}

void tree(LevelBuild& b, eng::GameObject* parent, Vec3 at, float size) {
  eng::GameObject* t = b.group("Tree", parent, at);
  b.shape("Trunk", t, MeshShape::Cylinder, {0.45f, 0.3f, 0.15f, 1}, {0, 0.6f * size, 0},
          {0.3f * size, 0.6f * size, 0.3f * size});
  b.shape("Leaves", t, MeshShape::Cone, {0.15f, 0.5f, 0.2f, 1}, {0, 2.2f * size, 0},
          {2 * size, 2.6f * size, 2 * size});
}

// With kFinish at 140 the road runs from x -20 to 220, so mid is 100 and length 240. The surfaces
// have different top heights, grass -0.08, stunt lane -0.01 and road 0.01, so that overlapping
// ones do not share a plane. The painted lines lie just above the road.
void road(LevelBuild& b, eng::GameObject* set) {
  // From a little behind the start to well past the finish, where the ride-out goes.
  const float from = -20, to = RideArea::kFinish + 80, mid = (from + to) / 2, length = to - from;
  b.solid("RideGrass", set, MeshShape::Box, kGrass, {mid, -0.13f, 0}, {length + 60, 0.1f, 70});
  // A little above the school road it crosses at the start, so a wheel meets one surface.
  b.solid("RideRoad", set, MeshShape::Box, kAsphalt, {mid, -0.04f, 0}, {length, 0.1f, 8});
  // A dash is 3 long and the step is 6, which leaves equal gaps.
  for (float x = from + 6; x < to; x += 6)
    b.shape("RideDash", set, MeshShape::Box, eng::Color::white(), {x, 0.015f, 0}, {3, 0.02f, 0.18f});
  for (float z : {-3.8f, 3.8f})
    b.shape("RideEdge", set, MeshShape::Box, {0.95f, 0.95f, 0.9f, 1}, {mid, 0.016f, z},
            {length - 0.4f, 0.02f, 0.15f});
  // Points down the middle of the road, where a rider looks to keep to it.
  for (float x = 8; x <= RideArea::kFinish; x += 8) b.group("RoadAim", set, {x, 0.5f, 0});
  // The stunt lane beside the road, with its ramps.
  b.solid("StuntLane", set, MeshShape::Box, kStuntLane, {mid, -0.06f, 6}, {length, 0.1f, 4});
  for (float x : {25.0f, 60.0f, 95.0f}) {
    eng::GameObject* ramp = b.solid("StuntRamp", set, MeshShape::Box, kRamp, {x, 0.25f, 6}, {5, 0.25f, 3.2f});
    // Turning 8 degrees about Z raises the east end, so riders coming from the start meet the low
    // one. Its top edge is at about 0.03, close to the lane's surface, and the high edge is at
    // about 0.72. Changing the length or angle means adjusting the centre height of 0.25 to keep
    // the low edge down.
    ramp->transform().setLocalEulerAngles({0, 0, 8});
    b.shape("RampStripe", ramp, MeshShape::Box, eng::Color::white(), {0, 0.13f, 0}, {4.6f, 0.01f, 0.3f});
  }
  // Remainders of x vary the rows without random numbers, so the layout is the same each time. At
  // x 16 the far tree stands at z -15 with size 1; at x 3 it stands at -14 with size 1.3. A
  // negative x gives a negative remainder: at -10 the near tree comes in to z 9, still beyond the
  // stunt lane's edge at 8.
  for (float x = from + 10; x < to; x += 13) {
    tree(b, set, {x, 0, -14 - float(int(x) % 3)}, 1 + float(int(x) % 2) * 0.3f);
    tree(b, set, {x + 6, 0, 11 + float(int(x) % 4)}, 1.2f);
  }
}

void finishArch(LevelBuild& b, eng::GameObject* set) {
  eng::GameObject* arch = b.group("FinishArch", set, {RideArea::kFinish, 0, 0});
  for (float z : {-4.6f, 4.6f})
    b.shape("ArchPost", arch, MeshShape::Cylinder, {0.9f, 0.9f, 0.95f, 1}, {0, 2, z}, {0.3f, 2, 0.3f});
  eng::GameObject* banner =
      b.shape("FinishMarker", arch, MeshShape::Box, eng::Color::white(), {0, 4, 0}, {0.2f, 0.9f, 9.4f});
  // Only the dark squares are made and the white banner shows between them: column 0 gets the
  // upper one, column 1 the lower. They are 0.22 thick against the banner's 0.2, so they show on
  // both faces. Twelve columns of 0.78 make 9.36, nearly the banner's full 9.4.
  for (int i = 0; i < 12; ++i)
    for (int row = 0; row < 2; ++row)
      if ((i + row) % 2 == 0)
        b.shape("Check", banner, MeshShape::Box, {0.05f, 0.05f, 0.05f, 1},
                {0, row == 0 ? 0.22f : -0.22f, -4.3f + float(i) * 0.78f}, {0.22f, 0.45f, 0.78f});
  // The tiles reach z 3.98 on both sides and so cross the painted edge lines; their top at 0.034
  // keeps them above the edges' 0.026.
  for (int i = 0; i < 8; ++i)
    b.shape("FinishLine", arch, MeshShape::Box,
            i % 2 ? eng::Color::white() : eng::Color{0.05f, 0.05f, 0.05f, 1}, {0, 0.024f, -3.5f + float(i)},
            {0.8f, 0.02f, 0.96f});
}

// Parking bays (their minimap markers off until a car that parks is entered) and a
// parked car with its marker.
void parking(LevelBuild& b, eng::GameObject* set) {
  b.solid("ParkingLot", set, MeshShape::Box, kAsphalt, {58, -0.045f, -10}, {34, 0.1f, 9});
  const char* bays[] = {"Park", "Park2", "Park3"};
  for (int i = 0; i < 3; ++i) {
    const float x = 56 + float(i) * 6;
    // The volume is centred at y 1 and 2 high, so it stands on the ground. Its painted marks,
    // being children, need y -0.99 to end up at 0.01.
    eng::GameObject* bay = trigger(b, bays[i], set, {x, 1, -10.5f}, {3, 2, 5}, "Parking");
    for (float dx : {-1.6f, 1.6f})
      b.shape("BayLine", bay, MeshShape::Box, eng::Color::white(), {dx, -0.99f, 0}, {0.15f, 0.02f, 5});
    b.shape("BayMark", bay, MeshShape::Box, {0.3f, 0.5f, 1, 1}, {0, -0.99f, 1.8f}, {1.2f, 0.02f, 0.5f});
    CarRig::marker(b.scene, bay, {0.2f, 0.6f, 1, 1}, 2, false);
  }
  CarRig::build(b.scene, set, "Hybrid_1A", {46, 0, -10.5f}, kYawEast, {0.85f, 0.15f, 0.15f, 1}, &b.director);
}

// The tag and marker name differ between the levels: "Bike" and "BiCycle" for the ride, "Player"
// and "BiCycle21" for the race.
eng::GameObject* playedBike(LevelBuild& b, eng::GameObject* set, Vec3 at, const char* tag,
                            const char* markerName) {
  // Despite its name, count serves here as the index of the chosen pupil.
  const int pupil = b.scene.engine().service<game::PlayerSelection>().count;
  BikeRig::Parts rig = BikeRig::build(b.scene, set, at, kYawEast, pupilLook(b, pupil));
  // The volumes the bike rides into see its colliders, so they carry its tag too.
  rig.bike->setTag(tag);
  // Only direct children that have a collider are tagged; anything deeper keeps its own tag.
  for (eng::GameObject* child : rig.bike->children())
    if (child->getComponent<eng::Collider>()) child->setTag(tag);
  // This is a world position, 0.45 above the ground at the bike's own place. Adding `at` directly
  // to the start is right only while the set stands at start(b) without rotation.
  rig.physics->fullRestartPoint = start(b) + at + Vec3{0, BikeRig::kAxleHeight + 0.2f, 0};
  // What the intro's camera follows.
  b.group(markerName, rig.bike, {0, 0.3f, 0});
  return rig.bike;
}

// Level 12: the ride ends in the ride-out cutscene past the finish arch.
void rideSet(LevelBuild& b, eng::GameObject* set) {
  playedBike(b, set, {0, 0, 2.2f}, "Bike", "BiCycle");
  // The volume covers z -8 to 12, so a bike on the stunt lane (z 4 to 8) meets it as well as one
  // on the road.
  eng::GameObject* end = trigger(b, "RideEnd", set, {RideArea::kFinish, 1.5f, 2}, {2, 3, 20}, nullptr);
  // MainCam and successSound are not set here; attach() supplies them.
  auto* ride = end->addComponent<game::BikeCutscene>();
  game::QuestManager& qm = b.qm;
  ride->Qm = qm.ref<game::QuestManager>();
  ride->Player = b.ref(qm.selectedPlayer());
  ride->Hero = b.ref(qm.selectedPlayerRoot());
  ride->Joystick = qm.Joystick;
  ride->PlayerCfpp = qm.CFPP;
  ride->Canvas = qm.Bikecontrolls;
  ride->Pause = qm.Pause;
  ride->info = qm.info;
  if (qm.canvas) ride->MiniMap = b.ref(qm.canvas->gameObject().findDescendant("minimap"));

  eng::GameObject* model = BikeRig::model(b.scene, set, "BikeRide12", {RideArea::kFinish + 1, 0, 2.2f},
                                          kYawEast, pupilLook(b, -1));
  // The model's own rider is hidden because one rider per pupil is added to the same bike below.
  if (eng::GameObject* placeholder = model->findDescendant("Rider")) placeholder->setActive(false);
  eng::GameObject* bikeOfModel = model->findChild("Bike");
  ride->Levelsmodels.resize(kLevels);
  ride->Waypoint.resize(kLevels);
  ride->Playeron.resize(kLevels);
  ride->Levelsmodels[kRideLevel] = model->ref();
  // Riders are added in pupil order, so entry p wears pupil p's colours. All start hidden.
  for (int p = 0; p < game::PlayerSelection::kPupils; ++p) {
    eng::GameObject* rider =
        BikeRig::riderBody(b.scene, bikeOfModel, "RiderOnBike" + std::to_string(p), pupilLook(b, p));
    rider->setActive(false);
    ride->Playeron[kRideLevel].playeronbikea.push_back(rider->ref());
  }
  eng::GameObject* waypoints = b.group("RideWaypoints12", set);
  eng::GameObject* away = b.group("RideAway", waypoints, {RideArea::kFinish + 60, 0, 2.2f});
  ride->Waypoint[kRideLevel] = waypoints->ref();
  // Its wheels turn at the pace it rides: 7 m/s on 0.32 m wheels is about 1 250 degrees a second.
  auto* spin = model->addComponent<game::wheelRotate>();
  spin->X = true;
  spin->speed = 12.5f;
  // What turns is the first child of each wheel node, not the node itself, so that node must have
  // at least one child.
  for (const char* w : {"FrontWheel", "RearWheel"})
    if (eng::GameObject* axle = bikeOfModel->findChild(w))
      spin->Wheels.push_back(axle->children().front()->ref());
  // The model starts at kFinish + 1 and its target is at kFinish + 60: 59 m at 7 m/s, about 8.4
  // seconds. The road goes on 20 m past the target.
  auto* rideOut = model->addComponent<game::ikbike>();
  rideOut->moving = true;
  rideOut->Speed = 7;
  rideOut->Target = away->ref();
  rideOut->LookAtObject = away->ref();
}

// Level 20: the race against the computer rider to the race goal.
void raceSet(LevelBuild& b, eng::GameObject* set) {
  playedBike(b, set, {0, 0, 2.2f}, "Player", "BiCycle21");
  b.group("bike21b", set, {0, 0.6f, -2.2f});
  BikeRig::Look rival;
  rival.shirt = {0.95f, 0.75f, 0.1f, 1};
  rival.frame = {0.1f, 0.7f, 0.3f, 1};
  eng::GameObject* racer = BikeRig::model(b.scene, set, "RaceRider", {0, 0, -2.2f}, kYawEast, rival);
  racer->setTag("Enemy");
  // Being kinematic, the racer is moved by its script and not by forces or gravity, while its
  // collider can still meet the trigger volumes on the way.
  auto* body = racer->addComponent<eng::Rigidbody>();
  body->isKinematic = true;
  body->useGravity = false;
  auto* box = racer->addComponent<eng::BoxCollider>();
  box->size = {0.5f, 1.4f, 1.6f};
  box->center = {0, 0.7f, 0};
  auto* rider = racer->addComponent<game::ikbike>();
  rider->Speed = 4.4f;  // about 32 s to the finish: a steady rider beats it, a slow one does not
  rider->Anim = racer->getComponent<eng::Animator>()->ref<eng::Animator>();
  rider->Hero = b.ref(b.qm.selectedPlayer());
  eng::Ref<eng::GameObject> hero = rider->Hero;
  // The reference is captured by value and tested at each call, so a missing pupil is ignored.
  // Running is also looked up at that moment and need not exist yet while the set is built.
  rider->addToPositions = [hero](const eng::GameObject& finish, eng::GameObject& who) {
    if (auto* race = hero ? hero->getComponent<game::Running>() : nullptr)
      game::NextActivate::arriveAtFinish(finish, race->Positions, who);
  };
  // The waypoint chain: each point's volume names the next leg.
  const float xs[] = {50, 100, RideArea::kFinish + 40};
  // The points stand at x 50, 100 and 180. The last is 40 past the finish, so the rider has no
  // reason to stop at the line.
  std::vector<eng::GameObject*> points;
  for (int i = 0; i < 3; ++i)
    points.push_back(trigger(b, "RaceWaypoint" + std::to_string(i), set, {xs[i], 0, -2.2f}, {1, 2, 1},
                             game::NextActivate::kNextPointTag));
  // Only the first two points get a next leg: 0 leads to 1 and 1 to 2.
  for (int i = 0; i < 2; ++i) {
    auto* leg = points[size_t(i)]->addComponent<game::NextActivate>();
    leg->Target = points[size_t(i) + 1]->ref();
    leg->LookAtObject = points[size_t(i) + 1]->ref();
  }
  // trigger() gave all three points the next-point tag. The last has no NextActivate to name a
  // further target, so the tag is taken off again.
  points[2]->setTag("Untagged");
  rider->Target = points[0]->ref();
  rider->LookAtObject = points[0]->ref();
  // This line spans only the road, z -4 to 4, and lies 4 past the centre of the race goal.
  trigger(b, "RaceFinishLine", set, {RideArea::kFinish + 4, 1, 0}, {1, 2, 8},
          game::NextActivate::kFinalPointTag);
  b.qm.bikecheck = b.ref(racer);

  eng::GameObject* goal = trigger(b, "RaceGoal", set, {RideArea::kFinish, 1.5f, 2}, {2, 3, 20}, nullptr);
  goal->addComponent<game::successpointLevel21>()->questM = b.qm.ref<game::QuestManager>();
}

void buildSet(LevelBuild& b, int level) {
  eng::GameObject* set = b.group(setName(level), nullptr, start(b));
  // Both sets are built on the same start point, so they stay switched off until attach() puts
  // each one in its own zone.
  set->setActive(false);
  road(b, set);
  finishArch(b, set);
  parking(b, set);
  if (level == kRideLevel)
    rideSet(b, set);
  else
    raceSet(b, set);
  set->addComponent<RideStart>()->director = b.qm.ref<game::QuestManager>();
}

// The set's things on the HUD's minimap: the bike at the centre, the car, the finish, the
// parking bays (while their markers are lit) and the computer rider.
void minimap(LevelBuild& b, eng::GameObject* set) {
  eng::GameObject* panel = b.qm.canvas ? b.qm.canvas->gameObject().findDescendant("minimap") : nullptr;
  // The search stays inside this set, since the other level's set has a bike too. Without a panel
  // or a bike, no map is made.
  eng::GameObject* bike = set->findDescendant(game::ScondBike::kObjectName);
  if (!panel || !bike) return;
  auto* map = set->addComponent<game::MiniMap>();
  map->followed = bike->ref();
  map->map = panel->ref();
  // A null marker is skipped, so callers can pass lookups that may fail. Both sets put dots on the
  // same panel, and the set's name in front tells them apart, as in "Ride12MapFinishArch".
  auto mark = [&](eng::GameObject* marker, eng::Color colour, float size) {
    if (!marker) return;
    eng::GameObject* dot =
        UiKit::panel(panel, set->name() + "Map" + marker->name(), Anchor::Center, {}, {size, size}, colour);
    // Dots must not catch touches meant for the controls.
    dot->getComponent<eng::Image>()->raycastTarget = false;
    dot->setActive(false);
    map->marks.push_back({marker->ref(), dot->ref()});
  };
  mark(set->findDescendant("FinishArch"), {1, 1, 1, 1}, 18);
  for (const char* bay : {"Park", "Park2", "Park3"})
    if (eng::GameObject* b2 = set->findDescendant(bay))
      mark(game::MiniMap::markerOf(b2), {0.3f, 0.6f, 1, 1}, 12);
  if (eng::GameObject* car = set->findDescendant("Hybrid_1A"))
    mark(game::MiniMap::markerOf(car), {1, 0.85f, 0.1f, 1}, 16);
  // Only the race set has this object; for level 12 the lookup gives null and no dot is made.
  mark(set->findDescendant("RaceRider"), {1, 0.5f, 0.1f, 1}, 14);
  mark(bike, {0.2f, 0.9f, 0.3f, 1}, 16);
}

}  // namespace

void RideArea::build(LevelBuild& b) {
  // Both sets share one control hub, created only if the scene has none.
  if (!b.scene.find(game::controlHub::kObjectName))
    b.group(game::controlHub::kObjectName, nullptr)->addComponent<game::controlHub>();
  buildSet(b, kRideLevel);
  buildSet(b, kRaceLevel);
}

void RideArea::attach(LevelBuild& b) {
  for (int level : {kRideLevel, kRaceLevel}) {
    eng::GameObject* set = nullptr;
    // Only an object without a parent counts. Once a set has moved into its zone it no longer
    // matches, so a repeated call passes over it.
    for (eng::GameObject* o : b.scene.allObjects())
      if (o->name() == setName(level) && !o->parent()) set = o;
    // A set whose zone is missing stays at the top of the scene, switched off.
    if (!set || level >= int(b.qm.ZoneEnimies.size()) || !b.qm.ZoneEnimies[size_t(level)]) continue;
    // The restart point was worked out from the set's place at start(b), so the set has to keep
    // that place when its parent changes.
    set->setParent(b.qm.ZoneEnimies[size_t(level)].get(), true);
    set->setActive(true);
    // What exists only once the cameras, sounds and on-foot controls are built.
    if (auto* rs = set->getComponent<RideStart>(); rs && b.qm.canvas) {
      rs->onFootControls = b.ref(b.qm.canvas->gameObject().findChild(PupilRig::kControls));
      rs->minimap = b.ref(b.qm.canvas->gameObject().findDescendant("minimap"));
      rs->bikeControls = b.qm.Bikecontrolls;
    }
    // Only level 12's set holds this component; for level 20 the result is null.
    if (auto* ride = set->getComponentInChildren<game::BikeCutscene>(true)) {
      ride->MainCam = b.qm.MainCam;
      ride->successSound = b.qm.successSound;
    }
    minimap(b, set);
  }
  // The level's cutscene prop stands at the riders' start: keep it off the road.
  for (int level : {kRideLevel, kRaceLevel})
    if (level < int(b.qm.LevelCutSceneModels.size()))
      if (eng::GameObject* prop = b.qm.LevelCutSceneModels[size_t(level)].get())
        prop->transform().setPosition(start(b) + Vec3{-3, 0.3f, -5.5f});
  BikeHud::build(b);
}

}  // namespace scenes::level
