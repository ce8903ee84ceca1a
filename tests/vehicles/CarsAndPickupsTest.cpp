// [vehicles] Getting into and out of a car, the key and the locker, the statue, the
// pupil's other trigger reactions, cars reaching their destination or a parking
// bay, bays counted once, the destroyable vehicle, the car-to-robot switch and the
// endless ground kinds by level.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "director/QuestManager.h"
#include "director/Quests.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/kits/FollowCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "scenes/level/vehicles/CarRig.h"
#include "vehicles/BikeCutscene.h"
#include "vehicles/CarControl.h"
#include "vehicles/CarDriver.h"
#include "vehicles/DestroyVehicle.h"
#include "vehicles/Enter.h"
#include "vehicles/EnterExitVehicle.h"
#include "vehicles/Exit.h"
#include "vehicles/MiniMap.h"
#include "vehicles/Parking.h"
#include "vehicles/PlayerToVehicle.h"
#include "vehicles/playerparking.h"

namespace vehicles_test {

namespace {

constexpr double kDt = 1.0 / 60;

// Shared stage for these tests. Call director() before pupilAndCar(), which takes a reference from
// qm and would otherwise go through a null pointer. The raw pointers only point at things the
// scene holds, so the fixture frees nothing.
class Vehicles : public ::testing::Test {
 protected:
  using Targets = std::vector<std::pair<std::string, int>>;

  Vehicles() { scene.system<eng::PhysicsWorld>(); }

  // Makes the quest manager with the given targets, whose names serve as both strings of the row,
  // and runs a frame so that it has started before a test reads its lists.
  void director(const Targets& targets) {
    eng::GameObject* d = scene.create("Director");
    qm = d->addComponent<game::QuestManager>();
    auto* quests = d->addComponent<game::Quests>();
    game::Quests::AllQuests row;
    for (const auto& [name, amount] : targets) row.targets.push_back({name, name, amount});
    // A target nothing here reports, so the level never ends by itself.
    row.targets.push_back({"Unfinished", "Unfinished", 1});
    // All 28 rows are alike, so a test may set questId to any level from 0 to 27 and meet the same
    // targets.
    quests->allQuests.assign(28, row);
    engine.runFrames(1, kDt);
  }
  eng::GameObject* object(const std::string& name, eng::GameObject* parent = nullptr, bool active = true) {
    eng::GameObject* o = scene.create(name, parent);
    o->setActive(active);
    return o;
  }
  // Returns what is still to be done for a target: it falls from 1 to 0 when a target of one is
  // met. A name not in the list gives -1, so a mistyped target cannot pass for a finished one.
  int amountOf(const std::string& target) const {
    const auto& names = qm->getTargets();
    const auto& amounts = qm->getTargetsAmount();
    for (size_t i = 0; i < names.size() && i < amounts.size(); ++i)
      if (names[i] == target) return amounts[i];
    return -1;
  }
  // Looks at the object's own switch and not at its parents'; an empty reference counts as not
  // shown.
  bool shown(const eng::Ref<eng::GameObject>& o) const { return o && o->activeSelf(); }

  // The pupil with its trigger reactions and buttons, and a car to get into.
  void pupilAndCar(const std::string& carName) {
    pupil = object("Pupil");
    triggers = pupil->addComponent<game::PlayerToVehicle>();
    buttons = pupil->addComponent<game::EnterExitVehicle>();
    triggers->Player = pupil->ref();
    buttons->inReach = triggers->ref<game::PlayerToVehicle>();
    buttons->QuestM = qm->ref<game::QuestManager>();
    // Each slot gets an object of its own, created active, so a button found off was turned off by
    // the components under test.
    for (auto* b : {&triggers->EnterVehicle, &triggers->ExitVehicle, &triggers->KeyButton,
                    &triggers->Handbutton, &triggers->Hand2Button, &triggers->LockerText})
      *b = object("Button")->ref();
    // The same two button objects go to both components, so what the trigger side shows, the
    // button side can hide.
    buttons->EnterVehicleButton = triggers->EnterVehicle;
    buttons->ExitVehicleButton = triggers->ExitVehicle;
    buttons->Hero = pupil->ref();
    buttons->Joystick = object("Joystick")->ref();
    // Starts hidden, the reverse of the joystick, so getting in must visibly swap the two sets of
    // controls.
    buttons->RccCanvas = object("RccCanvas", nullptr, false)->ref();
    eng::GameObject* cam = object("MainCam");
    follow = cam->addComponent<eng::FollowCamera>();
    buttons->MainCam = cam->ref();
    eng::GameObject* map = object("MiniMap");
    minimap = map->addComponent<game::MiniMap>();
    buttons->MiniMap = map->ref();
    for (auto* bay : {&buttons->Park, &buttons->Park2, &buttons->Park3}) {
      *bay = object("Bay")->ref();
      // Bay markers start off and the car's marker starts on. A lit bay or a dark car marker is
      // therefore the work of EnterVehicle().
      object("MapMarker", bay->get(), false);
    }
    car = object(carName);
    car->transform().setPosition({10, 0, 4});
    car->setTag("Vehicle");
    object("MapMarker", car);
    engine.runFrames(1, kDt);
  }

  // Must stay above scene: members are initialised in the order they are declared, and scene is
  // bound to this engine's scene.
  eng::Engine engine;
  eng::Scene& scene = engine.scene();
  game::QuestManager* qm = nullptr;
  eng::GameObject *pupil = nullptr, *car = nullptr;
  game::PlayerToVehicle* triggers = nullptr;
  game::EnterExitVehicle* buttons = nullptr;
  eng::FollowCamera* follow = nullptr;
  game::MiniMap* minimap = nullptr;
};

// ---- entering and leaving ----

TEST_F(Vehicles, GettingInHandsTheControlsAndTheCameraToTheCar) {
  director({});
  pupilAndCar("Hybrid_1A");
  // The trigger is called directly, without moving anything into contact. It has to come first,
  // because EnterVehicle() takes no argument and learns which car is in reach through the trigger
  // component.
  triggers->onTriggerEnter(*car);
  ASSERT_TRUE(shown(triggers->EnterVehicle));
  buttons->EnterVehicle();
  EXPECT_TRUE(buttons->PlayerinVehicle);
  EXPECT_FALSE(pupil->activeSelf());
  EXPECT_FALSE(shown(buttons->Joystick));
  EXPECT_TRUE(shown(buttons->RccCanvas));
  EXPECT_FALSE(shown(buttons->EnterVehicleButton));
  EXPECT_EQ(follow->getTarget(), car);
  EXPECT_FLOAT_EQ(follow->distance, 11);
  EXPECT_FLOAT_EQ(follow->height, 3);
  EXPECT_EQ(minimap->followed.get(), car);
  EXPECT_FALSE(game::MiniMap::markerOf(car)->activeSelf()) << "the car's own marker goes off";
}

TEST_F(Vehicles, GettingOutPutsThePupilBesideTheCar) {
  director({});
  pupilAndCar("Hybrid_1A");
  triggers->onTriggerEnter(*car);
  buttons->EnterVehicle();
  // The car is moved while the pupil is inside, so the landing spot must come from where the car
  // is now: (30, 0.5, -2) plus 7 across and 1 up gives (37, 1.5, -2), far from where the pupil got
  // in.
  car->transform().setPosition({30, 0.5f, -2});
  buttons->ExitVehicle();
  EXPECT_FALSE(buttons->PlayerinVehicle);
  EXPECT_TRUE(pupil->activeSelf());
  EXPECT_TRUE(shown(buttons->Joystick));
  EXPECT_FALSE(shown(buttons->RccCanvas));
  EXPECT_TRUE(eng::nearlyEqual(pupil->transform().position(), {37, 1.5f, -2}));
  EXPECT_EQ(follow->getTarget(), pupil);
  // Both camera numbers differ from the car's 11 and 3, so leaving the camera as it was would fail
  // here.
  EXPECT_FLOAT_EQ(follow->distance, 7);
  EXPECT_FLOAT_EQ(follow->height, 3.5f);
  EXPECT_TRUE(game::MiniMap::markerOf(car)->activeSelf());
  EXPECT_EQ(minimap->followed.get(), pupil);
}

struct CarBays {
  const char* car;
  bool baysLit;
};

// Vehicles is already a googletest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ParkingMarkers : public Vehicles, public ::testing::WithParamInterface<CarBays> {};

TEST_P(ParkingMarkers, OnlyTheParkingCarsLightTheBays) {
  director({});
  pupilAndCar(GetParam().car);
  triggers->onTriggerEnter(*car);
  buttons->EnterVehicle();
  for (auto* bay : {&buttons->Park, &buttons->Park2, &buttons->Park3})
    EXPECT_EQ(game::MiniMap::markerOf(bay->get())->activeSelf(), GetParam().baysLit);
}

INSTANTIATE_TEST_SUITE_P(Cars, ParkingMarkers,
                         ::testing::Values(CarBays{"Hybrid_1A", true}, CarBays{"PickUp_2A", true},
                                           CarBays{"MafiaCar", false}),
                         [](const auto& info) { return std::string(info.param.car); });

// ---- key, locker, statue ----

TEST_F(Vehicles, TheLockerOpensOnlyWithTheKeyAndOnlyOnTheNextVisit) {
  director({{"Locker", 1}});
  pupilAndCar("Hybrid_1A");
  eng::GameObject* locker = object("Locker");
  locker->setTag("Locker");
  eng::GameObject* key = object("Key");
  key->setTag("Key");
  triggers->Keyinhand = {object("KeyInHand", nullptr, false)->ref()};

  // First visit, without the key: the text appears but the button that opens the locker does not.
  triggers->onTriggerEnter(*locker);
  EXPECT_TRUE(shown(triggers->LockerText));
  EXPECT_FALSE(shown(triggers->KeyButton));

  triggers->onTriggerEnter(*key);
  EXPECT_TRUE(shown(triggers->Handbutton));
  // The key is taken without a trigger exit from the locker. Having the key is looked at on
  // entering, so the button stays off until the pupil leaves and comes back.
  buttons->HandButton();
  EXPECT_TRUE(buttons->Keyb);
  EXPECT_FALSE(key->activeSelf());
  EXPECT_FALSE(shown(triggers->Handbutton));
  EXPECT_TRUE(shown(triggers->Keyinhand[0]));
  EXPECT_FALSE(shown(triggers->KeyButton)) << "the key alone does not open a locker already reached";

  triggers->onTriggerExit(*locker);
  triggers->onTriggerEnter(*locker);
  EXPECT_TRUE(shown(triggers->KeyButton));
  buttons->KeyButton();
  EXPECT_FALSE(shown(triggers->KeyButton));
  EXPECT_EQ(amountOf("Locker"), 0);
  EXPECT_TRUE(engine.log().contains("Locker"));
}

TEST_F(Vehicles, TakingTheStatueCountsItAndRemovesIt) {
  director({{"Statue", 1}});
  pupilAndCar("Hybrid_1A");
  eng::GameObject* statue = object("Statue");
  statue->setTag("Statue");
  triggers->onTriggerEnter(*statue);
  EXPECT_TRUE(shown(triggers->Hand2Button));
  buttons->Hand2Button();
  EXPECT_EQ(amountOf("Statue"), 0);
  // No frame runs between the press and this check, so the statue must be marked destroyed at
  // once. The key, by contrast, is only switched off.
  EXPECT_TRUE(statue->isDestroyed());
  EXPECT_FALSE(shown(triggers->Hand2Button));
}

TEST_F(Vehicles, AnEnemyEndsTheLevelOnlyWhileItsClockRuns) {
  director({});
  pupilAndCar("Hybrid_1A");
  eng::GameObject* enemy = object("Robber");
  enemy->setTag("Enemy");
  // The contact with the clock stopped is tried first because the log keeps its lines: once
  // "Gameover" is in it, its absence could no longer be shown.
  triggers->onTriggerEnter(*enemy);
  EXPECT_FALSE(engine.log().contains("Gameover"));
  qm->KeepTimming = true;
  triggers->onTriggerEnter(*enemy);
  EXPECT_TRUE(engine.log().contains("Gameover"));
}

// ---- cars and bays ----

TEST_F(Vehicles, ACarAtItsDestinationStopsThereAndAtABayIsReportedByName) {
  // The target bears the car's own name, since that is what the car reports when it reaches a bay.
  director({{"Hybrid_1A", 1}});
  eng::GameObject* c = object("Hybrid_1A");
  auto* rb = c->addComponent<eng::Rigidbody>();
  auto* control = c->addComponent<game::CarControl>();
  control->gameManager = qm->gameObject().ref();
  eng::GameObject* destination = object(game::CarControl::kDestination);
  control->onTriggerEnter(*destination);
  EXPECT_FALSE(destination->activeSelf());
  EXPECT_EQ(rb->constraints, eng::RigidbodyConstraints::FreezeAll);

  // Reaching the destination has frozen the body. Without freeing it here, the later check that
  // the car still rolls would fail from the start.
  rb->constraints = eng::RigidbodyConstraints::None;
  eng::GameObject* bay = object("Bay");
  bay->setTag("Parking");
  control->onTriggerEnter(*bay);
  EXPECT_EQ(amountOf("Hybrid_1A"), 0);
  // The two waits lie on either side of the 0.3 s delay: 0.2 s is before it and 0.4 s after it.
  engine.runSeconds(0.2, kDt);
  EXPECT_EQ(rb->constraints, eng::RigidbodyConstraints::None) << "the car rolls on for 0.3 s";
  engine.runSeconds(0.2, kDt);
  EXPECT_EQ(rb->constraints, eng::RigidbodyConstraints::FreezeAll);
}

TEST_F(Vehicles, ABayIsCountedOnceHoweverOftenItIsReached) {
  // An amount of 2 leaves room to see a double count: one report leaves 1, two would leave 0.
  director({{"Park", 2}});
  eng::GameObject* parker = object("Car");
  auto* parking = parker->addComponent<game::Parking>();
  engine.runFrames(1, kDt);
  eng::GameObject* bay = object("Park");
  bay->setTag("Parking");
  parking->onTriggerEnter(*bay);
  parking->onTriggerEnter(*bay);
  EXPECT_EQ(amountOf("Park"), 1);
  EXPECT_TRUE(bay->isDestroyed());
  eng::GameObject* spark = object("Spark");
  spark->setTag("Particle");
  // Anything tagged as a particle is switched off on contact, whereas a bay is destroyed.
  parking->onTriggerEnter(*spark);
  EXPECT_FALSE(spark->activeSelf());
}

TEST_F(Vehicles, AVehicleIsDestroyedOnce) {
  director({{"Truck", 2}});
  eng::GameObject* holder = object("Destroyable");
  auto* d = holder->addComponent<game::DestroyVehicle>();
  d->QuestM = qm->ref<game::QuestManager>();
  // The holder is named "Destroyable" and the model "Truck", so the count below shows that the
  // model's name is the one reported.
  d->OriginalModel = object("Truck")->ref();
  d->DestroyModel = object("Wreck", nullptr, false)->ref();
  d->DestroyPoint = object("Point")->ref();
  int effects = 0;
  // The template's builder runs once for each effect spawned, which makes it a counter. It holds a
  // reference to the local variable, so nothing may spawn "Boom" after this test returns.
  scene.registerTemplate("Boom", [&effects](eng::GameObject&) { ++effects; });
  d->DestroyEffect = "Boom";
  d->Execute();
  d->Execute();
  EXPECT_EQ(amountOf("Truck"), 1);
  EXPECT_EQ(effects, 1);
  EXPECT_FALSE(d->DestroyOn);
  EXPECT_TRUE(shown(d->DestroyModel));
}

TEST_F(Vehicles, TheCarTurnsIntoTheRobotAfterItsEffect) {
  director({});
  eng::GameObject* holder = object("Transformer");
  auto* rb = holder->addComponent<eng::Rigidbody>();
  auto* p = holder->addComponent<game::playerparking>();
  p->car = object("CarForm")->ref();
  p->robo = object("RobotForm", nullptr, false)->ref();
  // The use1 and use2 flags trade places with the change of form: the car form starts with use1
  // set and the robot form ends with use2 set.
  p->use1 = true;
  p->switchrobo();
  EXPECT_EQ(rb->constraints, eng::RigidbodyConstraints::FreezeAll);
  // The waits of 1.4 s and then 0.2 s bracket the change, which must fall between 1.4 and 1.6 s.
  // The body is frozen from the call until then, and freed together with the swap.
  engine.runSeconds(1.4, kDt);
  EXPECT_TRUE(shown(p->car));
  engine.runSeconds(0.2, kDt);
  EXPECT_FALSE(shown(p->car));
  EXPECT_TRUE(shown(p->robo));
  EXPECT_EQ(rb->constraints, eng::RigidbodyConstraints::None);
  EXPECT_FALSE(p->use1);
  EXPECT_TRUE(p->use2);
}

// ---- the car kit ----

TEST_F(Vehicles, TheCarControlsDriveTheCarOnItsWheels) {
  director({});
  eng::GameObject* ground = object("Road");
  ground->transform().setPosition({0, -0.05f, 0});
  ground->addComponent<eng::BoxCollider>()->size = {400, 0.1f, 400};
  scene.beginBuild();
  eng::GameObject* c =
      scenes::level::CarRig::build(scene, nullptr, "Hybrid_1A", {}, 0, {1, 0, 0, 1}, nullptr);
  scene.endBuild();
  // A second to settle on the wheels. The resting place then serves as the base for measuring the
  // drive, and must itself lie within 0.05 of the start.
  engine.runSeconds(1, kDt);
  const eng::Vec3 parked = c->transform().position();
  EXPECT_NEAR(parked.z, 0, 0.05) << "a parked car stays put";
  auto* driver = c->getComponent<game::CarDriver>();
  driver->driving = true;
  auto& input = engine.service<eng::Input>();
  input.holdVirtualButton(game::CarDriver::kGas, 3);
  engine.runSeconds(3, kDt);
  EXPECT_GT(c->transform().position().z, parked.z + 3) << "gas drives it forward";
  // The first press has run out after its three seconds, so gas is pressed again to keep the car
  // moving while it steers.
  input.holdVirtualButton(game::CarDriver::kGas, 2);
  input.holdVirtualButton(game::CarDriver::kRight, 2);
  engine.runSeconds(2, kDt);
  const float heading = c->transform().localEulerAngles().y;
  EXPECT_GT(heading, 10);
  // Headings read from 0 to 360, so a turn to the left would show as a value near 360. The upper
  // bound of 180 is what tells right from left.
  EXPECT_LT(heading, 180) << "steering right turns it right";
}

// ---- the ride-out and the minimap ----

TEST_F(Vehicles, TheRideOutTakesOverFromTheBikeAndEndsInTheSuccessBoxFiveSecondsLater) {
  director({});
  // Level 12 picks entry 12 of the per-level lists, so they are sized to 13 below; entries 0 to 11
  // stay empty.
  qm->questId = 12;
  // Set running on purpose, so that the check after the trigger can see the ride-out stop it.
  qm->KeepTimming = true;
  eng::GameObject* end = object("RideEnd");
  auto* ride = end->addComponent<game::BikeCutscene>();
  ride->Qm = qm->ref<game::QuestManager>();
  eng::GameObject* model = object("RideModel");
  ride->Levelsmodels.resize(13);
  ride->Levelsmodels[12] = model->ref();
  ride->Playeron.resize(13);
  eng::GameObject* rider = object("Rider");
  ride->Playeron[12].playeronbikea = {rider->ref()};
  ride->Pause = object("Pause")->ref();
  eng::GameObject* bike = object("rigid_bike");
  bike->addComponent<eng::Rigidbody>();
  // The tagged collider is a child of the bike. The trigger receives the child, and the ride-out
  // has to find its way up to the object with the Rigidbody to switch off the whole bike.
  eng::GameObject* frame = object("Frame", bike);
  frame->setTag("Bike");
  engine.runFrames(1, kDt);
  EXPECT_FALSE(model->activeSelf()) << "hidden until the ride ends";

  ride->onTriggerEnter(*frame);
  EXPECT_TRUE(ride->controlsoff);
  EXPECT_FALSE(qm->KeepTimming) << "the clock cannot fail a ride that has reached its end";
  EXPECT_FALSE(bike->activeSelf()) << "the whole bike gives way, not just the collider that arrived";
  EXPECT_TRUE(model->activeSelf());
  EXPECT_TRUE(rider->activeSelf());
  // The pause button goes off in a frame after the trigger and not in the trigger call itself, so
  // one frame runs before the check.
  engine.runFrames(1, kDt);
  EXPECT_FALSE(shown(ride->Pause));
  // With the single frame above, this makes about 4.82 s, still short of five; the next 0.3 s
  // brings it to about 5.12.
  engine.runSeconds(4.8, kDt);
  EXPECT_FALSE(engine.log().contains("Level Success"));
  engine.runSeconds(0.3, kDt);
  EXPECT_TRUE(engine.log().contains("Level Success"));
}

struct MapCase {
  const char* name;
  eng::Vec3 offset;
  eng::Vec2 expected;
};

class MiniMapPoints : public ::testing::TestWithParam<MapCase> {};

// Metres are scaled by 1.2 and the vertical axis is turned over, as up on the map is negative y:
// 10 ahead gives -12. Height plays no part, so {5, 3, 0} lands at (6, 0). Beyond the radius a
// point is held at the rim: 100 to the right would be 120 and stops at 80.
TEST_P(MiniMapPoints, AheadIsUpAndFarThingsSitOnTheEdge) {
  game::MiniMap map;
  map.unitsPerMetre = 1.2f;
  map.radius = 80;
  const eng::Vec2 p = map.mapPoint(GetParam().offset);
  EXPECT_NEAR(p.x, GetParam().expected.x, 1e-3);
  EXPECT_NEAR(p.y, GetParam().expected.y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Points, MiniMapPoints,
                         ::testing::Values(MapCase{"Ahead", {0, 0, 10}, {0, -12}},
                                           MapCase{"Right", {5, 3, 0}, {6, 0}},
                                           MapCase{"FarRight", {100, 0, 0}, {80, 0}},
                                           MapCase{"FarBehind", {0, 0, -500}, {0, 80}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- endless ground ----

struct Ground {
  int level;
  // Place in Enter's Terrain list, as the test of level 9 shows by finding entry 1 on; -1 means
  // that the level has no ground of this sort, hence no terrain and no strips.
  int kind;
};

class GroundKinds : public ::testing::TestWithParam<Ground> {};

TEST_P(GroundKinds, ByLevelNumber) { EXPECT_EQ(game::Enter::groundKind(GetParam().level), GetParam().kind); }

INSTANTIATE_TEST_SUITE_P(Levels, GroundKinds,
                         ::testing::Values(Ground{0, 0}, Ground{2, 0}, Ground{6, 0}, Ground{1, 1},
                                           Ground{9, 1}, Ground{3, 2}, Ground{7, 2}, Ground{4, 3},
                                           Ground{5, 3}, Ground{8, 3}, Ground{10, -1}, Ground{12, -1},
                                           Ground{26, -1}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// Adds an Enter with one terrain, sky and strip for each of the four ground kinds. Every strip
// spawned from these templates is recorded in strips, so its size tells how many were laid.
class EndlessGround : public Vehicles {
 protected:
  void build(int level) {
    director({});
    // The level is set before Enter exists and before its first frame, in which it chooses what to
    // show.
    qm->questId = level;
    eng::GameObject* at = object("Enter");
    at->transform().setPosition({0, 0, 50});
    enter = at->addComponent<game::Enter>();
    for (int k = 0; k < 4; ++k) {
      enter->Terrain.push_back(object("Terrain" + std::to_string(k))->ref());
      enter->Skyboxes.push_back(object("Sky" + std::to_string(k))->ref());
      enter->PlanePrefab.push_back("Strip" + std::to_string(k));
      scene.registerTemplate("Strip" + std::to_string(k),
                             [this](eng::GameObject& o) { strips.push_back(&o); });
    }
    enter->SnowParticles = object("Snow", nullptr, false)->ref();
    enter->QuestM = qm->ref<game::QuestManager>();
    // Enter's lists and references are all filled in by now, so its first frame finds them
    // complete.
    engine.runFrames(1, kDt);
  }
  game::Enter* enter = nullptr;
  std::vector<eng::GameObject*> strips;
};

TEST_F(EndlessGround, SnowLevelsShowSnowAndLayAStripEveryThirtyTwoSeconds) {
  build(9);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(shown(enter->Terrain[size_t(k)]), k == 1);
  EXPECT_TRUE(shown(enter->SnowParticles));
  // 31 s stops just short of the first strip. The total of 65 s then passes 32 and 64 but not 96,
  // which gives exactly two. Frames of 0.05 s keep these long waits to a third of the usual frame
  // count.
  engine.runSeconds(31, 0.05);
  EXPECT_TRUE(strips.empty());
  engine.runSeconds(34, 0.05);
  EXPECT_EQ(strips.size(), 2u);
}

TEST_F(EndlessGround, WaterStripsLieFiveUnitsLower) {
  build(4);
  // Past the first strip at 32 s and well before the second at 64 s.
  engine.runSeconds(33, 0.05);
  ASSERT_EQ(strips.size(), 1u);
  EXPECT_FLOAT_EQ(strips[0]->transform().position().y, -5);
}

TEST_F(EndlessGround, ALevelWithoutAGroundKindShowsNoTerrainAndLaysNoStrips) {
  build(12);
  for (auto& t : enter->Terrain) EXPECT_FALSE(shown(t));
  // Long enough for two strips, at 32 and 64 s, on a level that has a ground kind.
  engine.runSeconds(70, 0.05);
  EXPECT_TRUE(strips.empty());
}

TEST_F(EndlessGround, ExitLaysAStripWhenOneLeavesAndEnterRemovesThoseArriving) {
  build(0);
  eng::GameObject* far = object("Exit");
  auto* exit = far->addComponent<game::Exit>();
  // Uses a template that build() registered, so a strip laid by Exit is recorded in the same list
  // as Enter's.
  exit->PlanePrefab = "Strip0";
  eng::GameObject* plane = object("Plane");
  plane->setTag("Plane");
  exit->onTriggerExit(*plane);
  // No frame has run since the trigger, so this strip comes from Exit and cannot be one of Enter's
  // timed ones.
  EXPECT_EQ(strips.size(), 1u);
  EXPECT_TRUE(engine.log().contains("Exit"));
  // The same plane is then passed to the other end, where arriving means being destroyed; together
  // the two triggers keep the number of strips from growing without end.
  enter->onTriggerEnter(*plane);
  EXPECT_TRUE(plane->isDestroyed());
}

}  // namespace

}  // namespace vehicles_test
