/*
 * Turns collider descriptions into Bullet shapes and combines solid parts into one set of mass
 * properties. build picks a builder by kind and gathers shape, volume, offset and problem text in
 * a BuiltShape. Unusable sizes are replaced by a tiny one and reported, whereas an unusable mesh
 * leaves the shape null. The volumes are what massProperties weighs its parts by, through
 * MassPart.
 */
#include "engine/physics/ShapeFactory.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/MeshCollider.h"

namespace eng::detail {

namespace {

// Used twice: in place of an invalid dimension before scaling, and as a floor after scaling, so a
// zero scale still yields a shape with some thickness.
constexpr float kMinExtent = 0.001f;

Vec3 absScale(Vec3 s) { return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}; }

float positiveOr(float v, float fallback, std::string& problem, const char* what) {
  // NaN fails the first test and infinity the second. A later failure overwrites the text of an
  // earlier one, so problem names the last bad value.
  if (v > 0 && std::isfinite(v)) return v;
  problem = std::string(what) + " must be above 0 (got " + std::to_string(v) + ")";
  return fallback;
}

void buildBox(const ColliderShape& d, Vec3 s, BuiltShape& out) {
  Vec3 size{positiveOr(d.size.x, kMinExtent, out.problem, "size.x"),
            positiveOr(d.size.y, kMinExtent, out.problem, "size.y"),
            positiveOr(d.size.z, kMinExtent, out.problem, "size.z")};
  Vec3 half = scale(size, s) * 0.5f;
  half = {std::max(half.x, kMinExtent), std::max(half.y, kMinExtent), std::max(half.z, kMinExtent)};
  auto box = std::make_unique<btBoxShape>(toBt(half));
  // Bullet keeps the margin inside the box; thin boxes need a thinner one.
  float smallest = std::min({half.x, half.y, half.z});
  // A smallest half extent of 0.1 gives a margin of 0.025; from 0.16 upward the 0.04 cap applies.
  box->setMargin(std::min(0.04f, smallest * 0.25f));
  out.volume = 8 * half.x * half.y * half.z;
  out.shape = std::move(box);
}

void buildSphere(const ColliderShape& d, Vec3 s, BuiltShape& out) {
  // A sphere cannot be stretched, so the largest axis decides: radius 0.5 under scale (1, 2, 3)
  // becomes 1.5.
  float r = positiveOr(d.radius, kMinExtent, out.problem, "radius") * std::max({s.x, s.y, s.z});
  r = std::max(r, kMinExtent);
  out.volume = 4.0f / 3.0f * kPi * r * r * r;
  out.shape = std::make_unique<btSphereShape>(r);
}

void buildCapsule(const ColliderShape& d, Vec3 s, BuiltShape& out) {
  int axis = d.axis;
  if (axis < 0 || axis > 2) {
    out.problem = "direction must be 0, 1 or 2 (got " + std::to_string(axis) + ")";
    axis = 1;
  }
  // The scale on the capsule's own axis stretches its height; the larger of the other two widens
  // its radius.
  float along = axis == 0 ? s.x : axis == 1 ? s.y : s.z;
  float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
  float r = std::max(positiveOr(d.radius, kMinExtent, out.problem, "radius") * across, kMinExtent);
  float h = std::max(d.height, 0.0f) * along;
  // Bullet's capsule height leaves out the round caps. Height 2 with radius 0.5 gives a cylinder
  // of 1; a height below the diameter gives 0, which is a plain sphere.
  float cylinder = std::max(0.0f, h - 2 * r);
  out.volume = kPi * r * r * cylinder + 4.0f / 3.0f * kPi * r * r * r;
  if (axis == 0)
    out.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
  else if (axis == 1)
    out.shape = std::make_unique<btCapsuleShape>(r, cylinder);
  else
    out.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
}

// Triangles whose indices are all inside the vertex list.
std::vector<uint32_t> validTriangles(const MeshCollider& m, std::string& problem) {
  const auto& idx = m.indices();
  const size_t n = m.vertices().size();
  std::vector<uint32_t> out;
  out.reserve(idx.size());
  size_t dropped = 0;
  // The bound skips an incomplete triple at the end, so the result length is always a multiple of
  // 3, which buildMesh relies on.
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    if (idx[i] < n && idx[i + 1] < n && idx[i + 2] < n) {
      out.insert(out.end(), {idx[i], idx[i + 1], idx[i + 2]});
    } else {
      ++dropped;
    }
  }
  if (idx.size() % 3 != 0) problem = "index count " + std::to_string(idx.size()) + " is not a multiple of 3";
  if (dropped > 0)
    problem = std::to_string(dropped) + " triangle(s) index past the " + std::to_string(n) + " vertices";
  return out;
}

void buildMesh(const MeshCollider* m, Vec3 s, bool hull, BuiltShape& out) {
  if (!m) return;
  const auto& v = m->vertices();
  if (hull) {
    if (v.size() < 4) {
      out.problem = "a convex mesh needs at least 4 vertices (got " + std::to_string(v.size()) + ")";
      return;
    }
    auto shape = std::make_unique<btConvexHullShape>();
    // Inverted bounds, so the first point sets both corners.
    btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
    for (Vec3 p : v) {
      btVector3 q = toBt(scale(p, s));
      // Passing false puts off the bounds update, so recalcLocalAabb must follow the loop.
      shape->addPoint(q, false);
      lo.setMin(q);
      hi.setMax(q);
    }
    shape->recalcLocalAabb();
    shape->setMargin(0.005f);  // hull margins grow the shape outward
    btVector3 e = hi - lo;
    out.volume = float(e.x() * e.y() * e.z()) * 0.5f;  // a hull fills roughly half its box
    out.shape = std::move(shape);
    return;
  }
  std::vector<uint32_t> tris = validTriangles(*m, out.problem);
  if (tris.empty()) {
    // Keeps the more exact message when validTriangles has already set one.
    if (out.problem.empty()) out.problem = "the mesh has no triangles";
    return;
  }
  auto mesh = std::make_unique<btTriangleMesh>();
  for (size_t i = 0; i < tris.size(); i += 3)
    mesh->addTriangle(toBt(scale(v[tris[i]], s)), toBt(scale(v[tris[i + 1]], s)),
                      toBt(scale(v[tris[i + 2]], s)), false);
  // The shape refers to the triangle mesh without owning it, so the mesh is handed over in
  // out.mesh and must live as long as the shape. Volume stays 0 on this path.
  out.shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
  out.mesh = std::move(mesh);
}

}  // namespace

BuiltShape ShapeFactory::build(const ColliderShape& desc, const MeshCollider* mesh, Vec3 scaleIn, bool hull) {
  BuiltShape out;
  Vec3 s = absScale(scaleIn);
  switch (desc.kind) {
    case ColliderShape::Kind::Box: buildBox(desc, s, out); break;
    case ColliderShape::Kind::Sphere: buildSphere(desc, s, out); break;
    case ColliderShape::Kind::Capsule: buildCapsule(desc, s, out); break;
    case ColliderShape::Kind::Mesh: buildMesh(mesh, s, hull, out); break;
  }
  // The signed scale is used here, so mirroring moves the centre to the other side: center.x 1
  // under scale.x -2 gives -2. Mesh vertices already carry their position and need no offset.
  out.offset = desc.kind == ColliderShape::Kind::Mesh ? Vec3{} : scale(desc.center, scaleIn);
  return out;
}

MassProperties ShapeFactory::massProperties(const std::vector<MassPart>& parts, float mass) {
  MassProperties out;
  if (parts.empty()) {
    // Two fifths of mass times radius squared, with radius 0.5: a mass of 10 gives 1 on each axis.
    float i = 0.4f * mass * 0.25f;
    out.inertia = {i, i, i};
    return out;
  }
  float totalVolume = 0;
  for (const auto& p : parts) totalVolume += p.volume;
  auto shareOf = [&](const MassPart& p) {
    // Volumes 1 and 3 split a mass of 8 into 2 and 6. When all volumes are 0 the parts share
    // equally, which avoids dividing by zero.
    return totalVolume > 0 ? mass * p.volume / totalVolume : mass / float(parts.size());
  };
  Vec3 com;
  for (const auto& p : parts) com += p.pose.position * shareOf(p);
  // The shares add up to mass, so this is the weighted mean and mass must not be 0. Shares 2 and 6
  // at x = 0 and x = 4 put the centre at x = 3.
  com = com / mass;
  // Each part's inertia turned into the object frame, moved to the common centre.
  btMatrix3x3 total(0, 0, 0, 0, 0, 0, 0, 0, 0);
  for (const auto& p : parts) {
    float m = shareOf(p);
    btVector3 local(0, 0, 0);
    p.shape->calculateLocalInertia(m, local);
    btMatrix3x3 r(toBt(p.pose.rotation));
    btMatrix3x3 diag(local.x(), 0, 0, 0, local.y(), 0, 0, 0, local.z());
    btMatrix3x3 rotated = r * diag * r.transpose();
    btVector3 d = toBt(p.pose.position - com);
    // Parallel axis theorem: a part of mass 2 lying 3 along x from the common centre adds nothing
    // about x and 18 about y and z.
    btMatrix3x3 shift(d.dot(d) - d.x() * d.x(), -d.x() * d.y(), -d.x() * d.z(), -d.y() * d.x(),
                      d.dot(d) - d.y() * d.y(), -d.y() * d.z(), -d.z() * d.x(), -d.z() * d.y(),
                      d.dot(d) - d.z() * d.z());
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) total[i][j] += rotated[i][j] + m * shift[i][j];
  }
  out.centerOfMass = com;
  // Only the diagonal is kept, and this floor, which grows with the mass, holds each moment above
  // zero.
  const float floorValue = 1e-6f * mass;
  out.inertia = {std::max(float(total[0][0]), floorValue), std::max(float(total[1][1]), floorValue),
                 std::max(float(total[2][2]), floorValue)};
  return out;
}

float ShapeFactory::innerRadius(const btCollisionShape& shape) {
  btVector3 lo, hi;
  // Bounds are taken in the shape's own frame, so half extents of 1, 2 and 3 give 1.
  shape.getAabb(btTransform::getIdentity(), lo, hi);
  btVector3 e = (hi - lo) * 0.5f;
  return float(std::min({e.x(), e.y(), e.z()}));
}

}  // namespace eng::detail
