// [physics] The character controller: walls stop it at any speed, it slides along
// them, lands and stands grounded, climbs steps and gentle slopes only.
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/CharacterController.h"

using namespace eng;
using physics_test::PhysicsFixture;

namespace {

// Moves the controller every frame at `speed` with gravity, as a character motor does.
struct Walker : Component {
  CharacterController* cc = nullptr;
  Vec3 speed;
  // Carried from frame to frame while airborne, so gravity builds it up: each frame adds another
  // 9.81 * dt downward.
  float fall = 0;
  // Flags of all moves so far, ORed together, so a wall touched in one frame still shows at the
  // end of a long run, when the last move may report something else.
  uint32_t seenFlags = 0;
  void update() override {
    float dt = time().deltaTime();
    // While grounded the fall speed is held at -1 rather than 0: the move keeps pressing the feet
    // onto the floor (about 1.7 cm per frame at 60 fps), and the speed gathered in the last fall
    // is dropped instead of growing while standing.
    fall = cc->isGrounded() ? -1.0f : fall - 9.81f * dt;
    // move takes a displacement, so the whole velocity is scaled by dt here. The y of `speed` is
    // not used; the vertical part comes from `fall`.
    seenFlags |= cc->move(Vec3{speed.x, fall, speed.z} * dt);
  }
};

// SetUp lays just the floor. `cc` and `walker` stay null until a test calls spawn, so pos() and
// any change to the walker's speed must come after it.
struct Character : PhysicsFixture {
  CharacterController* cc = nullptr;
  Walker* walker = nullptr;

  void SetUp() override { ground(); }
  // A standard 2 m tall, 0.5 m radius capsule whose feet are `feetY` up.
  void spawn(Vec3 at, float feetY = 0.1f) {
    GameObject* o = scene().create("Pupil");
    // The transform sits at the capsule's centre, 1 m above the feet: the default feetY of 0.1
    // puts it at y = 1.1, a short drop above the floor. The y of `at` is ignored.
    o->transform().setPosition({at.x, feetY + 1, at.z});
    cc = o->addComponent<CharacterController>();
    walker = o->addComponent<Walker>();
    // Must be set before the next frame, because Walker::update uses it without a check.
    walker->cc = cc;
  }
  Vec3 pos() const { return cc->transform().position(); }
};

struct WallCase {
  const char* name;
  float speed;      // m/s toward the wall
  float thickness;  // of the wall
  double frameDt;   // real frame time
};
void PrintTo(const WallCase& c, std::ostream* os) { *os << c.name; }

class WallStops : public Character, public ::testing::WithParamInterface<WallCase> {};

struct StepCase {
  const char* name;
  float height;
  bool climbs;
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class Steps : public Character, public ::testing::WithParamInterface<StepCase> {};

struct SlopeCase {
  const char* name;
  float degrees;
  bool climbs;
};
void PrintTo(const SlopeCase& c, std::ostream* os) { *os << c.name; }

class Slopes : public Character, public ::testing::WithParamInterface<SlopeCase> {};

}  // namespace

TEST_F(Character, FallsLandsAndStandsGrounded) {
  // The feet start 4 m up, a fall of about 0.9 s, so two frames later it is surely airborne and
  // after two seconds it has long landed.
  spawn({0, 0, 0}, 4);
  engine.runFrames(2);
  EXPECT_FALSE(cc->isGrounded());
  engine.runSeconds(2);
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_NE(cc->collisionFlags() & CollisionFlags::Below, 0u);
  EXPECT_NEAR(pos().y, 1.0f + cc->skinWidth, 0.03f) << "feet a skin above the floor";
  engine.runSeconds(1);
  EXPECT_TRUE(cc->isGrounded()) << "stays grounded while standing";
  EXPECT_NEAR(pos().y, 1.0f + cc->skinWidth, 0.03f);
}

TEST_P(WallStops, NeverPassesThroughAWall) {
  const WallCase& c = GetParam();
  box("Wall", {0, 1, 5}, {10, 4, c.thickness});
  spawn({0, 0, 0});
  walker->speed = {0, 0, c.speed};
  engine.runSeconds(2, c.frameDt);
  // The wall's near face. For the 1 m wall that is 5 - 0.5 = 4.5, so a capsule of radius 0.5 must
  // keep its centre below z = 4.0.
  float face = 5 - c.thickness / 2;
  EXPECT_LT(pos().z, face - cc->radius + 1e-3f);
  // Without this lower bound the test would also pass for a character that never walked, or one
  // that stopped far too early.
  EXPECT_GT(pos().z, face - cc->radius - cc->skinWidth - 0.05f) << "it got right up to the wall";
  EXPECT_NE(walker->seenFlags & CollisionFlags::Sides, 0u);
}

// What matters is speed times frame time against thickness. 20 m/s at 10 fps is 2 m in a frame,
// twenty times the 0.1 m wall; 60 m/s at 60 fps is 1 m against 0.05 m. Checking just the end
// position of such a move would miss the wall.
INSTANTIATE_TEST_SUITE_P(Speeds, WallStops,
                         ::testing::Values(WallCase{"WalkIntoThickWall", 5, 1, 1.0 / 60},
                                           WallCase{"Run20IntoThinWall", 20, 0.1f, 1.0 / 60},
                                           WallCase{"Run20ThinWallAt30Fps", 20, 0.1f, 1.0 / 30},
                                           WallCase{"Run20ThinWallAt10Fps", 20, 0.1f, 1.0 / 10},
                                           WallCase{"Run60ThinWall", 60, 0.05f, 1.0 / 60}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Character, SlidesAlongAWallItMeetsAtAnAngle) {
  box("Wall", {0, 1, 3}, {40, 4, 1});
  spawn({0, 0, 0});
  // Normalised, so the speed is 5 m/s in total and about 3.54 m/s along each axis.
  walker->speed = Vec3{1, 0, 1}.normalized() * 5;
  engine.runSeconds(2);
  EXPECT_LT(pos().z, 2.5f - cc->radius + 1e-3f);
  // Unhindered, two seconds give x = 7.07, so 6 leaves little room for speed lost to rubbing on
  // the wall. The wall reaches to x = 20, far past the end of the walk.
  EXPECT_GT(pos().x, 6) << "keeps moving along the wall";
  EXPECT_TRUE(cc->isGrounded());
}

TEST_F(Character, StopsInACornerWithoutJitter) {
  // The near faces lie at z = 2.5 and x = 2.5 and the walls overlap where they meet, so there is
  // no gap to slip through.
  box("WallZ", {0, 1, 3}, {10, 4, 1});
  box("WallX", {3, 1, 0}, {1, 4, 10});
  spawn({0, 0, 0});
  walker->speed = Vec3{1, 0, 1}.normalized() * 5;
  engine.runSeconds(2);
  Vec3 p = pos();
  // The walker goes on pushing into the corner during this half second, so the comparison shows it
  // at rest under pressure, not merely left alone.
  engine.runSeconds(0.5);
  EXPECT_LT(distance(pos(), p), 0.01f);
  EXPECT_LT(p.x, 2.5f - cc->radius + 1e-3f);
  EXPECT_LT(p.z, 2.5f - cc->radius + 1e-3f);
}

TEST_P(Steps, ClimbsOnlyStepsUpToTheStepOffset) {
  const StepCase& c = GetParam();
  // Centred at half its height, so it stands on the floor with its top at c.height. It covers z =
  // 2 to 6.
  box("Step", {0, c.height / 2, 4}, {10, c.height, 4});
  spawn({0, 0, 0});
  // Lets the character land before it walks, so it meets the step from the ground and not while
  // still falling from spawn.
  engine.runSeconds(0.5);
  walker->speed = {0, 0, 3};
  // Two seconds at 3 m/s are at most 6 m, which is where the step ends. A longer run would walk
  // off the far edge and spoil the height check.
  engine.runSeconds(2);
  if (c.climbs) {
    EXPECT_GT(pos().z, 3) << "walked onto the step";
    EXPECT_NEAR(pos().y, 1 + c.height + cc->skinWidth, 0.05f);
  } else {
    // Held at the step's front face, z = 2, so the centre stays below 1.5. The height bound
    // catches a partial climb: on top of the 0.5 m step the centre would be above 1.5.
    EXPECT_LT(pos().z, 2 - cc->radius + 1e-3f);
    EXPECT_LT(pos().y, 1.2f);
  }
  EXPECT_TRUE(cc->isGrounded());
}

// spawn leaves the step offset at the controller's default, so these heights are chosen around
// that default and must be revisited if it changes.
INSTANTIATE_TEST_SUITE_P(Heights, Steps,
                         ::testing::Values(StepCase{"Low", 0.2f, true}, StepCase{"AtTheOffset", 0.28f, true},
                                           StepCase{"TooHigh", 0.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(Slopes, WalksUpGentleSlopesOnly) {
  const SlopeCase& c = GetParam();
  // A long ramp rising along +Z from z = 2.
  float len = 20;
  GameObject* ramp = box("Ramp", {0, 0, 0}, {10, 0.5f, len});
  float a = c.degrees * kDeg2Rad;
  ramp->transform().setRotation(Quat::euler(-c.degrees, 0, 0));
  // Places the tilted box so that the lower edge of its top face lies exactly at y = 0, z = 2,
  // flush with the floor; otherwise the foot of the ramp would itself be a step. 0.25 is half the
  // box's thickness. At 20 degrees the centre comes to about y = 3.18, z = 11.48.
  ramp->transform().setPosition(
      {0, std::sin(a) * len / 2 - 0.25f * std::cos(a), 2 + std::cos(a) * len / 2 + 0.25f * std::sin(a)});
  spawn({0, 0, 0});
  walker->speed = {0, 0, 3};
  // At most 9 m of walking, of which 2 m lead to the ramp, so even the 40 degree ramp, about 15 m
  // long on the ground, does not run out.
  engine.runSeconds(3);
  if (c.climbs) {
    // The centre stands near y = 1 on the floor, so this asks for about 1 m of climb.
    EXPECT_GT(pos().y, 2.0f) << "well up the ramp";
    EXPECT_TRUE(cc->isGrounded());
  } else {
    EXPECT_LT(pos().y, 1.5f) << "kept at the foot";
    EXPECT_LT(pos().z, 2.5f);
  }
}

// The slope limit is the controller's default too; the cases pin it between 40 and 60 degrees.
INSTANTIATE_TEST_SUITE_P(Angles, Slopes,
                         ::testing::Values(SlopeCase{"Gentle20", 20, true}, SlopeCase{"Walkable40", 40, true},
                                           SlopeCase{"Steep60", 60, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Character, JumpingIntoACeilingReportsAboveAndStops) {
  box("Ceiling", {0, 3.5f, 0}, {10, 1, 10});
  spawn({0, 0, 0});
  engine.runSeconds(0.3);
  // The ceiling's underside is at y = 3 and the standing head just above 2, so a 2 m move is cut
  // about halfway. The flags are taken from this call's own return value, apart from the walker's
  // moves.
  uint32_t flags = cc->move({0, 2, 0});
  EXPECT_NE(flags & CollisionFlags::Above, 0u);
  EXPECT_LT(pos().y + 1, 3.0f + 1e-3f) << "head below the ceiling";
}

TEST_F(Character, ReportsItsActualVelocity) {
  spawn({0, 0, 0});
  engine.runSeconds(0.5);
  walker->speed = {0, 0, 5};
  // Half a second of steady walking after the landing, so the velocity read is that of a plain
  // walk. The y part is left out because the walker keeps pressing down.
  engine.runSeconds(0.5);
  EXPECT_NEAR(cc->velocity().z, 5, 0.05f);
  EXPECT_NEAR(cc->velocity().x, 0, 0.05f);
}

TEST_F(Character, SimpleMoveFallsByItselfAndWalks) {
  // Built by hand instead of through spawn: a Walker would add its own gravity and hide whether
  // simpleMove falls by itself.
  GameObject* o = scene().create("Pupil");
  o->transform().setPosition({0, 3, 0});
  auto* c = o->addComponent<CharacterController>();
  struct Simple : Component {
    CharacterController* cc;
    // simpleMove takes a speed, not a displacement, so there is no dt here: 2 m/s over 2 s gives
    // the x = 4 checked below.
    void update() override { cc->simpleMove({2, 5, 0}); }
  };
  o->addComponent<Simple>()->cc = c;
  engine.runSeconds(2);
  EXPECT_TRUE(c->isGrounded());
  EXPECT_NEAR(o->transform().position().y, 1 + c->skinWidth, 0.05f) << "the upward part is ignored";
  EXPECT_NEAR(o->transform().position().x, 4, 0.2f);
}

TEST_F(Character, BodiesLandOnItAndTriggersNoticeIt) {
  spawn({0, 0, 0});
  Rigidbody* crate = dynamicBox("Crate", {0, 4, 0}, {0.6f, 0.6f, 0.6f});
  // Only up and down, so it stays balanced on the round head.
  crate->constraints = RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionX |
                       RigidbodyConstraints::FreezePositionZ;
  // Covers z = 3 to 5, so the later walk of 4 m ends inside it: one enter, and a position past its
  // near face.
  GameObject* goal = box("Goal", {0, 1, 4}, {2, 2, 2});
  goal->getComponent<BoxCollider>()->isTrigger = true;
  logEvents(goal);
  engine.runSeconds(2);
  // The head is at 2 + skin and the crate's centre half its 0.6 m size above that.
  EXPECT_NEAR(crate->transform().position().y, 2.0f + cc->skinWidth + 0.3f, 0.1f) << "resting on its head";
  walker->speed = {0, 0, 4};
  engine.runSeconds(1);
  EXPECT_EQ(count("Goal.enter:Pupil"), 1);
  EXPECT_GT(pos().z, 3.5f) << "triggers do not block it";
}

TEST_F(Character, CodeMovesTeleportItAndSwitchedOffItDoesNotMove) {
  spawn({0, 0, 0});
  engine.runSeconds(0.5);
  // Written to the transform behind the controller's back. A controller that kept a position of
  // its own would walk on from x = 0.
  cc->transform().setPosition({10, 1.1f, 0});
  walker->speed = {0, 0, 2};
  engine.runSeconds(0.5);
  EXPECT_NEAR(pos().x, 10, 1e-3f);
  EXPECT_GT(pos().z, 0.8f);
  cc->setEnabled(false);
  Vec3 p = pos();
  EXPECT_EQ(cc->move({0, 0, 5}), CollisionFlags::None);
  // Compared exactly: a disabled controller must not move even slightly.
  EXPECT_EQ(pos(), p);
}

TEST_F(Character, PushedOutWhenSomethingIsPlacedInsideIt) {
  spawn({0, 0, 0});
  engine.runSeconds(0.3);
  // The crate's left face is at x = 0.1 while the capsule reaches x = 0.5, an overlap of 0.4 m. To
  // be clear of it the centre must go to about x = -0.4.
  box("Crate", {0.6f, 1, 0}, {1, 1, 1});  // overlaps the capsule's side
  walker->speed = {};
  engine.runSeconds(0.2);
  EXPECT_LT(pos().x, 0.1f - cc->radius + 0.02f) << "moved clear of the crate's face";
}

// A pupil standing still is not moved again while nothing around it changes; every
// change that would move it still does.
struct RestCase {
  const char* name;
  // A plain function pointer, so the lambdas below cannot capture; they get all they need through
  // the two arguments.
  void (*change)(Scene& scene, GameObject& pupil);
  float minY, maxY;  // where the pupil's centre ends after the change
};
void PrintTo(const RestCase& c, std::ostream* os) { *os << c.name; }

class StandingStill : public Character, public ::testing::WithParamInterface<RestCase> {};

TEST_P(StandingStill, ChangesAroundAStandingPupilStillMoveIt) {
  const RestCase& c = GetParam();
  spawn({0, 0, 0});
  engine.runSeconds(1);
  ASSERT_TRUE(cc->isGrounded());
  const float standing = pos().y;
  engine.runSeconds(0.5);
  // The walker still calls move with its downward press every frame, so exact equality also rules
  // out slow creeping or sinking.
  EXPECT_EQ(pos().y, standing) << "standing still stays put exactly";
  c.change(scene(), cc->gameObject());
  engine.runSeconds(1);
  EXPECT_GE(pos().y, c.minY);
  EXPECT_LE(pos().y, c.maxY);
}

// The bounds follow from the new support. With the floor gone, a second of falling takes the
// centre well below 0. With the floor's centre at -3 its top is at -2.5, so the pupil rests near
// -1.5. On the new step, whose top is at 0.2, it rests near 1.2.
INSTANTIATE_TEST_SUITE_P(
    Changes, StandingStill,
    ::testing::Values(RestCase{"NothingChanges", [](Scene&, GameObject&) {}, 1.0f, 1.2f},
                      RestCase{"FloorSwitchedOff",
                               [](Scene& s, GameObject&) { s.find("Ground")->setActive(false); }, -100, 0},
                      RestCase{"FloorDropsAway",
                               [](Scene& s, GameObject&) {
                                 s.find("Ground")->transform().setPosition({0, -3, 0});
                               },
                               -1.6f, -1.3f},
                      RestCase{"StepRisesUnderneath",
                               [](Scene& s, GameObject&) {
                                 s.create("Step")->transform().setPosition({0, 0.1f, 0});
                                 s.find("Step")->addComponent<BoxCollider>()->size = {4, 0.2f, 4};
                               },
                               1.15f, 1.4f},
                      RestCase{"PupilPutElsewhere",
                               [](Scene&, GameObject& p) {
                                 p.transform().setPosition({3, 4, 0});
                               },
                               1.0f, 1.2f},
                      RestCase{"FloorStopsBlockingThePupilsLayer",
                               [](Scene& s, GameObject& p) {
                                 // The pupil leaves the floor's layer first, so switching off the
                                 // pair 3 and 0 affects the pupil alone.
                                 p.setLayer(3);
                                 s.system<PhysicsWorld>().setLayerCollision(3, 0, false);
                               },
                               -100, 0}),
    [](const auto& info) { return std::string(info.param.name); });
