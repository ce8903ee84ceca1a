// [physics] A kinematic body of one collider at its centre of mass collides as that
// collider alone; any other body as a compound of its colliders. Both must look the
// same to triggers, contacts and queries, and trigger events keep their order whichever
// way a pair is tested.
#include "PhysicsFixture.h"

#include <optional>

#include "engine/core/Time.h"

using namespace eng;
using physics_test::PhysicsFixture;

namespace {

struct BodyBuild {
  const char* name;
  // Puts a sphere of radius 0.5 on a kinematic body at `at`; returns the collider.
  SphereCollider* (*build)(Scene& s, Rigidbody*& rb, Vec3 at);
};
void PrintTo(const BodyBuild& c, std::ostream* os) { *os << c.name; }

SphereCollider* onTheBody(Scene& s, Rigidbody*& rb, Vec3 at) {
  GameObject* o = s.create("Body");
  o->transform().setPosition(at);
  auto* sphere = o->addComponent<SphereCollider>();
  rb = o->addComponent<Rigidbody>();
  rb->isKinematic = true;
  return sphere;
}

// The same sphere on a turned child: its part sits turned in the body, so a compound.
SphereCollider* onATurnedChild(Scene& s, Rigidbody*& rb, Vec3 at) {
  GameObject* o = s.create("Body");
  o->transform().setPosition(at);
  rb = o->addComponent<Rigidbody>();
  rb->isKinematic = true;
  GameObject* part = s.create("Part", o);
  part->transform().setLocalRotation(Quat::euler(0, 90, 0));
  return part->addComponent<SphereCollider>();
}

// The sphere on the body with the centre of mass set off it: a compound again.
SphereCollider* offTheCentreOfMass(Scene& s, Rigidbody*& rb, Vec3 at) {
  SphereCollider* sphere = onTheBody(s, rb, at);
  rb->setCenterOfMass({0, 0.25f, 0});
  return sphere;
}

class OneSphereBody : public PhysicsFixture, public ::testing::WithParamInterface<BodyBuild> {
 protected:
  void SetUp() override {
    sphere = GetParam().build(scene(), rb, {-5, 0.5f, 0});
    logEvents(&rb->gameObject());
    mover = rb->gameObject().addComponent<Mover>();
    mover->rb = rb;
    GameObject* zone = scene().create("Zone");
    zone->transform().setPosition({0, 0.5f, 0});
    auto* z = zone->addComponent<SphereCollider>();
    z->radius = 1;
    z->isTrigger = true;
    logEvents(zone);
    engine.runFrames(2);
  }
  // One frame holding one fixed step, the body moved in it.
  void stepTo(Vec3 p) {
    mover->to = p;
    engine.frame(Time::kFixedStep);
  }
  std::string name() const { return sphere->gameObject().name(); }

  // Moves the body in the next fixed step.
  struct Mover : Component {
    Rigidbody* rb = nullptr;
    std::optional<Vec3> to;
    void fixedUpdate() override {
      if (to) rb->movePosition(*to);
      to.reset();
    }
  };

  Rigidbody* rb = nullptr;
  SphereCollider* sphere = nullptr;
  Mover* mover = nullptr;
};

}  // namespace

TEST_P(OneSphereBody, TriggersSeeItInTheStepItMovesAndWhenItLeaves) {
  stepTo({-1.2f, 0.5f, 0});
  EXPECT_EQ(count("Zone.enter:" + name()), 1) << "1.2 m apart, radii 1 and 0.5: touching";
  stepTo({-1.6f, 0.5f, 0});
  EXPECT_EQ(count("Zone.exit:" + name()), 1) << "1.6 m apart: apart";
  EXPECT_EQ(count("Body.enter:Zone"), 1);
  EXPECT_EQ(count("Body.exit:Zone"), 1);
}

TEST_P(OneSphereBody, RaysAndOverlapsFindItsColliderAndBody) {
  auto hit = world().raycast({-5, 5, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, sphere);
  EXPECT_EQ(hit->rigidbody, rb);
  EXPECT_NEAR(hit->distance, 4, 1e-3f);
  EXPECT_EQ(world().overlapSphere({-5, 1.2f, 0}, 0.3f), (std::vector<Collider*>{sphere}));

  sphere->radius = 1;  // rebuilt with the new size
  EXPECT_NEAR(world().raycast({-5, 5, 0}, {0, -1, 0})->distance, 3.5f, 1e-3f);
}

TEST_P(OneSphereBody, ItPushesAndTouchesADynamicBody) {
  ground();
  Rigidbody* crate = dynamicBox("Crate", {-3.5f, 0.5f, 0});
  logEvents(&crate->gameObject());
  engine.runSeconds(0.5);
  struct Driver : Component {
    Rigidbody* rb;
    void fixedUpdate() override { rb->movePosition(rb->transform().position() + Vec3{0.04f, 0, 0}); }
  };
  rb->gameObject().addComponent<Driver>()->rb = rb;
  engine.runSeconds(1);  // 2 m/s for 1 s
  EXPECT_GE(count("Crate.hit:" + name()), 1);
  EXPECT_GE(count("Body.hit:Crate"), 1);
  EXPECT_GT(crate->transform().position().x, -2.5f) << "shoved ahead";
}

TEST_P(OneSphereBody, LosingOrGainingAColliderRebuildsTheBody) {
  GameObject* extra = scene().create("Extra", &rb->gameObject());
  extra->transform().setLocalPosition({0, 3, 0});
  extra->addComponent<SphereCollider>();
  auto top = world().raycast({-5, 10, 0}, {0, -1, 0});
  ASSERT_TRUE(top);
  EXPECT_EQ(&top->collider->gameObject(), extra) << "a second part on top";

  sphere->setEnabled(false);
  auto low = world().raycast({-5, 2, 0}, {0, -1, 0}, 3);
  EXPECT_FALSE(low) << "the switched-off sphere is gone from the body";
  stepTo({0, 0.5f, 0});  // the part left sits 3.5 m up, out of the zone
  EXPECT_EQ(count("Zone.enter:Extra"), 0);
  stepTo({0, -2.5f, 0});
  EXPECT_EQ(count("Zone.enter:Extra"), 1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, OneSphereBody,
                         ::testing::Values(BodyBuild{"OnTheBody", &onTheBody},
                                           BodyBuild{"OnATurnedChild", &onATurnedChild},
                                           BodyBuild{"OffTheCentreOfMass", &offTheCentreOfMass}),
                         [](const auto& info) { return std::string(info.param.name); });

// Spheres are tested directly and other shapes by Bullet's pair test; the enter events
// of one step still come out by trigger, then by the other collider, in creation order.
TEST_F(PhysicsFixture, EntersOfOneStepComeOutInCreationOrderWhateverTheShapes) {
  auto zone = [&](const char* name, Vec3 at) {
    GameObject* z = scene().create(name);
    z->transform().setPosition(at);
    auto* s = z->addComponent<SphereCollider>();
    s->radius = 2;
    s->isTrigger = true;
  };
  auto mover = [&](const char* name, bool sphere) {
    GameObject* m = scene().create(name);
    m->transform().setPosition({0, 10, 0});
    if (sphere)
      m->addComponent<SphereCollider>()->radius = 0.5f;
    else
      m->addComponent<BoxCollider>()->size = {1, 1, 1};
    m->addComponent<Rigidbody>()->isKinematic = true;
    logEvents(m);
  };
  zone("ZoneA", {0, 0, 0});
  mover("Ball", true);
  mover("Crate", false);
  zone("ZoneB", {1, 0, 0});
  mover("Pebble", true);
  engine.runFrames(2);
  for (const char* n : {"Pebble", "Crate", "Ball"}) scene().find(n)->transform().setPosition({0.5f, 0, 0});
  engine.frame(Time::kFixedStep);
  EXPECT_EQ(events,
            (std::vector<std::string>{"Ball.enter:ZoneA", "Crate.enter:ZoneA", "Pebble.enter:ZoneA",
                                      "Ball.enter:ZoneB", "Crate.enter:ZoneB", "Pebble.enter:ZoneB"}));

  events.clear();
  for (const char* n : {"Pebble", "Crate", "Ball"}) scene().find(n)->transform().setPosition({0, 10, 0});
  engine.frame(Time::kFixedStep);
  EXPECT_EQ(events.size(), 6u);
  for (const char* n : {"Ball", "Crate", "Pebble"})
    for (const char* z : {"ZoneA", "ZoneB"}) EXPECT_EQ(count(std::string(n) + ".exit:" + z), 1) << n << z;
}
