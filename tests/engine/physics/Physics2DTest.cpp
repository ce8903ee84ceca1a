// [physics] 2D bodies on Box2D: bouncing by material, gravity scale, frozen rotation,
// moves by code, point overlaps and contact events in the X/Y plane.
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/Rigidbody2D.h"

using namespace eng;
using physics_test::EventLog;

namespace {

struct Flat : ::testing::Test {
  // Declared before the engine, so it is destroyed after it and an event raised during teardown
  // still has somewhere to go.
  std::vector<std::string> events;
  Engine engine;
  Scene& scene() { return engine.scene(); }
  Physics2DWorld& world() { return scene().system<Physics2DWorld>(); }

  // A floor whose top is at y = 0.
  GameObject* floor() {
    GameObject* f = scene().create("Floor");
    f->transform().setPosition({0, -0.5f, 0});
    f->addComponent<BoxCollider2D>()->size = {100, 1};
    return f;
  }
  Rigidbody2D* ball(const std::string& name, Vec2 at, float bounciness = 0) {
    GameObject* o = scene().create(name);
    // Placed at z = 3, off the plane, so a test can tell whether the simulation leaves an object's
    // depth alone.
    o->transform().setPosition({at.x, at.y, 3});
    auto* c = o->addComponent<CircleCollider2D>();
    c->radius = 0.5f;
    c->material.bounciness = bounciness;
    return o->addComponent<Rigidbody2D>();
  }
  // Highest point the body reaches after its first fall ends (0 if it never rises).
  float reboundHeight(Rigidbody2D* rb, double seconds) {
    // The two flags pick out the first landing. Just after release vy is near 0, which looks like
    // a landing, so a fall faster than 1 m/s must be seen first; otherwise the starting height
    // would count as the rebound.
    bool fell = false, landed = false;
    float best = 0;
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      engine.frame(1.0 / 60);
      float vy = rb->velocity().y;
      if (vy < -1) fell = true;
      if (fell && vy > -0.5f) landed = true;
      if (landed) best = std::max(best, rb->transform().position().y);
      // Ends at the top of the first bounce. A ball that does not bounce never gets here again
      // with that speed and runs for the full time, returning its resting height.
      if (landed && vy < -1) break;  // on its way down again
    }
    return best;
  }
};

struct BounceCase {
  const char* name;
  float bounciness;
  // Bounciness scales the speed, so height goes with its square. The centre rests at 0.5 and drops
  // 4.5 m, hence the factor 0.64 for a bounciness of 0.8.
  float minRebound, maxRebound;  // ball centre, dropped from 5 m
};
void PrintTo(const BounceCase& c, std::ostream* os) { *os << c.name; }

class Bounce : public Flat, public ::testing::WithParamInterface<BounceCase> {};

}  // namespace

TEST_P(Bounce, CircleReleasedAboveTheFloorBouncesByItsMaterial) {
  const BounceCase& c = GetParam();
  floor();
  Rigidbody2D* rb = ball("Ball", {0, 5}, c.bounciness);
  float rebound = reboundHeight(rb, 3);
  EXPECT_GE(rebound, c.minRebound);
  EXPECT_LE(rebound, c.maxRebound);
  EXPECT_NEAR(rb->transform().position().z, 3, 1e-6f) << "depth kept";
}

INSTANTIATE_TEST_SUITE_P(Materials, Bounce,
                         ::testing::Values(BounceCase{"Lively", 0.8f, 2.8f, 3.6f},  // 0.5 + 4.5 * 0.64 = 3.38
                                           BounceCase{"Dead", 0.0f, 0.4f, 0.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Flat, MaterialChangedInFlightTakesEffectOnLanding) {
  floor();
  Rigidbody2D* rb = ball("Ball", {0, 5});
  // By now the ball has dropped about 0.44 m of its 4.5 m and is still well in the air, so the new
  // material is in place before the first contact.
  engine.runSeconds(0.3);
  rb->gameObject().getComponent<CircleCollider2D>()->material = {0.4f, 0.75f};
  // A bounciness of 0.75 returns 0.5 + 4.5 * 0.5625 = 3.03 m, while the ball's first material,
  // with 0, would leave it near 0.5.
  EXPECT_GT(reboundHeight(rb, 3), 2.0f);
}

TEST_F(Flat, GravityScaleAndFrozenRotation) {
  Rigidbody2D* still = ball("Still", {0, 10});
  still->gravityScale = 0;
  Rigidbody2D* heavy = ball("Heavy", {5, 10});
  heavy->gravityScale = 2;
  Rigidbody2D* fixedSpin = ball("Fixed", {10, 10});
  fixedSpin->gravityScale = 0;
  fixedSpin->freezeRotation = true;
  // A push that would visibly spin a free body; the zero rotation below means something because of
  // it.
  fixedSpin->addTorque(5, ForceMode2D::Impulse);
  engine.runSeconds(1);
  EXPECT_NEAR(still->transform().position().y, 10, 1e-4f);
  // One second at twice 9.81 m/s². There is no floor in this test, so nothing stops the fall.
  EXPECT_NEAR(heavy->velocity().y, -2 * 9.81f, 0.2f);
  EXPECT_NEAR(fixedSpin->rotation(), 0, 1e-3f);
  EXPECT_TRUE(nearlyEqual(fixedSpin->transform().rotation().eulerAngles(), {0, 0, 0}, 1e-3f));
}

TEST_F(Flat, SpinningBodyTurnsItsTransformAboutZ) {
  Rigidbody2D* rb = ball("Wheel", {0, 0});
  rb->gravityScale = 0;
  // With drag the spin would slow down and the angle would fall short of 90.
  rb->angularDrag = 0;
  rb->setAngularVelocity(90);
  engine.runFrames(1);
  // Time is counted in physics steps, not frames, since a 1/60 s frame may hold no step. 50 steps
  // of 1/50 s at 90 degrees per second make 90 degrees; one step is 1.8 degrees, so the tolerance
  // of 1 would show a step too many or too few.
  uint64_t s0 = world().stepCount();
  while (world().stepCount() - s0 < 50) engine.frame(1.0 / 60);
  EXPECT_NEAR(rb->rotation(), 90, 1);
  EXPECT_NEAR(rb->transform().eulerAngles().z, 90, 1);
}

TEST_F(Flat, MovePositionDragsABodyThereAndKeepsItsVelocity) {
  // A jump beyond what Box2D moves a body in one step (2 m) arrives as a teleport.
  floor();
  Rigidbody2D* rb = ball("Toy", {0, 2});
  rb->gravityScale = 0;
  engine.runFrames(2);
  // From (0, 2) this is a jump of about 3.6 m, past the 2 m limit, so it takes the teleport path.
  rb->movePosition({3, 4});
  engine.runSeconds(0.1);
  EXPECT_NEAR(rb->position().x, 3, 1e-3f);
  EXPECT_NEAR(rb->position().y, 4, 1e-3f);
  // The body was at rest with gravity off, so any velocity left over would come from the move
  // itself.
  EXPECT_NEAR(rb->velocity().x, 0, 1e-4f) << "the drag leaves no fling";
  EXPECT_NEAR(rb->transform().position().x, 3, 1e-3f);
}

TEST_F(Flat, MovePositionIsBlockedByWhatIsInTheWay) {
  GameObject* wall = scene().create("Wall");
  wall->transform().setPosition({2, 0, 0});
  wall->addComponent<BoxCollider2D>()->size = {0.2f, 10};
  Rigidbody2D* rb = ball("Toy", {0, 0});
  rb->gravityScale = 0;
  engine.runFrames(2);
  // 1.8 m is within one step's reach, so the body is dragged and can be stopped. The wall's face
  // is at x = 1.9 and the ball's radius 0.5, so it should halt near 1.4; the two bounds enclose
  // that.
  rb->movePosition({1.8f, 0});
  engine.runSeconds(0.1);
  EXPECT_LT(rb->position().x, 1.5f) << "stopped at the wall's face";
  EXPECT_GT(rb->position().x, 1.2f);
}

TEST_F(Flat, CodeMovesOfTransformsReachTheSimulation) {
  GameObject* f = floor();
  Rigidbody2D* rb = ball("Ball", {0, 0.5f});
  // Long enough for the ball to settle on the floor. Moving the floor away must then get a resting
  // body falling again.
  engine.runSeconds(1);
  f->transform().setPosition({0, -3.5f, 0});
  engine.runSeconds(2);
  // The floor's top is now at y = -3, and the centre rests one radius above it.
  EXPECT_NEAR(rb->transform().position().y, -2.5f, 0.05f) << "fell onto the moved floor";
  rb->transform().setPosition({20, 5, 3});
  engine.runFrames(1);
  // Just x is checked, since gravity already acts on y in that frame.
  EXPECT_NEAR(rb->position().x, 20, 0.1f);
}

TEST_F(Flat, OverlapPointFindsTheColliderUnderThePoint) {
  Rigidbody2D* rb = ball("Toy", {0, 0});
  rb->gravityScale = 0;
  GameObject* back = scene().create("Board");
  back->transform().setPosition({1, 0, 0});
  back->addComponent<BoxCollider2D>()->size = {1, 1};
  back->setLayer(4);
  auto* toyCollider = rb->gameObject().getComponent<CircleCollider2D>();
  EXPECT_EQ(world().overlapPoint({0.2f, 0.2f}), toyCollider);
  // (0.6, 0.4) is 0.72 m from the ball's centre, beyond its radius, but inside the board, which
  // covers x from 0.5 to 1.5.
  EXPECT_EQ(world().overlapPoint({0.6f, 0.4f}), back->getComponent<BoxCollider2D>()) << "outside the circle";
  EXPECT_EQ(world().overlapPoint({0.6f, 0.4f}, ~layerBit(4)), nullptr);
  EXPECT_EQ(world().overlapPoint({5, 5}), nullptr);
  EXPECT_TRUE(toyCollider->overlapPoint({-0.3f, 0.3f}));
  // 0.57 m from the centre: inside the circle's bounding square but outside the circle, so a test
  // of bounds alone would get this wrong.
  EXPECT_FALSE(toyCollider->overlapPoint({-0.4f, 0.4f}));
  // No frame runs anywhere in this test, so the query itself has to take up the new position.
  rb->transform().setPosition({10, 0, 0});
  EXPECT_FALSE(toyCollider->overlapPoint({0, 0})) << "follows a code move at once";
}

TEST_F(Flat, ContactsRaiseCollisionAndTriggerEventsOnce) {
  GameObject* f = floor();
  f->addComponent<EventLog>(&events);
  GameObject* zone = scene().create("Zone");
  zone->transform().setPosition({0, 2, 0});
  auto* z = zone->addComponent<BoxCollider2D>();
  z->isTrigger = true;
  zone->addComponent<EventLog>(&events);
  Rigidbody2D* rb = ball("Ball", {0, 5});
  rb->gameObject().addComponent<EventLog>(&events);
  engine.runSeconds(3);
  // Reads the live list at each call, so the later checks include events added after the earlier
  // ones.
  auto count = [&](const std::string& e) { return std::count(events.begin(), events.end(), e); };
  EXPECT_EQ(count("Zone.enter:Ball"), 1);
  EXPECT_EQ(count("Ball.enter:Zone"), 1);
  EXPECT_EQ(count("Zone.exit:Ball"), 1);
  // Exactly one hit in three seconds: the ball has no bounciness, and a contact that lasts must
  // not be reported again each step.
  EXPECT_EQ(count("Floor.hit:Ball"), 1);
  EXPECT_EQ(count("Ball.hit:Floor"), 1);
  EXPECT_NEAR(rb->transform().position().y, 0.5f, 0.02f) << "the trigger did not stop it";

  // The ball grows from 0.5 to 0.6 while resting, so it still overlaps the floor and the contact
  // has no reason to end.
  rb->gameObject().getComponent<CircleCollider2D>()->radius = 0.6f;  // rebuilt in place
  engine.runSeconds(1);
  EXPECT_EQ(count("Floor.left:Ball"), 0) << "a reshaped collider keeps its contact";
  // Switching the object off does end the contact, and the floor must hear of it by the next
  // frame.
  rb->gameObject().setActive(false);
  engine.runFrames(1);
  EXPECT_EQ(count("Floor.left:Ball"), 1);
}
