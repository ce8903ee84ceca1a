// [render] Headless view checks: what the live view sees, which surfaces would flicker.
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Coplanar.h"
#include "engine/render/LiveView.h"
#include "engine/render/MeshRenderer.h"

using namespace eng;

namespace {

struct Checks : ::testing::Test {
  Engine engine;
  Scene& scene = engine.scene();
  // The position is the box's centre, so a box 0.1 high placed at y = -0.05 has its top at y = 0.
  MeshRenderer* box(const char* name, Vec3 at, Vec3 size, Vec3 euler = {}) {
    GameObject* o = scene.create(name);
    o->transform().setPosition(at);
    o->transform().setEulerAngles(euler);
    return o->addComponent<MeshRenderer>(MeshShape::Box, Color::white(), size);
  }
};

}  // namespace

TEST_F(Checks, TheLiveViewIsTheMainCamerasVolume) {
  // With no main camera in the scene there is no view to ask.
  EXPECT_FALSE(LiveView::of(scene));
  GameObject* cam = scene.create("Main Camera");
  cam->setTag("MainCamera");
  cam->addComponent<Camera>()->fieldOfView = 60;
  cam->transform().setPosition({0, 0, -10});
  auto view = LiveView::of(scene);
  ASSERT_TRUE(view);
  struct Case {
    const char* what;
    Vec3 p;
    bool seen;
  };
  // The 60 degree field of view is vertical, so half of it is 30 degrees: tan(30°) * 10 is about
  // 5.77.
  const float edge = std::tan(30 * kDeg2Rad) * 10;  // half height at 10 m
  // The camera sits at z = -10 looking towards +z, so z = -9.9 is just 0.1 ahead of it. Sideways
  // the limit is the half height times 16/9, about 1.78, which leaves 1.7 inside.
  for (Case c : {Case{"ahead", {0, 0, 0}, true}, Case{"behind", {0, 0, -20}, false},
                 Case{"nearer than the near clip", {0, 0, -9.9f}, false},
                 Case{"just inside the top", {0, edge * 0.99f, 0}, true},
                 Case{"just above the top", {0, edge * 1.01f, 0}, false},
                 Case{"wide side, inside at 16:9", {edge * 1.7f, 0, 0}, true},
                 Case{"beyond the far clip", {0, 0, 2000}, false}})
    EXPECT_EQ(view->sees(c.p, 16.0f / 9.0f), c.seen) << c.what;
  // At 0.97 of the half height the point is in view without a margin, but a margin of 0.05 shuts
  // it out.
  EXPECT_FALSE(view->sees({0, edge * 0.97f, 0}, 16.0f / 9.0f, 0.05f)) << "inside the kept margin";
}

TEST_F(Checks, CoplanarFacesAreFoundUnlessLayeredApartOrMerelyTouching) {
  // Its top is at y = 0 and it spans x from -5 to 5. Rug's top lies in the same plane within that
  // span, while Tile begins at x = 5 and shares just an edge.
  MeshRenderer* floor = box("Floor", {0, -0.05f, 0}, {10, 0.1f, 10});
  MeshRenderer* rug = box("Rug", {2, -0.05f, 0}, {2, 0.1f, 2});  // same top as the floor
  box("Tile", {5.5f, -0.05f, 0}, {1, 0.1f, 1});                  // beside the floor, edge to edge
  box("Crate", {0, 0.5f, 0}, {1, 1, 1});                         // stands on the floor
  box("Turned", {-2, -0.05f, 0}, {1, 0.1f, 1}, {0, 45, 0});      // not axis-aligned: skipped
  auto pairs = findCoplanarFaces(scene);
  ASSERT_EQ(pairs.size(), 1u);
  // The order within a pair is left open, so both are accepted.
  EXPECT_TRUE((pairs[0].a == floor && pairs[0].b == rug) || (pairs[0].a == rug && pairs[0].b == floor));
  EXPECT_NE(pairs[0].what.find("y = 0.000"), std::string::npos) << pairs[0].what;
  // A different depth bias on one of the two is enough to settle which is drawn in front.
  rug->depthBias = 1;
  EXPECT_TRUE(findCoplanarFaces(scene).empty());
  // Put back first, so that the next result depends on visibility alone. The rug then stays hidden
  // and adds nothing to the count for the walls.
  rug->depthBias = 0;
  rug->visible = false;
  EXPECT_TRUE(findCoplanarFaces(scene).empty());
  // Two walls meeting face to face in a vertical plane.
  box("WallA", {0, 1, 3}, {4, 2, 0.2f});
  // The walls overlap for x from -1 to 2 with equal depth and height. Their undersides coincide
  // too, but are not among the three expected.
  box("WallB", {1, 1, 3}, {4, 2, 0.2f});
  EXPECT_EQ(findCoplanarFaces(scene).size(), 3u);  // front, back and top
}
