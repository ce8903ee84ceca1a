// [physics] Ray casts, layer masks, lengths, triggers, overlap spheres and rays from
// the screen through a camera.
#include "PhysicsFixture.h"
#include "engine/core/Camera.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"

using namespace eng;
using physics_test::PhysicsFixture;

namespace {

// Two boxes on the +Z axis: Near at z = 5 (layer 1), Far at z = 10 (layer 2).
struct TwoBoxes : PhysicsFixture {
  GameObject* nearBox = nullptr;
  GameObject* farBox = nullptr;
  // Each box is 1 m deep, so the near faces lie at z = 4.5 and 9.5, the distances used in the
  // tests below. No frame is run here or in those tests, so the queries must work on colliders
  // that were just created.
  void SetUp() override {
    nearBox = box("Near", {0, 0, 5}, {1, 1, 1});
    nearBox->setLayer(1);
    farBox = box("Far", {0, 0, 10}, {1, 1, 1});
    farBox->setLayer(2);
  }
};

struct RayCase {
  const char* name;
  float maxDistance;
  uint32_t mask;
  const char* expected;  // object name, or "" for no hit
  // Not read for the cases that expect no hit.
  float distance;
};
void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }

class RayQueries : public TwoBoxes, public ::testing::WithParamInterface<RayCase> {};

}  // namespace

TEST_P(RayQueries, FindTheNearestAllowedColliderWithinTheLength) {
  const RayCase& c = GetParam();
  auto hit = world().raycast({0, 0, 0}, {0, 0, 1}, c.maxDistance, c.mask);
  // The no-hit cases end here, because everything below reads through the hit.
  if (std::string(c.expected).empty()) {
    EXPECT_FALSE(hit);
    return;
  }
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject->name(), c.expected);
  EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
  // The point's z equals the distance because the ray starts at the origin and runs along +Z with
  // unit length.
  EXPECT_NEAR(hit->point.z, c.distance, 1e-3f);
  // The normal points back toward the ray's start.
  EXPECT_NEAR(hit->normal.z, -1, 1e-3f);
  EXPECT_EQ(hit->collider, hit->gameObject->getComponent<BoxCollider>());
}

// The lengths 4.4 and 4.6 bracket Near's face at 4.5. In ShortPastMasked the ray runs through
// Near, which the mask leaves out, and ends at 9.0, short of Far's face at 9.5: a masked collider
// neither counts nor blocks.
INSTANTIATE_TEST_SUITE_P(
    Cases, RayQueries,
    ::testing::Values(RayCase{"Nearest", PhysicsWorld::kMaxRayDistance, kAllLayers, "Near", 4.5f},
                      RayCase{"MaskSkipsNear", PhysicsWorld::kMaxRayDistance, layerBit(2), "Far", 9.5f},
                      RayCase{"MaskOfNeither", PhysicsWorld::kMaxRayDistance, layerBit(0) | layerBit(3), "",
                              0},
                      RayCase{"TooShort", 4.4f, kAllLayers, "", 0},
                      RayCase{"JustLongEnough", 4.6f, kAllLayers, "Near", 4.5f},
                      RayCase{"ShortPastMasked", 9.0f, layerBit(2), "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TwoBoxes, RaycastAllListsEveryHitNearestFirst) {
  auto hits = world().raycastAll({0, 0, 0}, {0, 0, 1});
  ASSERT_EQ(hits.size(), 2u);
  // Near being first is part of the contract: a search through the colliders need not meet them in
  // order of distance, so the result has to be sorted.
  EXPECT_EQ(hits[0].gameObject, nearBox);
  EXPECT_EQ(hits[1].gameObject, farBox);
  EXPECT_EQ(world().raycastAll({0, 0, 0}, {0, 0, 1}, 100, layerBit(2)).size(), 1u);
}

TEST_F(TwoBoxes, TriggersAreHitUnlessTheQueryOrTheWorldSaysNot) {
  // Near becomes a trigger and stays in front, so which box is returned tells whether triggers
  // were counted.
  nearBox->getComponent<BoxCollider>()->isTrigger = true;
  EXPECT_EQ(world().raycast({0, 0, 0}, {0, 0, 1})->gameObject, nearBox);
  EXPECT_EQ(world().raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, QueryTriggers::Ignore)->gameObject,
            farBox);
  // The world's setting decides for queries that pass no choice of their own. The first raycast in
  // this test relies on it being on from the start, and the last shows that Collide overrides it
  // even when off.
  world().setQueriesHitTriggers(false);
  EXPECT_EQ(world().raycast({0, 0, 0}, {0, 0, 1})->gameObject, farBox);
  EXPECT_EQ(world().raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, QueryTriggers::Collide)->gameObject,
            nearBox);
}

TEST_F(TwoBoxes, QueriesSeeCodeMovesAndSwitchesAtOnce) {
  nearBox->transform().setPosition({0, 0, 3});
  // Centre at z = 3 less half the depth gives 2.5.
  EXPECT_NEAR(world().raycast({0, 0, 0}, {0, 0, 1})->distance, 2.5f, 1e-3f);
  nearBox->setActive(false);
  EXPECT_EQ(world().raycast({0, 0, 0}, {0, 0, 1})->gameObject, farBox);
  // Comes back at z = 3, where it was moved before being switched off. With a depth of 3 its face
  // is then at 1.5.
  nearBox->setActive(true);
  nearBox->getComponent<BoxCollider>()->size = {1, 1, 3};
  EXPECT_NEAR(world().raycast({0, 0, 0}, {0, 0, 1})->distance, 1.5f, 1e-3f);
}

TEST_F(TwoBoxes, ARayHitsThePartOfACompoundBodyItMeets) {
  auto* rb = nearBox->addComponent<Rigidbody>();
  rb->isKinematic = true;
  // box sets a world position even for a child, so the part sits 2 m straight above Near. A ray at
  // y = 2 passes over Near, whose top is at 0.5, and can meet the part alone.
  GameObject* part = box("Part", {0, 2, 5}, {1, 1, 1}, nearBox);
  part->setLayer(4);
  auto hit = world().raycast({0, 2, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject, part);
  // The hit names the child as its object but the parent's body as its rigidbody.
  EXPECT_EQ(hit->rigidbody, rb);
  // This mask still lets layer 1 through, the layer of the object that holds the body. Filtering
  // by the body's layer would wrongly return a hit.
  EXPECT_FALSE(world().raycast({0, 2, 0}, {0, 0, 1}, 100, ~layerBit(4))) << "the part's own layer counts";

  part->transform().setLocalPosition({0, 2, 3});  // moved within the body by code
  // Local z = 3 under a parent at z = 5 is z = 8 in the world, less half the depth: 7.5.
  EXPECT_NEAR(world().raycast({0, 2, 0}, {0, 0, 1})->distance, 7.5f, 1e-3f);
}

TEST_F(PhysicsFixture, RaysHitSpheresCapsulesAndMeshes) {
  GameObject* s = scene().create("Sphere");
  // The three shapes stand 3 m apart along x, so each ray below can meet just one of them.
  s->transform().setPosition({0, 0, 5});
  s->addComponent<SphereCollider>()->radius = 1;
  GameObject* c = scene().create("Capsule");
  c->transform().setPosition({3, 0, 5});
  auto* cap = c->addComponent<CapsuleCollider>();
  cap->radius = 0.5f;
  cap->height = 4;
  GameObject* m = scene().create("Ramp");
  m->transform().setPosition({6, 0, 5});
  // A single flat triangle in the plane z = 5. It has no thickness, so the ray's distance is the
  // full 5.
  m->addComponent<MeshCollider>()->setMesh({{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}}, {0, 1, 2});

  EXPECT_NEAR(world().raycast({0, 0, 0}, {0, 0, 1})->distance, 4, 1e-3f);
  // The height of 4 includes the round caps, so the straight part ends at y = 1.5 and a ray at 1.4
  // still meets the full radius: 5 - 0.5 = 4.5. The very top is at y = 2, below the ray at 2.2.
  EXPECT_NEAR(world().raycast({3, 1.4f, 0}, {0, 0, 1})->distance, 4.5f, 1e-3f)
      << "along the capsule's length";
  EXPECT_FALSE(world().raycast({3, 2.2f, 0}, {0, 0, 1})) << "above its top";
  EXPECT_NEAR(world().raycast({6, 0, 0}, {0, 0, 1})->distance, 5, 1e-3f);
}

TEST_F(PhysicsFixture, BadMeshIsReportedAndKeepsItsGoodTriangles) {
  GameObject* m = scene().create("Wall");
  m->transform().setPosition({0, 0, 5});
  // The second triangle uses index 7 with just 3 vertices. It must be left out and counted in the
  // log, while the first one stays solid.
  m->addComponent<MeshCollider>()->setMesh({{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}}, {0, 1, 2, 0, 1, 7});
  EXPECT_TRUE(world().raycast({0, 0, 0}, {0, 0, 1}));
  EXPECT_TRUE(engine.log().contains("MeshCollider on 'Wall': 1 triangle(s) index past the 3 vertices"));
}

TEST_F(PhysicsFixture, OverlapSphereFindsTouchingCollidersOnce) {
  box("A", {1, 0, 0}, {1, 1, 1});
  GameObject* b = box("B", {0, 0, 1.2f}, {1, 1, 1});
  b->setLayer(5);
  box("Far", {5, 0, 0}, {1, 1, 1});
  GameObject* t = box("Zone", {-1, 0, 0}, {1, 1, 1});
  t->getComponent<BoxCollider>()->isTrigger = true;

  // Sorted, so the comparison does not depend on the order the query returns. Duplicates are kept,
  // so a collider reported twice would fail the test.
  auto names = [](const std::vector<Collider*>& cs) {
    std::vector<std::string> n;
    for (Collider* c : cs) n.push_back(c->gameObject().name());
    std::sort(n.begin(), n.end());
    return n;
  };
  // The closest faces are 0.5 m away for A and Zone, 0.7 m for B and 4.5 m for Far, so a radius of
  // 1 reaches three of them and the 0.2 below reaches none.
  EXPECT_EQ(names(world().overlapSphere({0, 0, 0}, 1)), (std::vector<std::string>{"A", "B", "Zone"}));
  EXPECT_EQ(names(world().overlapSphere({0, 0, 0}, 1, ~layerBit(5))),
            (std::vector<std::string>{"A", "Zone"}));
  EXPECT_EQ(names(world().overlapSphere({0, 0, 0}, 1, kAllLayers, QueryTriggers::Ignore)),
            (std::vector<std::string>{"A", "B"}));
  EXPECT_TRUE(world().overlapSphere({0, 0, 0}, 0.2f).empty());
}

TEST_F(PhysicsFixture, ScreenPointRayThroughTheCameraHitsWhatIsInTheMiddle) {
  GameObject* cam = scene().create("Camera");
  cam->transform().setPosition({0, 1, -10});
  auto* camera = cam->addComponent<Camera>();
  box("Target", {0, 1, 0}, {1, 1, 1});
  box("Aside", {5, 1, 0}, {1, 1, 1});
  // Half the engine's own screen size, so the test holds at any resolution. The unturned camera
  // looks along +Z at the target's height, and Aside stands 5 m off that line.
  Ray ray = camera->screenPointToRay({float(engine.screenWidth()) / 2, float(engine.screenHeight()) / 2});
  auto hit = world().raycast(ray);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject->name(), "Target");
}

TEST_F(PhysicsFixture, DegenerateQueriesFindNothing) {
  box("A", {0, 0, 0}, {1, 1, 1});
  EXPECT_FALSE(world().raycast({0, 0, -5}, {0, 0, 0})) << "no direction";
  EXPECT_FALSE(world().raycast({0, 0, -5}, {0, 0, 1}, 0)) << "no length";
  // The ray starts at A's centre. A collider that holds the start point is not reported, not even
  // where the ray leaves it.
  EXPECT_FALSE(world().raycast({0, 0, 0}, {0, 0, 1})) << "from inside";
  // A negative radius gives an empty result, even though its centre lies inside A.
  EXPECT_TRUE(world().overlapSphere({0, 0, 0}, -1).empty());
}
