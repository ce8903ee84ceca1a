// [physics] Trigger and collision events: once per pair on enter and on exit, to
// both sides, including exits caused by switching off, destroying and disabling.
#include "PhysicsFixture.h"

using namespace eng;
using physics_test::EventLog;
using physics_test::PhysicsFixture;

namespace {

// A static trigger zone at the origin and a small kinematic body waiting beside it.
struct TriggerZone : PhysicsFixture {
  GameObject* zone = nullptr;
  Rigidbody* mover = nullptr;

  void SetUp() override {
    // Reaches from -1 to 1 on each axis. The mover, 0.25 in half size, starts with its near side
    // at x = -4.75, so no event is raised before a test moves something.
    zone = box("Zone", {0, 0, 0}, {2, 2, 2});
    zone->getComponent<BoxCollider>()->isTrigger = true;
    logEvents(zone);
    mover = dynamicBox("Mover", {-5, 0, 0}, {0.5f, 0.5f, 0.5f});
    mover->isKinematic = true;
    logEvents(&mover->gameObject());
    engine.runFrames(3);
  }
  // Places the mover through its transform, then runs frames so that a physics step sees the new
  // position and delivers the events before the caller counts them.
  void moveTo(Vec3 p, int frames = 5) {
    mover->transform().setPosition(p);
    engine.runFrames(frames);
  }
};

struct Ending {
  const char* name;
  void (*end)(Scene&, GameObject& mover);
  bool moverHearsExit;  // its own components still run
};
void PrintTo(const Ending& c, std::ostream* os) { *os << c.name; }

class TriggerEnding : public TriggerZone, public ::testing::WithParamInterface<Ending> {};

// Records whether events arrive in the fixed-step phase.
struct PhaseProbe : Component {
  bool enteredInStep = false;
  // Stays false both when no event comes and when it comes outside the fixed step, so one check
  // covers both.
  void onTriggerEnter(GameObject&) override { enteredInStep = time().inFixedStep(); }
};

}  // namespace

TEST_F(TriggerZone, MovingInRaisesOneEnterOnEachSideAndMovingOutOneExit) {
  auto* probe = zone->addComponent<PhaseProbe>();
  moveTo({0, 0, 0}, 20);
  EXPECT_EQ(count("Zone.enter:Mover"), 1);
  EXPECT_EQ(count("Mover.enter:Zone"), 1);
  EXPECT_EQ(events.size(), 2u) << "staying inside raises nothing more";
  EXPECT_TRUE(probe->enteredInStep) << "delivered right after the physics step";

  moveTo({5, 0, 0});
  EXPECT_EQ(count("Zone.exit:Mover"), 1);
  EXPECT_EQ(count("Mover.exit:Zone"), 1);
  EXPECT_EQ(events.size(), 4u);

  // The mover then spans 0.25 to 0.75 in X, wholly inside the zone without being at its centre.
  moveTo({0.5f, 0, 0});
  EXPECT_EQ(count("Zone.enter:Mover"), 2) << "coming back is a new enter";
}

TEST_F(TriggerZone, KinematicMovePositionAcrossTheZoneEntersThenExits) {
  struct Sweep : Component {
    Rigidbody* rb;
    // The two boxes overlap while x is between -1.25 and 1.25, which is 25 steps of 0.1 m.
    // Comparing the whole event list therefore also proves that staying inside repeats nothing,
    // and it fixes the order, zone first.
    void fixedUpdate() override { rb->movePosition(rb->transform().position() + Vec3{0.1f, 0, 0}); }
  };
  mover->gameObject().addComponent<Sweep>()->rb = mover;
  engine.runSeconds(3);  // 5 m/s from x = -5 to past +5
  EXPECT_GT(mover->transform().position().x, 5);
  EXPECT_EQ(events, (std::vector<std::string>{"Zone.enter:Mover", "Mover.enter:Zone", "Zone.exit:Mover",
                                              "Mover.exit:Zone"}));
}

TEST_P(TriggerEnding, EndingTheOtherSideRaisesExitOnce) {
  moveTo({0, 0, 0});
  // Stops the test here if the mover never entered, since an exit count would then say nothing
  // about the ending.
  ASSERT_EQ(count("Zone.enter:Mover"), 1);
  GetParam().end(scene(), mover->gameObject());
  engine.runFrames(5);
  EXPECT_EQ(count("Zone.exit:Mover"), 1);
  // A mover that is switched off or destroyed can no longer hear its exit. One that only lost its
  // collider still has a running event log and must be told.
  EXPECT_EQ(count("Mover.exit:Zone"), GetParam().moverHearsExit ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerEnding,
    ::testing::Values(
        Ending{"SwitchedOff", [](Scene&, GameObject& m) { m.setActive(false); }, false},
        Ending{"Destroyed", [](Scene& s, GameObject& m) { s.destroy(&m); }, false},
        Ending{"ColliderDisabled",
               [](Scene&, GameObject& m) { m.getComponent<BoxCollider>()->setEnabled(false); }, true},
        Ending{"ColliderDestroyed",
               [](Scene& s, GameObject& m) { s.destroyComponent(m.getComponent<BoxCollider>()); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerZone, SwitchingBackOnInsideEntersAgain) {
  moveTo({0, 0, 0});
  mover->gameObject().setActive(false);
  engine.runFrames(3);
  mover->gameObject().setActive(true);
  engine.runFrames(3);
  EXPECT_EQ(count("Zone.enter:Mover"), 2);
  // Only switching off raised an exit; switching on again inside adds an enter without one.
  EXPECT_EQ(count("Zone.exit:Mover"), 1);
}

TEST_F(TriggerZone, TheZoneItselfSwitchedOffTellsTheBodyInside) {
  moveTo({0, 0, 0});
  zone->setActive(false);
  engine.runFrames(3);
  EXPECT_EQ(count("Mover.exit:Zone"), 1);
  EXPECT_EQ(count("Zone.exit:Mover"), 0) << "a switched-off object hears nothing";
}

TEST_F(TriggerZone, DestroyingInsideAHandlerIsSafe) {
  struct Eater : Component {
    // Destroys the other object while its enter event is still being delivered. The zone must
    // still get one exit that names the mover, although the mover is gone afterwards.
    void onTriggerEnter(GameObject& other) override { scene().destroy(&other); }
  };
  zone->addComponent<Eater>();
  moveTo({0, 0, 0});
  EXPECT_EQ(scene().find("Mover"), nullptr);
  EXPECT_EQ(count("Zone.exit:Mover"), 1);
}

TEST_F(TriggerZone, TwoStaticCollidersRaiseNoEvents) {
  GameObject* wall = box("Wall", {-5, 0, 3}, {0.5f, 0.5f, 0.5f});
  logEvents(wall);
  engine.runFrames(2);
  wall->transform().setPosition({0, 0, 0});
  engine.runFrames(5);
  EXPECT_EQ(count("Zone.enter:Wall"), 0) << "one side needs a rigidbody or a controller";
}

TEST_F(TriggerZone, ChildColliderOfABodyReportsToItsObjectAndTheBodys) {
  // Placed in world space, 2 m along Z from the mover, and moves with it as its child.
  GameObject* arm = box("Arm", {-5, 0, 2}, {0.5f, 0.5f, 0.5f}, &mover->gameObject());
  logEvents(arm);
  // The mover's own box now ends at z = -1.75, short of the zone's side at -1, while the arm lands
  // at the origin.
  mover->transform().setPosition({0, 0, -2});  // the arm, 2 m ahead, is inside
  engine.runFrames(5);
  EXPECT_EQ(count("Zone.enter:Arm"), 1);
  EXPECT_EQ(count("Arm.enter:Zone"), 1);
  EXPECT_EQ(count("Mover.enter:Zone"), 1) << "the body's object hears its part";
  EXPECT_EQ(count("Zone.enter:Mover"), 0) << "the mover's own box is outside";
}

TEST_F(TriggerZone, ALayerPairSwitchedOffRaisesNoEvents) {
  mover->gameObject().setLayer(3);
  world().setLayerCollision(0, 3, false);
  moveTo({0, 0, 0});
  EXPECT_TRUE(events.empty());
  // The mover has not moved since; allowing the pair while the two overlap is enough to raise the
  // enter.
  world().setLayerCollision(0, 3, true);
  engine.runFrames(3);
  EXPECT_EQ(count("Zone.enter:Mover"), 1);
}

TEST_F(TriggerZone, FallingBodyPassesThroughAndTriggersOnTheWay) {
  Rigidbody* ball = dynamicBox("Ball", {0, 6, 0}, {0.3f, 0.3f, 0.3f});
  logEvents(&ball->gameObject());
  // The ball meets the zone at almost 10 m/s, about 0.2 m per step, so it is inside for several
  // steps and cannot skip the 2 m zone between two of them.
  engine.runSeconds(2);
  EXPECT_LT(ball->transform().position().y, -5) << "a trigger does not stop it";
  EXPECT_EQ(count("Zone.enter:Ball"), 1);
  EXPECT_EQ(count("Zone.exit:Ball"), 1);
}

TEST_F(PhysicsFixture, SolidContactsRaiseCollisionEventsWithAContactPoint) {
  GameObject* floor = ground();
  logEvents(floor);
  Rigidbody* crate = dynamicBox("Crate", {0, 2, 0});
  logEvents(&crate->gameObject());
  engine.runSeconds(2);
  EXPECT_EQ(count("Crate.hit:Ground"), 1);
  EXPECT_EQ(count("Ground.hit:Crate"), 1);
  EXPECT_EQ(count("Crate.left:Ground"), 0) << "resting keeps the contact";

  auto c = world().lastContact(crate->gameObject(), *floor);
  ASSERT_TRUE(c);
  EXPECT_NEAR(c->normal.y, 1, 0.01f) << "points from the floor to the crate";
  EXPECT_NEAR(c->point.y, 0, 0.02f);
  // The order of the arguments decides the view: the normal points towards the first object, so
  // swapping them turns it round.
  auto seenFromFloor = world().lastContact(*floor, crate->gameObject());
  ASSERT_TRUE(seenFromFloor);
  EXPECT_NEAR(seenFromFloor->normal.y, -1, 0.01f);

  // High enough that the crate is still in the air after three frames, so the contact ends without
  // a new one starting.
  crate->transform().setPosition({0, 5, 0});
  engine.runFrames(3);
  EXPECT_EQ(count("Crate.left:Ground"), 1);
  EXPECT_EQ(count("Ground.left:Crate"), 1);
  EXPECT_FALSE(world().lastContact(crate->gameObject(), *floor));
}

TEST_F(PhysicsFixture, TriggerEventsReachSwitchedOffComponentsOfActiveObjects) {
  GameObject* zone = box("Zone", {0, 0, 0}, {2, 2, 2});
  zone->getComponent<BoxCollider>()->isTrigger = true;
  zone->addComponent<EventLog>(&events)->setEnabled(false);
  // Created already inside the zone, so the enter comes from the overlap alone, without any
  // movement.
  Rigidbody* rb = dynamicBox("Body", {0, 0, 0});
  rb->isKinematic = true;
  engine.runFrames(3);
  EXPECT_EQ(count("Zone.enter:Body"), 1) << "so a trigger can switch a component on";
}
