// The primitive meshes and the matrices that place them: shapes of the documented
// sizes, wound and lit from outside, and the renderer's projection agreeing with the
// camera's own screen conversion (which the game's taps and the bot rely on).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Mat4.h"
#include "engine/render/MeshBuilder.h"

namespace eng::test {
namespace {

// Checks the primitive meshes and the matrices that place and project them, with plain arithmetic
// and no window. One parameterised test builds each listed shape and measures its bounds, normals,
// texture coordinates and winding against a ShapeCase row. The matrix tests compare Mat4 with a
// second route to the same answer: the transform chain for placement, perpendicularity for
// normals, the camera's screen conversion for projection and the clip distances for depth.
struct ShapeCase {
  MeshShape shape;
  Vec3 min, max;
};

class MeshShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(MeshShapeTest, HasItsSizeAndEveryTriangleFacesOutward) {
  const ShapeCase& c = GetParam();
  MeshData m = MeshBuilder::build(c.shape, 24);
  ASSERT_FALSE(m.indices.empty());
  ASSERT_EQ(m.indices.size() % 3, 0u);
  // The bounds start inside out, so the first vertex replaces both corners wherever it lies.
  Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
  for (const MeshVertex& v : m.vertices) {
    lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
    hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
    EXPECT_NEAR(v.normal.length(), 1, 1e-4f);
    EXPECT_GE(v.uv.x, 0);
    EXPECT_LE(v.uv.x, 1);
    EXPECT_GE(v.uv.y, 0);
    EXPECT_LE(v.uv.y, 1);
  }
  EXPECT_TRUE(nearlyEqual(lo, c.min, 1e-3f)) << lo.x << " " << lo.y << " " << lo.z;
  EXPECT_TRUE(nearlyEqual(hi, c.max, 1e-3f)) << hi.x << " " << hi.y << " " << hi.z;

  // Every shape is convex, so "outward" is "away from the centre of its bounds";
  // the plane's only face must look up.
  Vec3 centre = (c.min + c.max) * 0.5f;
  for (size_t i = 0; i < m.indices.size(); i += 3) {
    Vec3 a = m.vertices[m.indices[i]].position;
    Vec3 b = m.vertices[m.indices[i + 1]].position;
    Vec3 d = m.vertices[m.indices[i + 2]].position;
    // The cross product points along the winding's normal and is twice the triangle's area long,
    // so one vector serves the degenerate check and the direction check. Swapping two corners
    // flips its sign.
    Vec3 face = cross(b - a, d - a);
    ASSERT_GT(face.length(), 1e-7f) << "degenerate triangle " << i / 3;
    // On the box, a top triangle has its centroid at y = 0.5 and the centre is at 0, so out has an
    // upward part. The plane's centre lies in its own face, where the same subtraction would give
    // a dot product of 0.
    Vec3 out = c.shape == MeshShape::Plane ? Vec3::up() : (a + b + d) / 3 - centre;
    EXPECT_GT(dot(face, out), 0) << "triangle " << i / 3 << " faces inward";
    Vec3 n = m.vertices[m.indices[i]].normal;
    // Above 0 only asks for less than 90 degrees between the two, which leaves room for corner
    // normals that tilt away from the flat face.
    EXPECT_GT(dot(n, face.normalized()), 0.0f) << "normal against the face, triangle " << i / 3;
  }
}

// The lambda names each case after its shape; GoogleTest needs these names to be unique and free
// of spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Shapes, MeshShapeTest,
    ::testing::Values(ShapeCase{MeshShape::Box, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                      ShapeCase{MeshShape::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                      ShapeCase{MeshShape::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                      ShapeCase{MeshShape::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                      ShapeCase{MeshShape::Plane, {-5, 0, -5}, {5, 0, 5}},
                      ShapeCase{MeshShape::Cone, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}}),
    [](const auto& info) { return std::string(meshShapeName(info.param.shape)); });

TEST(MeshShapeNames, ReadBackCaseInsensitivelyAndRefuseUnknownOnes) {
  for (MeshShape s : kAllMeshShapes) EXPECT_EQ(meshShapeFromName(meshShapeName(s)), s);
  EXPECT_EQ(meshShapeFromName("capsule"), MeshShape::Capsule);
  EXPECT_EQ(meshShapeFromName("CONE"), MeshShape::Cone);
  EXPECT_EQ(meshShapeFromName("pyramid"), std::nullopt);
  EXPECT_EQ(meshShapeFromName(""), std::nullopt);
}

TEST(Mat4Test, WorldMatrixAgreesWithTheTransformChain) {
  Engine engine;
  Scene& s = engine.scene();
  GameObject* root = s.create("root");
  root->transform().setLocalPosition({3, -1, 2});
  root->transform().setLocalEulerAngles({10, 70, -20});
  root->transform().setLocalScale({2, 2, 2});
  GameObject* child = s.create("child", root);
  child->transform().setLocalPosition({0.5f, 1, -2});
  child->transform().setLocalEulerAngles({0, -35, 45});
  Mat4 m = Mat4::worldOf(child->transform());
  // The origin alone would only check translation; the other two points also bring in rotation and
  // scale.
  for (Vec3 p : {Vec3{0, 0, 0}, Vec3{1, 0, 0}, Vec3{0.3f, -2, 5}})
    EXPECT_TRUE(nearlyEqual(m.transformPoint(p), child->transform().transformPoint(p), 1e-3f));
}

TEST(Mat4Test, NormalsStayPerpendicularUnderUnevenScale) {
  Mat4 m = Mat4::trs({1, 2, 3}, Quat::euler(20, 40, 0), {1, 4, 0.5f});
  Vec3 tangent{1, 1, 0}, normal{1, -1, 0};  // perpendicular in the mesh
  Vec3 t = m.transformDirection(tangent);
  // Scaling by (1, 4, 0.5) turns the tangent into (1, 4, 0). The same scale would make the normal
  // (1, -4, 0), with a dot product of -15; the inverse scale gives (1, -0.25, 0), and 1 - 1 = 0.
  Vec3 n = m.normalMatrix().transformDirection(normal);
  EXPECT_NEAR(dot(t.normalized(), n.normalized()), 0, 1e-5f);
}

// The projection the renderer draws with puts a world point on the same pixel as
// Camera::worldToScreenPoint, for cameras turned every way.
TEST(Mat4Test, ProjectionPutsPointsWhereTheCameraSaysTheyAre) {
  EngineConfig config;
  config.screenWidth = 1680;
  config.screenHeight = 720;
  Engine engine(config);
  GameObject* obj = engine.scene().create("cam");
  Camera* cam = obj->addComponent<Camera>();
  cam->fieldOfView = 50;
  struct Pose {
    Vec3 position, euler;
  };
  const Pose poses[] = {{{0, 0, 0}, {0, 0, 0}}, {{2, 3, -10}, {15, 30, 0}}, {{-4, 1, 6}, {-10, 200, 5}}};
  for (const Pose& pose : poses) {
    obj->transform().setPosition(pose.position);
    obj->transform().setEulerAngles(pose.euler);
    Mat4 vp = Mat4::perspective(cam->fieldOfView, cam->aspect(), cam->nearClip, cam->farClip) *
              Mat4::view(obj->transform().position(), obj->transform().rotation());
    // These points are in the camera's own space with z ahead, so they stay in front of it at each
    // pose.
    for (Vec3 local : {Vec3{0, 0, 5}, Vec3{1, -2, 8}, Vec3{-3, 1, 20}}) {
      Vec3 world = obj->transform().transformPoint(local);
      Vec3 ndc = vp.transformPoint(world);
      Vec3 screen = cam->worldToScreenPoint(world);
      EXPECT_NEAR((ndc.x + 1) * 0.5f * 1680, screen.x, 0.05f);
      // Screen y grows downward and NDC y upward, hence 1 - y: an NDC y of 1 lands on row 0, and 0
      // on row 360.
      EXPECT_NEAR((1 - ndc.y) * 0.5f * 720, screen.y, 0.05f);
      EXPECT_GT(ndc.z, -1);
      EXPECT_LT(ndc.z, 1);
    }
  }
}

TEST(Mat4Test, DepthRunsFromNearToFarClip) {
  Mat4 p = Mat4::perspective(60, 16.0f / 9, 0.3f, 1000);
  EXPECT_NEAR(p.transformPoint({0, 0, 0.3f}).z, -1, 1e-4f);
  EXPECT_NEAR(p.transformPoint({0, 0, 1000}).z, 1, 1e-4f);
  // Depth is not linear: with these clips, 5 maps to about 0.88 and 50 to about 0.99, so only the
  // order is checked.
  EXPECT_LT(p.transformPoint({0, 0, 5}).z, p.transformPoint({0, 0, 50}).z);
}

}  // namespace
}  // namespace eng::test
