// [physics] Rigid bodies: falling and resting, force modes, constraints, mass
// properties, kinematic moves and code teleports, all through the frame loop.
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider.h"

using namespace eng;
using physics_test::PhysicsFixture;

namespace {

// The resting height is that of the centre, half the scaled collider's height above a floor whose
// top is at y = 0: FlatBox is 0.2 high and so rests at 0.1.
struct Drop {
  const char* name;
  Vec3 scale;
  float restingY;
  bool sphere;
};
void PrintTo(const Drop& c, std::ostream* os) { *os << c.name; }

class RestingBody : public PhysicsFixture, public ::testing::WithParamInterface<Drop> {};

// Applies a force every fixed step, or once, as a game component would.
struct Pusher : Component {
  // Must be set before the first fixed step, since fixedUpdate uses it without a check.
  Rigidbody* rb = nullptr;
  Vec3 force;
  ForceMode mode = ForceMode::Force;
  bool everyStep = true;
  bool done = false;
  void fixedUpdate() override {
    // With everyStep off the component stays on the object but pushes a single time, which is what
    // the Impulse and VelocityChange cases need: repeated over 50 steps, they would add up to 50
    // times the expected speed.
    if (!everyStep && done) return;
    rb->addForce(force, mode);
    done = true;
  }
};

}  // namespace

TEST_P(RestingBody, DroppedOnAFloorSettlesAtItsHeightAndStops) {
  const Drop& d = GetParam();
  ground();
  GameObject* o = scene().create("Body");
  o->transform().setPosition({0, 3, 0});
  o->transform().setLocalScale(d.scale);
  if (d.sphere)
    o->addComponent<SphereCollider>();
  else
    o->addComponent<BoxCollider>();
  auto* rb = o->addComponent<Rigidbody>();

  // Free fall covers about 0.44 m in 0.3 s, so every shape is still in the air here. The longest
  // drop, 2.9 m for FlatBox, takes about 0.77 s, which leaves most of the next 3 s for settling.
  engine.runSeconds(0.3);
  EXPECT_LT(o->transform().position().y, 3.0f) << "it falls";
  engine.runSeconds(3);
  EXPECT_NEAR(o->transform().position().y, d.restingY, 0.03f);
  EXPECT_LT(rb->velocity().length(), 0.05f);
  EXPECT_NEAR(o->transform().position().x, 0, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, RestingBody,
                         ::testing::Values(Drop{"UnitBox", {1, 1, 1}, 0.5f, false},
                                           Drop{"UnitSphere", {1, 1, 1}, 0.5f, true},
                                           Drop{"ScaledBox", {2, 2, 2}, 1.0f, false},
                                           Drop{"FlatBox", {3, 0.2f, 3}, 0.1f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ModeCase {
  const char* name;
  ForceMode mode;
  bool everyStep;
  float expectedSpeed;  // after one second, mass 2, vector 10 along X
};
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class ForceModes : public PhysicsFixture, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ForceModes, ChangeVelocityAsTheModeSays) {
  const ModeCase& c = GetParam();
  Rigidbody* rb = dynamicBox("Body", {0, 10, 0}, {1, 1, 1}, 2);
  rb->useGravity = false;
  auto* p = rb->gameObject().addComponent<Pusher>();
  p->rb = rb;
  p->force = {10, 0, 0};
  p->mode = c.mode;
  p->everyStep = c.everyStep;
  engine.runFrames(1);  // start: pushes begin with the next fixed step
  // Steps are counted instead of frames, because the speed gained depends on the number of steps
  // and a 1/60 s frame does not match a 0.02 s step. Fifty steps make exactly one second, and
  // since a frame is shorter than a step the loop does not run past the fiftieth.
  uint64_t steps0 = world().stepCount();
  while (world().stepCount() - steps0 < 50) engine.frame(1.0 / 60.0);
  EXPECT_NEAR(rb->velocity().x, c.expectedSpeed, 0.05f);
  EXPECT_NEAR(rb->velocity().y, 0, 1e-4f);
}

// With mass 2 and a vector of 10, Force gives 10 / 2 * 1 s = 5 and Acceleration 10 * 1 s = 10. The
// two single pushes leave time out: Impulse gives 10 / 2 = 5 and VelocityChange 10 outright.
INSTANTIATE_TEST_SUITE_P(
    Modes, ForceModes,
    ::testing::Values(ModeCase{"ForceOverSteps", ForceMode::Force, true, 5},
                      ModeCase{"AccelerationIgnoresMass", ForceMode::Acceleration, true, 10},
                      ModeCase{"ImpulseOnce", ForceMode::Impulse, false, 5},
                      ModeCase{"VelocityChangeOnce", ForceMode::VelocityChange, false, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsFixture, ForceAppliedDuringUpdateActsInTheNextStepOnly) {
  Rigidbody* rb = dynamicBox("Body", {0, 10, 0});
  rb->useGravity = false;
  engine.runFrames(2);
  rb->addForce({50, 0, 0});
  EXPECT_EQ(rb->velocity().x, 0) << "a continuous force waits for the step";
  // This spans several steps on purpose. A force that was not cleared after its first step would
  // keep adding 1 m/s per step and end near 5 instead of 1.
  engine.runSeconds(0.1);
  EXPECT_NEAR(rb->velocity().x, 50 * 0.02f, 1e-3f) << "one step's worth, then gone";
}

TEST_F(PhysicsFixture, RelativeForceFollowsTheBodysRotation) {
  Rigidbody* rb = dynamicBox("Body", {0, 10, 0});
  rb->useGravity = false;
  rb->transform().setRotation(Quat::euler(0, 90, 0));  // its forward is world +X
  // VelocityChange acts at once, so the velocity is read without running a frame. The local vector
  // (0, 0, 3) must come out as (3, 0, 0) in world space.
  rb->addRelativeForce({0, 0, 3}, ForceMode::VelocityChange);
  EXPECT_NEAR(rb->velocity().x, 3, 1e-4f);
  EXPECT_NEAR(rb->velocity().z, 0, 1e-4f);
}

TEST_F(PhysicsFixture, ForceOffTheCentreTurnsTheBodyAndAtTheCentreDoesNot) {
  Rigidbody* offCentre = dynamicBox("Off", {0, 10, 0});
  Rigidbody* centred = dynamicBox("Centred", {5, 10, 0});
  for (Rigidbody* rb : {offCentre, centred}) rb->useGravity = false;
  engine.runFrames(1);
  // The offset (0.5, 0, 0) crossed with the impulse (0, 0, 1) gives an angular impulse of (0,
  // -0.5, 0), which is why the turn about Y is expected to be negative: -0.5 / (1/6) = -3.
  offCentre->addForceAtPosition({0, 0, 1}, offCentre->worldCenterOfMass() + Vec3{0.5f, 0, 0},
                                ForceMode::Impulse);
  centred->addForceAtPosition({0, 0, 1}, centred->worldCenterOfMass(), ForceMode::Impulse);
  // The linear part does not depend on where the impulse is applied: both bodies gain 1 N·s / 1 kg
  // = 1 m/s.
  EXPECT_NEAR(offCentre->velocity().z, 1, 1e-4f);
  EXPECT_NEAR(centred->velocity().z, 1, 1e-4f);
  // A unit box of 1 kg has inertia 1/6 about Y: 1 N·s at 0.5 m gives 3 rad/s.
  EXPECT_NEAR(offCentre->angularVelocity().y, -3.0f, 0.01f);
  EXPECT_NEAR(centred->angularVelocity().length(), 0, 1e-4f);
}

struct Freeze {
  const char* name;
  uint32_t constraints;
  Vec3 push;         // velocity change
  Vec3 spin;         // angular velocity change
  Vec3 expectMoved;  // 1 where the body should move along / turn about that axis
  // One flag for the whole rotation, not one per axis: it tells whether the total turn should
  // exceed one degree.
  bool turning;
};
void PrintTo(const Freeze& c, std::ostream* os) { *os << c.name; }

class Constraints : public PhysicsFixture, public ::testing::WithParamInterface<Freeze> {};

TEST_P(Constraints, FrozenAxesStayPut) {
  const Freeze& f = GetParam();
  Rigidbody* rb = dynamicBox("Body", {0, 10, 0});
  rb->useGravity = false;
  rb->constraints = f.constraints;
  engine.runFrames(1);
  rb->addForce(f.push, ForceMode::VelocityChange);
  rb->addTorque(f.spin, ForceMode::VelocityChange);
  // At 1 m/s a free axis moves about 0.5 m, and a free spin of 2 rad/s turns about 57 degrees.
  // Both are far above the thresholds of 0.1 m and 1 degree, so small solver errors cannot flip a
  // result.
  engine.runSeconds(0.5);
  Vec3 moved = rb->transform().position() - Vec3{0, 10, 0};
  float turned = Quat::angle(rb->transform().rotation(), Quat::identity());
  // Comparing two booleans checks both directions: a frozen axis that moves fails, and so does a
  // free axis that stays put.
  EXPECT_EQ(std::fabs(moved.x) > 0.1f, f.expectMoved.x > 0) << "x moved " << moved.x;
  EXPECT_EQ(std::fabs(moved.y) > 0.1f, f.expectMoved.y > 0) << "y moved " << moved.y;
  EXPECT_EQ(std::fabs(moved.z) > 0.1f, f.expectMoved.z > 0) << "z moved " << moved.z;
  EXPECT_EQ(turned > 1.0f, f.turning) << "turned " << turned;
}

// An axis can be expected to stay still for two reasons. In PositionX it is pushed but frozen,
// while in Rotation the push is along X only, so Y and Z are merely not pushed. There it is the
// spin on all three axes that the constraint has to stop.
INSTANTIATE_TEST_SUITE_P(
    Axes, Constraints,
    ::testing::Values(
        Freeze{"None", RigidbodyConstraints::None, {1, 1, 1}, {0, 2, 0}, {1, 1, 1}, true},
        Freeze{"PositionX", RigidbodyConstraints::FreezePositionX, {1, 1, 1}, {}, {0, 1, 1}, false},
        Freeze{"PositionYZ",
               RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezePositionZ,
               {1, 1, 1},
               {},
               {1, 0, 0},
               false},
        Freeze{"Rotation", RigidbodyConstraints::FreezeRotation, {1, 0, 0}, {2, 2, 2}, {1, 0, 0}, false},
        Freeze{"All", RigidbodyConstraints::FreezeAll, {1, 1, 1}, {2, 2, 2}, {0, 0, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsFixture, CentreOfMassComesFromTheCollidersUnlessSet) {
  Rigidbody* rb = dynamicBox("Body", {0, 10, 0});
  rb->useGravity = false;
  // The position is in world space even though the box gets a parent, so this part sits 2 m along
  // X from the body's origin. The centre of mass is read right after, with no frame in between, so
  // it must already take the new collider into account.
  box("Part", {2, 10, 0}, {1, 1, 1}, &rb->gameObject());
  EXPECT_NEAR(rb->centerOfMass().x, 1, 1e-4f) << "two equal boxes: halfway";

  // From here until the reset the value is fixed by hand. The box added next would otherwise shift
  // it, and the frames give any delayed recomputation the chance to do so.
  rb->setCenterOfMass({0, -1, 0});
  box("Another", {0, 12, 0}, {1, 1, 1}, &rb->gameObject());
  engine.runFrames(3);
  EXPECT_TRUE(nearlyEqual(rb->centerOfMass(), {0, -1, 0})) << "kept when colliders change";

  // After the reset all three equal boxes count, at local (0, 0), (2, 0) and (0, 2) in X and Y, so
  // each coordinate averages to (0 + 2 + 0) / 3 = 2/3.
  rb->resetCenterOfMass();
  EXPECT_NEAR(rb->centerOfMass().x, 2.0f / 3.0f, 1e-4f);
  EXPECT_NEAR(rb->centerOfMass().y, 2.0f / 3.0f, 1e-4f);
}

TEST_F(PhysicsFixture, InertiaTensorSetIsKeptAndUsed) {
  Rigidbody* rb = dynamicBox("Body", {0, 10, 0});
  rb->useGravity = false;
  rb->setInertiaTensor({1, 2, 4});
  // The extra collider changes the mass distribution, so a tensor that was still derived from the
  // colliders would no longer be (1, 2, 4) after the frames below.
  box("Part", {3, 10, 0}, {1, 1, 1}, &rb->gameObject());
  engine.runFrames(2);
  EXPECT_TRUE(nearlyEqual(rb->inertiaTensor(), {1, 2, 4}));
  rb->addTorque({0, 4, 0}, ForceMode::Impulse);
  EXPECT_NEAR(rb->angularVelocity().y, 2, 1e-3f) << "4 N·m·s over inertia 2";

  // With 1 kg shared equally by boxes 1.5 m either side of the centre, the inertia about Y is 1/6
  // + 1.5² = about 2.42, just over the 2 that was set by hand.
  rb->resetInertiaTensor();
  EXPECT_GT(rb->inertiaTensor().y, 2.0f) << "two boxes 3 m apart turn harder than 2";
}

TEST_F(PhysicsFixture, ATurnedBodyRebuiltForANewCentreOfMassTurnsAboutItsOwnAxes) {
  Rigidbody* rb = dynamicBox("Body", {0, 10, 0});
  rb->useGravity = false;
  rb->angularDrag = 0;
  rb->gameObject().transform().setEulerAngles({0, 90, 0});
  // Three different values make a mix-up of axes visible. After the 90 degree turn the body's
  // right axis lies along world Z, so a rebuild that forgot the rotation would use 8 instead of 1
  // and give 0.02 / 8 = 0.0025 rad/s instead of 0.02.
  rb->setInertiaTensor({1, 2, 8});
  // Frames of 0.02 s are as long as the fixed step, so a frame stands for one step, and the torque
  // below acts for exactly one.
  engine.runFrames(2, 0.02);
  const eng::Vec3 right = rb->gameObject().transform().right();
  // Moving the centre of mass rebuilds the body in the step that follows; a torque
  // about the body's own right axis must meet the inertia about that axis (1), not
  // the one about the world axis it happens to lie along.
  rb->setCenterOfMass({0, 0, 0.001f});
  rb->addTorque(right * 1.0f);
  engine.runFrames(1, 0.02);
  EXPECT_NEAR(dot(rb->angularVelocity(), right), 0.02f, 2e-3f);
}

TEST_F(PhysicsFixture, AHugeTorqueSpinsABodyNoFasterThanItsTopAngularSpeedEvenInItsFirstStep) {
  Rigidbody* rb = dynamicBox("Body", {0, 10, 0});
  rb->useGravity = false;
  rb->angularDrag = 0;
  // In radians per second. Without the cap, the torque below would give a body with inertia 1/6
  // about 1.2 million rad/s in a single step.
  rb->maxAngularVelocity = 7;
  engine.runFrames(2, 0.02);
  const eng::Quat before = rb->gameObject().transform().rotation();
  rb->addTorque({1e7f, 0, 0});
  engine.runFrames(1, 0.02);
  const float turned = eng::Quat::angle(before, rb->gameObject().transform().rotation());
  // The limit is 7 * 0.02 = 0.14 rad, about 8.02 degrees, plus 1% slack. The angle is checked as
  // well as the speed because a cap applied only after the rotation was advanced would leave the
  // right speed but a far too large turn.
  EXPECT_LE(turned, 7 * 0.02f * eng::kRad2Deg * 1.01f) << "turned " << turned << " degrees in one step";
  EXPECT_NEAR(rb->angularVelocity().length(), 7, 1e-3f);
}

TEST_F(PhysicsFixture, CollidersOnChildrenFormOneBody) {
  ground();
  Rigidbody* rb = dynamicBox("Bar", {0, 3, 0}, {1, 0.2f, 0.2f});
  GameObject* left = scene().create("Left", &rb->gameObject());
  left->transform().setLocalPosition({-1, 0, 0});
  left->addComponent<SphereCollider>()->radius = 0.5f;
  GameObject* right = scene().create("Right", &rb->gameObject());
  right->transform().setLocalPosition({1, 0, 0});
  right->addComponent<SphereCollider>()->radius = 0.5f;
  engine.runSeconds(3);
  // The bar is only 0.2 high and would lie at 0.1 by itself. A height of 0.5 equals the spheres'
  // radius, so the children's colliders are what carries the body.
  EXPECT_NEAR(rb->transform().position().y, 0.5f, 0.03f) << "rests on both spheres";
  EXPECT_NEAR(left->transform().position().y, right->transform().position().y, 0.02f);
  EXPECT_NEAR(left->transform().position().x, -1, 0.05f);
}

TEST_F(PhysicsFixture, KinematicBodyIgnoresGravityAndPushesOthersWhenMoved) {
  Rigidbody* pusher = dynamicBox("Pusher", {-3, 0.5f, 0}, {1, 1, 1});
  pusher->isKinematic = true;
  ground();
  Rigidbody* crate = dynamicBox("Crate", {0, 0.5f, 0});
  engine.runSeconds(0.5);
  EXPECT_NEAR(pusher->transform().position().y, 0.5f, 1e-4f);

  struct Driver : Component {
    // Has no initial value, so it must be assigned before the first fixed step, as the line that
    // adds the component does.
    Rigidbody* rb;
    // The target is taken from the current position each step: 0.04 m per 0.02 s step makes 2 m/s.
    void fixedUpdate() override { rb->movePosition(rb->transform().position() + Vec3{0.04f, 0, 0}); }
  };
  pusher->gameObject().addComponent<Driver>()->rb = pusher;
  engine.runSeconds(2);  // 2 m/s for 2 s
  // From -3 at 2 m/s for 2 s ends at x = 1. The pusher's front is then at 1.5, so the crate, half
  // a metre deep on that side, must have its centre near 2 or beyond; the bound of 1.5 leaves
  // slack.
  EXPECT_NEAR(pusher->transform().position().x, 1, 0.05f);
  EXPECT_GT(crate->transform().position().x, 1.5f) << "shoved ahead";
}

TEST_F(PhysicsFixture, KinematicMoveRotationTurnsItAtTheNextStep) {
  Rigidbody* door = dynamicBox("Door", {0, 1, 0}, {1, 2, 0.1f});
  door->isKinematic = true;
  engine.runFrames(2);
  // Only sets a target for the next step. The transform read straight after still has the old
  // rotation.
  door->moveRotation(Quat::euler(0, 90, 0));
  EXPECT_NEAR(Quat::angle(door->transform().rotation(), Quat::identity()), 0, 1e-3f) << "not before the step";
  engine.runSeconds(0.1);
  EXPECT_NEAR(Quat::angle(door->transform().rotation(), Quat::euler(0, 90, 0)), 0, 0.1f);
  auto hit = world().raycast({-3, 1, 0}, {1, 0, 0});
  ASSERT_TRUE(hit);
  // The turned door reaches 0.05 m towards the ray, so the hit is at 3 - 0.05 = 2.95. Had the
  // collider kept its old pose, its half width of 0.5 would be hit at 2.5, so this checks the
  // physics shape and not just the transform.
  EXPECT_NEAR(hit->distance, 2.95f, 0.01f) << "the thin door now faces the ray";
}

TEST_F(PhysicsFixture, LayersSwitchedOffInTheMatrixPassThroughEachOther) {
  ground();
  Rigidbody* ghost = dynamicBox("Ghost", {0, 2, 0});
  ghost->gameObject().setLayer(3);
  Rigidbody* solid = dynamicBox("Solid", {3, 2, 0});
  world().setLayerCollision(0, 3, false);
  // Asked with the layers in the opposite order to the call above, since a pair has no direction.
  EXPECT_FALSE(world().layersCollide(3, 0));
  engine.runSeconds(2);
  // Two seconds of free fall are nearly 20 m, so a ghost that misses the floor is far below -5.
  // The solid body shows that the floor still stops the layers left switched on.
  EXPECT_LT(ghost->transform().position().y, -5);
  EXPECT_NEAR(solid->transform().position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsFixture, CodeMovingADynamicBodyTeleportsItAndKeepsItsVelocity) {
  Rigidbody* rb = dynamicBox("Body", {0, 10, 0});
  rb->useGravity = false;
  rb->setVelocity({1, 0, 0});
  engine.runSeconds(0.5);
  rb->transform().setPosition({20, 5, 0});
  engine.runSeconds(0.5);
  // The teleport must not count as motion: the body goes on at its old 1 m/s from the new place,
  // 20 + 1 * 0.5 = 20.5. A velocity derived from the jump would carry it much further.
  EXPECT_NEAR(rb->transform().position().x, 20.5f, 0.05f);
  EXPECT_NEAR(rb->transform().position().y, 5, 1e-3f);
  EXPECT_NEAR(rb->velocity().x, 1, 1e-3f);
}

TEST_F(PhysicsFixture, GravityCanBeSwitchedOffPerBodyAndChangedPerWorld) {
  Rigidbody* floating = dynamicBox("Floating", {0, 10, 0});
  floating->useGravity = false;
  Rigidbody* falling = dynamicBox("Falling", {5, 10, 0});
  engine.runSeconds(1);
  EXPECT_NEAR(floating->transform().position().y, 10, 1e-4f);
  EXPECT_NEAR(falling->velocity().y, -9.81f, 0.1f);

  world().setGravity({0, 0, 0});
  // Taken after gravity changes but before any step, so the comparison shows that falling goes on
  // at constant speed: zero gravity stops the acceleration, not the body.
  Vec3 v = falling->velocity();
  engine.runSeconds(0.5);
  EXPECT_NEAR(falling->velocity().y, v.y, 1e-3f);
}

TEST_F(PhysicsFixture, DragSlowsABodyEachStep) {
  Rigidbody* rb = dynamicBox("Body", {0, 10, 0});
  rb->useGravity = false;
  rb->drag = 1;
  rb->setVelocity({10, 0, 0});
  engine.runFrames(1);
  // Counting starts after the first frame. Fifty steps bring 10 m/s down to about 3.71; a step
  // already taken in that frame would make it about 3.64, which the tolerance of 0.2 allows for.
  uint64_t steps0 = world().stepCount();
  while (world().stepCount() - steps0 < 50) engine.frame(1.0 / 60.0);
  // v *= 1 / (1 + drag * dt) per step.
  EXPECT_NEAR(rb->velocity().x, 10 * std::pow(1 / 1.02f, 50), 0.2f);
}

TEST_F(PhysicsFixture, RestingBodyFallsAsleepAndWakesWhenPushed) {
  ground();
  Rigidbody* rb = dynamicBox("Body", {0, 0.5f, 0});
  engine.runSeconds(4);
  EXPECT_TRUE(rb->isSleeping());
  rb->addForce({0, 0, 5}, ForceMode::VelocityChange);
  // No frame has run since the push, so addForce itself has to wake the body instead of leaving
  // that to the next step.
  EXPECT_FALSE(rb->isSleeping());
  engine.runSeconds(0.2);
  EXPECT_GT(rb->transform().position().z, 0.3f);
}

TEST_F(PhysicsFixture, StaticFloorMovedByCodeCarriesItsCollisionAlong) {
  GameObject* floor = ground();
  Rigidbody* rb = dynamicBox("Body", {0, 0.5f, 0});
  engine.runSeconds(4);  // asleep on the floor
  // A body left asleep would hover near 0.5 and fail the first check below. One that woke but
  // missed the moved floor would be near -19 after 2 s and fail the second.
  floor->transform().setPosition({0, -5.5f, 0});
  engine.runSeconds(2);
  EXPECT_LT(rb->transform().position().y, -3.0f) << "woken, it follows the floor down";
  EXPECT_GT(rb->transform().position().y, -5.1f) << "and lands on it";
}

TEST_F(PhysicsFixture, NonPositiveMassIsReportedOnceNamingTheObject) {
  Rigidbody* rb = dynamicBox("Broken", {0, 5, 0});
  // A plain field, so nothing can be reported at the assignment; the value is noticed once the
  // world runs. Half a second covers about 25 steps, yet the message may appear only once.
  rb->mass = 0;
  engine.runSeconds(0.5);
  EXPECT_EQ(engine.log().count("Rigidbody on 'Broken': mass must be above 0"), 1u);
  EXPECT_LT(rb->transform().position().y, 5.0f) << "still simulated";
}

TEST_F(PhysicsFixture, RigidbodySwitchedOffLeavesItsCollidersStatic) {
  ground();
  Rigidbody* rb = dynamicBox("Body", {0, 3, 0});
  engine.runSeconds(0.2);
  rb->setEnabled(false);
  // Read after switching off, so the exact comparison below holds only if no further step moves
  // the body.
  float y = rb->transform().position().y;
  engine.runSeconds(0.5);
  EXPECT_EQ(rb->transform().position().y, y);
  auto hit = world().raycast({0, 10, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject, &rb->gameObject()) << "its collider still blocks, in place";
  // With its rigidbody off, the collider counts as static, so the hit names the object but no
  // body.
  EXPECT_EQ(hit->rigidbody, nullptr);
}

struct BounceCase3D {
  const char* name;
  float bounciness;
  float minRise, maxRise;  // highest point after the first landing, above resting height
};
void PrintTo(const BounceCase3D& c, std::ostream* os) { *os << c.name; }

class Bounciness : public PhysicsFixture, public ::testing::WithParamInterface<BounceCase3D> {};

TEST_P(Bounciness, ABallBouncesOnAPlainFloorByTheAverageOfTheMaterials) {
  ground();
  GameObject* o = scene().create("Ball");
  o->transform().setPosition({0, 3, 0});
  o->addComponent<SphereCollider>()->material.bounciness = GetParam().bounciness;
  auto* rb = o->addComponent<Rigidbody>();
  bool fell = false, landed = false;
  float best = 0;
  // At most 3 s. The dead ball never falls again after landing and uses all of them; the lively
  // one leaves through the break.
  for (int f = 0; f < 180; ++f) {
    engine.frame(1.0 / 60);
    float vy = rb->velocity().y;
    // Landing may only be looked for after a real fall. The ball starts with a speed near 0, which
    // the next test would otherwise take for a landing, and the drop height would be recorded as
    // the bounce.
    if (vy < -1) fell = true;
    if (fell && vy > -0.5f) landed = true;
    if (landed) best = std::max(best, o->transform().position().y - 0.5f);
    // Falling again means the first bounce has passed its top, so the highest point is already
    // recorded.
    if (landed && vy < -1) break;
  }
  // Dropped 2.5 m onto a floor of bounciness 0: the pair bounces at half the ball's.
  EXPECT_GE(best, GetParam().minRise);
  EXPECT_LE(best, GetParam().maxRise);
}

INSTANTIATE_TEST_SUITE_P(Materials, Bounciness,
                         ::testing::Values(BounceCase3D{"Lively", 0.8f, 0.25f, 0.6f},  // 2.5 * 0.4^2 = 0.4
                                           BounceCase3D{"Dead", 0.0f, 0.0f, 0.05f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsFixture, BodySurvivingASceneLoadKeepsMovingInTheNewScene) {
  Rigidbody* rb = dynamicBox("Keeper", {0, 20, 0});
  rb->gameObject().setSurvivesLoads(true);
  engine.scenes().registerScene("Next", [](Scene& s) {
    GameObject* g = s.create("Floor");
    g->transform().setPosition({0, -0.5f, 0});
    g->addComponent<BoxCollider>()->size = {50, 1, 50};
  });
  engine.runSeconds(0.5);
  float y = rb->transform().position().y;
  engine.scenes().loadNow("Next");
  // The whole fall from 20 to 0.5 takes about 2 s, of which 0.5 s passed before the load, so the
  // rest of this time is for settling.
  engine.runSeconds(4);
  EXPECT_LT(rb->transform().position().y, y - 1) << "still falling after the load";
  EXPECT_NEAR(rb->transform().position().y, 0.5f, 0.05f) << "onto the new scene's floor";
  // The physics world is a system of a scene, so the ray is cast in the one of the scene now
  // loaded. Hitting the keeper there shows that its collider came along, not only its motion.
  auto hit = engine.scene().system<PhysicsWorld>().raycast({0, 10, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject, &rb->gameObject());
}

namespace {

// How a falling body comes to be dynamic after the world has already stepped.
struct LateBody {
  const char* name;
  // Must leave rb pointing to a dynamic, enabled body above the floor. It may run frames of its
  // own, and it is a plain function pointer, so the lambdas below cannot capture anything.
  void (*arrive)(PhysicsFixture& f, Rigidbody*& rb);
};
void PrintTo(const LateBody& c, std::ostream* os) { *os << c.name; }

class LateDynamicBody : public PhysicsFixture, public ::testing::WithParamInterface<LateBody> {};

}  // namespace

// The step refreshes the bounds of the dynamic bodies it knows; one made, switched
// dynamic or switched back on after earlier steps must be among them, or it falls
// through the floor it never gets paired with.
TEST_P(LateDynamicBody, LandsOnTheFloor) {
  ground();
  // Gives the world a dynamic body to know before the late one arrives; it stands 5 m aside so
  // that the two never touch.
  dynamicBox("Early", {5, 0.5f, 0});
  engine.runSeconds(0.2);
  Rigidbody* rb = nullptr;
  GetParam().arrive(*this, rb);
  engine.runSeconds(3);
  EXPECT_NEAR(rb->transform().position().y, 0.5f, 0.03f);
}

INSTANTIATE_TEST_SUITE_P(Arrivals, LateDynamicBody,
                         ::testing::Values(LateBody{"MadeLater",
                                                    [](PhysicsFixture& f, Rigidbody*& rb) {
                                                      rb = f.dynamicBox("Late", {0, 3, 0});
                                                    }},
                                           LateBody{"KinematicTurnedDynamic",
                                                    [](PhysicsFixture& f, Rigidbody*& rb) {
                                                      rb = f.dynamicBox("Late", {0, 3, 0});
                                                      rb->isKinematic = true;
                                                      // The body hangs at y = 3 through these steps as a
                                                      // kinematic one, so the switch back happens in a
                                                      // world that has already handled it as not dynamic.
                                                      f.engine.runSeconds(0.2);
                                                      rb->isKinematic = false;
                                                    }},
                                           LateBody{"SwitchedOffAndOn",
                                                    [](PhysicsFixture& f, Rigidbody*& rb) {
                                                      rb = f.dynamicBox("Late", {0, 3, 0});
                                                      // Some steps as a dynamic body first, then some
                                                      // switched off, so that the body has to be dropped
                                                      // and taken up again and not just added.
                                                      f.engine.runSeconds(0.1);
                                                      rb->setEnabled(false);
                                                      f.engine.runSeconds(0.1);
                                                      rb->setEnabled(true);
                                                    }}),
                         [](const auto& info) { return std::string(info.param.name); });
