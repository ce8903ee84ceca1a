/*
 * Generates primitive meshes from three pieces: flat quads, discs, and surfaces of revolution
 * swept from a profile. Each piece appends its own vertices to a shared MeshData, so faces that
 * meet at a hard edge keep separate normals there. Triangles go through one helper that settles
 * the winding from the vertex normals, which is why shape code can list corners without minding
 * their direction. Vertices must therefore be added, with outward normals, before the triangles
 * that use them.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Appends a vertex and answers its index.
uint32_t addVertex(MeshData& m, Vec3 p, Vec3 n, Vec2 uv) {
  m.vertices.push_back({p, n.normalized(), uv});
  return uint32_t(m.vertices.size() - 1);
}

// Appends a triangle wound outward: the face normal agrees with the vertex normals.
void addTriangle(MeshData& m, uint32_t a, uint32_t b, uint32_t c) {
  const auto& va = m.vertices[a];
  const auto& vb = m.vertices[b];
  const auto& vc = m.vertices[c];
  // The cross product's direction depends on corner order. Swapping two corners flips it when it
  // points against the summed normals; the box's +X face, whose axes cross to -X, is turned round
  // this way.
  Vec3 face = cross(vb.position - va.position, vc.position - va.position);
  Vec3 outward = va.normal + vb.normal + vc.normal;
  if (dot(face, outward) < 0) std::swap(b, c);
  m.indices.insert(m.indices.end(), {a, b, c});
}

// Corners must run around the edge in order, either way round, since the two triangles share the
// diagonal a-c.
void addQuad(MeshData& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  addTriangle(m, a, b, c);
  addTriangle(m, a, c, d);
}

// A flat disc at height y facing `up` (+1) or down (-1).
void addDisc(MeshData& m, float y, float radius, int segments, float facing) {
  // The disc has its own rim vertices with a vertical normal, so lighting breaks sharply where it
  // meets a side wall. The texture shows as the circle inscribed in the unit square.
  Vec3 n{0, facing, 0};
  uint32_t centre = addVertex(m, {0, y, 0}, n, {0.5f, 0.5f});
  uint32_t first = uint32_t(m.vertices.size());
  for (int i = 0; i <= segments; ++i) {
    float a = 2 * kPi * float(i) / float(segments);
    float x = std::cos(a), z = std::sin(a);
    addVertex(m, {x * radius, y, z * radius}, n, {0.5f + x * 0.5f, 0.5f + z * 0.5f});
  }
  for (int i = 0; i < segments; ++i) addTriangle(m, centre, first + uint32_t(i), first + uint32_t(i) + 1);
}

// Rings of a surface of revolution: profile points (radius, height) with their
// (radial, vertical) normals, from bottom to top.
struct ProfilePoint {
  float radius, y, nr, ny, v;
};

void addRevolution(MeshData& m, const std::vector<ProfilePoint>& profile, int segments) {
  uint32_t base = uint32_t(m.vertices.size());
  // One vertex more than there are segments: the last sits where the first does, but with u = 1
  // instead of 0, so the texture does not run backwards across the closing strip.
  const uint32_t ring = uint32_t(segments + 1);
  for (const ProfilePoint& p : profile)
    for (int i = 0; i <= segments; ++i) {
      float a = 2 * kPi * float(i) / float(segments);
      float x = std::cos(a), z = std::sin(a);
      addVertex(m, {x * p.radius, p.y, z * p.radius}, {x * p.nr, p.ny, z * p.nr},
                {float(i) / float(segments), p.v});
    }
  for (uint32_t r = 0; r + 1 < profile.size(); ++r)
    for (uint32_t i = 0; i < uint32_t(segments); ++i) {
      // a and b lie on the lower ring, d and c above them. A lower ring of radius 0 makes a and b
      // coincide, an upper one makes c and d coincide, so one triangle per step remains there.
      uint32_t a = base + r * ring + i, b = a + 1, c = a + ring + 1, d = a + ring;
      // Skip the empty triangles where a ring shrinks to a point (sphere poles).
      if (profile[r].radius > 1e-6f) addTriangle(m, a, b, c);
      if (profile[r + 1].radius > 1e-6f) addTriangle(m, a, c, d);
    }
}

}  // namespace

MeshData MeshBuilder::build(MeshShape shape, int segments) {
  // Direct calls to the round shapes bypass this minimum, so those callers must keep to it
  // themselves.
  segments = std::max(3, segments);
  switch (shape) {
    case MeshShape::Box: return box();
    case MeshShape::Sphere: return sphere(segments);
    case MeshShape::Cylinder: return cylinder(segments);
    case MeshShape::Capsule: return capsule(segments);
    case MeshShape::Plane: return plane();
    case MeshShape::Cone: return cone(segments);
  }
  return box();
}

MeshData MeshBuilder::box() {
  MeshData m;
  // Each face: its normal and two in-plane axes.
  const Vec3 faces[6][3] = {
      {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
  };
  // Four vertices per face, 24 in all, because a corner shared between faces could hold just one
  // normal.
  for (const auto& f : faces) {
    Vec3 n = f[0], u = f[1], v = f[2];
    Vec3 c = n * 0.5f;
    uint32_t a = addVertex(m, c - u * 0.5f - v * 0.5f, n, {0, 0});
    uint32_t b = addVertex(m, c + u * 0.5f - v * 0.5f, n, {1, 0});
    uint32_t cc = addVertex(m, c + u * 0.5f + v * 0.5f, n, {1, 1});
    uint32_t d = addVertex(m, c - u * 0.5f + v * 0.5f, n, {0, 1});
    addQuad(m, a, b, cc, d);
  }
  return m;
}

MeshData MeshBuilder::sphere(int segments) {
  MeshData m;
  // At least two bands, so there is an equator between the poles. With 24 segments there are 12
  // bands and 13 rows of 25 vertices; after the pole triangles are skipped, 528 triangles remain.
  int rings = std::max(2, segments / 2);
  std::vector<ProfilePoint> profile;
  for (int r = 0; r <= rings; ++r) {
    float phi = -kPi / 2 + kPi * float(r) / float(rings);
    float c = std::cos(phi), s = std::sin(phi);
    profile.push_back({0.5f * c, 0.5f * s, c, s, float(r) / float(rings)});
  }
  // Cosine at the poles may come out slightly off zero; an exact 0 puts those vertices on the axis
  // and below the skip threshold.
  profile.front().radius = profile.back().radius = 0;
  addRevolution(m, profile, segments);
  return m;
}

MeshData MeshBuilder::cylinder(int segments) {
  MeshData m;
  addRevolution(m, {{0.5f, -1, 1, 0, 0}, {0.5f, 1, 1, 0, 1}}, segments);
  addDisc(m, 1, 0.5f, segments, 1);
  addDisc(m, -1, 0.5f, segments, -1);
  return m;
}

MeshData MeshBuilder::capsule(int segments) {
  MeshData m;
  int capRings = std::max(2, segments / 4);
  std::vector<ProfilePoint> profile;
  // Bottom cap centred at y = -0.5, then the straight part, then the top cap at +0.5.
  for (int r = 0; r <= capRings; ++r) {
    float phi = -kPi / 2 + (kPi / 2) * float(r) / float(capRings);
    float c = std::cos(phi), s = std::sin(phi);
    profile.push_back({0.5f * c, -0.5f + 0.5f * s, c, s, 0.25f * float(r) / float(capRings)});
  }
  for (int r = 0; r <= capRings; ++r) {
    float phi = (kPi / 2) * float(r) / float(capRings);
    float c = std::cos(phi), s = std::sin(phi);
    profile.push_back({0.5f * c, 0.5f + 0.5f * s, c, s, 0.75f + 0.25f * float(r) / float(capRings)});
  }
  profile.front().radius = profile.back().radius = 0;
  addRevolution(m, profile, segments);
  return m;
}

MeshData MeshBuilder::plane() {
  MeshData m;
  Vec3 n{0, 1, 0};
  uint32_t a = addVertex(m, {-5, 0, -5}, n, {0, 0});
  uint32_t b = addVertex(m, {5, 0, -5}, n, {1, 0});
  uint32_t c = addVertex(m, {5, 0, 5}, n, {1, 1});
  uint32_t d = addVertex(m, {-5, 0, 5}, n, {0, 1});
  addQuad(m, a, b, c, d);
  return m;
}

MeshData MeshBuilder::cone(int segments) {
  MeshData m;
  // Side normals lean up by the slope: radius 0.5 over height 1.
  float len = std::sqrt(1.0f + 0.25f);
  // The side runs (-0.5, 1) in radius and height, and (1, 0.5) is perpendicular to it; dividing by
  // the length, about 1.118, gives roughly (0.894, 0.447).
  float nr = 1.0f / len, ny = 0.5f / len;
  addRevolution(m, {{0.5f, -0.5f, nr, ny, 0}, {0, 0.5f, nr, ny, 1}}, segments);
  addDisc(m, -0.5f, 0.5f, segments, -1);
  return m;
}

}  // namespace eng
