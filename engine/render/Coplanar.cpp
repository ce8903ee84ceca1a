/*
 * Reports pairs of faces that would fight in the depth buffer. Shown box and plane renderers are
 * broken into axis-aligned faces in world space, which are grouped by axis, direction and rounded
 * plane position. Faces from the same or the next group are then compared exactly for distance and
 * shared area. Two renderers can appear more than once, as a pair is reported per matching face:
 * two identical boxes in the same place give five.
 */
#include "engine/render/Coplanar.h"

#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/Scene.h"
#include "engine/render/Mat4.h"
#include "engine/render/MeshRenderer.h"

namespace eng {

namespace {

constexpr float kSame = 0.002f;      // metres: closer planes count as one
constexpr float kOverlap = 0.0004f;  // square metres of shared area that shows

// One world-space rectangle: `axis` is its normal's axis (0 to 2), `sign` the way it faces and
// `at` its position on that axis.
struct Face {
  const MeshRenderer* r;
  int axis, sign;
  float at;
  float lo[2], hi[2];  // extent along the two other axes
};

// Whether the matrix maps each axis onto an axis (any scale, any sign).
bool axisAligned(const Mat4& m) {
  // A column is where one local axis lands. It counts as aligned when a single component holds
  // nearly its whole length; a zero-length column, as from a zero size, rejects the shape.
  for (int c = 0; c < 3; ++c) {
    int big = 0;
    float len = 0;
    for (int r = 0; r < 3; ++r) len += m.at(r, c) * m.at(r, c);
    len = std::sqrt(len);
    if (len <= 0) return false;
    for (int r = 0; r < 3; ++r)
      if (std::fabs(m.at(r, c)) > 0.999f * len) ++big;
    if (big != 1) return false;
  }
  return true;
}

void addFaces(const MeshRenderer& r, std::vector<Face>& out) {
  if (r.mesh || (r.shape != MeshShape::Box && r.shape != MeshShape::Plane)) return;
  // Applied right to left: size, then the renderer's offset, then the object's world transform.
  Mat4 m = Mat4::worldOf(r.transform()) * Mat4::translation(r.offset) * Mat4::scaling(r.size);
  if (!axisAligned(m)) return;
  const bool plane = r.shape == MeshShape::Plane;
  // Local half extents: a box is 1 unit across, a plane 10 by 10 with no thickness.
  const float hx = plane ? 5 : 0.5f, hy = plane ? 0 : 0.5f, hz = plane ? 5 : 0.5f;
  Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
  for (float x : {-hx, hx})
    for (float y : {-hy, hy})
      for (float z : {-hz, hz}) {
        Vec3 p = m.transformPoint({x, y, z});
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
      }
  const float l[3] = {lo.x, lo.y, lo.z}, h[3] = {hi.x, hi.y, hi.z};
  auto face = [&](int axis, int sign) {
    Face f{&r, axis, sign, sign > 0 ? h[axis] : l[axis], {}, {}};
    // Stores the two remaining axes in ascending order, so faces on the same axis compare like
    // with like: for axis 1, slot 0 is x and slot 1 is z.
    for (int k = 0, j = 0; k < 3; ++k)
      if (k != axis) f.lo[j] = l[k], f.hi[j] = h[k], ++j;
    out.push_back(f);
  };
  if (plane) {
    // One-sided: the face its normal points out of.
    Vec3 n = m.transformDirection({0, 1, 0});
    const float c[3] = {n.x, n.y, n.z};
    for (int a = 0; a < 3; ++a)
      if (std::fabs(c[a]) > 0.5f) face(a, c[a] > 0 ? 1 : -1);
    return;
  }
  // Undersides are left out: no camera looks up from below the ground.
  for (int a = 0; a < 3; ++a)
    for (int s : {-1, 1})
      if (a != 1 || s > 0) face(a, s);
}

}  // namespace

std::vector<CoplanarPair> findCoplanarFaces(const Scene& scene) {
  std::vector<Face> faces;
  for (const MeshRenderer* r : scene.findObjectsOfType<MeshRenderer>())
    if (r->shown() && r->color.a > 0) addFaces(*r, faces);
  std::map<std::tuple<int, int, long>, std::vector<size_t>> buckets;
  for (size_t i = 0; i < faces.size(); ++i)
    buckets[{faces[i].axis, faces[i].sign, std::lround(faces[i].at / kSame)}].push_back(i);
  std::vector<CoplanarPair> out;
  const char* axes = "xyz";
  for (const auto& [key, list] : buckets) {
    const auto [axis, sign, cell] = key;
    // Neighbouring cells too, so planes either side of a cell border still meet.
    std::vector<size_t> near = list;
    // Looking one cell up is enough, since the cell below looks up at this one. Planes at 0.0029
    // and 0.0031 round to cells 1 and 2 and meet here.
    auto next = buckets.find({axis, sign, cell + 1});
    if (next != buckets.end()) near.insert(near.end(), next->second.begin(), next->second.end());
    for (size_t i : list)
      for (size_t j : near) {
        // Within one cell both orders of a pair come up, so the later index is kept. A face from
        // the next cell is met once and must stay, even with a lower index.
        if (j <= i && std::find(list.begin(), list.end(), j) != list.end()) continue;
        const Face &a = faces[i], &b = faces[j];
        // Neighbouring cells can hold planes nearly two cells apart, so the real distance is
        // checked again.
        if (a.r == b.r || a.r->depthBias != b.r->depthBias || std::fabs(a.at - b.at) > kSame) continue;
        float w = std::min(a.hi[0], b.hi[0]) - std::max(a.lo[0], b.lo[0]);
        float h = std::min(a.hi[1], b.hi[1]) - std::max(a.lo[1], b.lo[1]);
        // Faces that merely touch share no width or height; slivers under about 2 cm by 2 cm are
        // ignored too.
        if (w <= 0 || h <= 0 || w * h < kOverlap) continue;
        char buf[64];
        std::snprintf(buf, sizeof buf, "%c = %.3f facing %c", axes[axis], double(a.at), sign > 0 ? '+' : '-');
        out.push_back({a.r, b.r, buf});
      }
  }
  return out;
}

}  // namespace eng
