/*
 * Looks up parts of a loaded model and samples its clips into node poses. sampleClip clamps the
 * time once, then each channel either copies its held value or finds the keys around that time and
 * blends them into its node's pose. markConstant works out held through the same lerp and slerp
 * calls that sampling uses, so a change to one has to be made to the other.
 */
#include "engine/model/Model.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {

int Model::findNode(std::string_view name) const {
  // With duplicate names the first node in the list wins.
  for (size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].name == name) return int(i);
  return -1;
}

const ModelClip* Model::findClip(std::string_view name) const {
  for (const ModelClip& c : clips)
    if (c.name == name) return &c;
  return nullptr;
}

size_t Model::triangleCount() const {
  size_t n = 0;
  for (const ModelNode& node : nodes)
    for (const ModelPrimitive& p : node.primitives) n += p.mesh ? p.mesh->triangleCount() : 0;
  return n;
}

std::vector<NodePose> Model::restPose() const {
  std::vector<NodePose> poses(nodes.size());
  for (size_t i = 0; i < nodes.size(); ++i)
    poses[i] = {nodes[i].translation, nodes[i].rotation, nodes[i].scale};
  return poses;
}

namespace {

Vec3 vec3At(const std::vector<float>& v, size_t key) { return {v[key * 3], v[key * 3 + 1], v[key * 3 + 2]}; }
Quat quatAt(const std::vector<float>& v, size_t key) {
  return {v[key * 4], v[key * 4 + 1], v[key * 4 + 2], v[key * 4 + 3]};
}

}  // namespace

namespace {

// The first key after t, as std::upper_bound finds it, trying the last answer and
// the one after it before searching.
size_t keyAfter(const std::vector<float>& times, float t, uint32_t& hint) {
  // True when key n is the first after t: in times {0, 0.5, 1}, t = 0.5 gives n = 2, and t = 1
  // gives 3, one past the end.
  auto fits = [&](size_t n) { return (n == 0 || times[n - 1] <= t) && (n == times.size() || times[n] > t); };
  size_t n = hint;
  // The range test comes before fits, which would read past the end for a stale n.
  if (n > times.size() || !fits(n)) {
    n = n < times.size() && fits(n + 1)
            ? n + 1
            : size_t(std::upper_bound(times.begin(), times.end(), t) - times.begin());
  }
  hint = uint32_t(n);
  return n;
}

void sampleChannel(const ModelChannel& ch, float t, NodePose& pose, uint32_t& hint) {
  if (ch.constant) {
    switch (ch.path) {
      case ModelChannel::Path::Translation: pose.translation = {ch.held[0], ch.held[1], ch.held[2]}; break;
      case ModelChannel::Path::Scale: pose.scale = {ch.held[0], ch.held[1], ch.held[2]}; break;
      case ModelChannel::Path::Rotation:
        pose.rotation = {ch.held[0], ch.held[1], ch.held[2], ch.held[3]};
        break;
    }
    return;
  }
  // The last key at or before t, and how far toward the next one t is.
  const size_t next = keyAfter(ch.times, t, hint);
  // Before the first key or past the last, a and b are the same key, so span is 0 and f stays 0.
  // In between, with times {0, 0.5, 1} and t = 0.6, next is 2, a is 1, b is 2 and f is 0.1 / 0.5 =
  // 0.2.
  size_t b = std::min(next, ch.times.size() - 1);
  size_t a = next == 0 ? 0 : next - 1;
  float span = ch.times[b] - ch.times[a];
  float f = (ch.step || span <= 0) ? 0 : std::clamp((t - ch.times[a]) / span, 0.0f, 1.0f);
  switch (ch.path) {
    case ModelChannel::Path::Translation:
      pose.translation = lerp(vec3At(ch.values, a), vec3At(ch.values, b), f);
      break;
    case ModelChannel::Path::Scale: pose.scale = lerp(vec3At(ch.values, a), vec3At(ch.values, b), f); break;
    case ModelChannel::Path::Rotation:
      pose.rotation = Quat::slerp(quatAt(ch.values, a), quatAt(ch.values, b), f).normalized();
      break;
  }
}

}  // namespace

void sampleClip(const ModelClip& clip, float seconds, std::vector<NodePose>& poses,
                std::vector<uint32_t>& keys) {
  if (keys.size() != clip.channels.size()) keys.assign(clip.channels.size(), 0);
  const float t = std::clamp(seconds, 0.0f, clip.duration);
  for (size_t i = 0; i < clip.channels.size(); ++i) {
    const ModelChannel& ch = clip.channels[i];
    // A channel without keys must be skipped, as its times.size() - 1 would wrap around.
    if (ch.node < 0 || size_t(ch.node) >= poses.size() || ch.times.empty()) continue;
    sampleChannel(ch, t, poses[size_t(ch.node)], keys[i]);
  }
}

void sampleClip(const ModelClip& clip, float seconds, std::vector<NodePose>& poses) {
  std::vector<uint32_t> keys;
  sampleClip(clip, seconds, poses, keys);
}

void markConstant(ModelChannel& ch) {
  ch.constant = false;
  const size_t comps = ch.path == ModelChannel::Path::Rotation ? 4 : 3;
  if (ch.times.empty() || ch.values.size() != ch.times.size() * comps) return;
  // Compares each component with the same one of key 0, for a translation values[4] with
  // values[1]. Comparing bits tells 0 from -0, which a float compare would call equal; identical
  // NaNs pass here and are caught by the next loop.
  for (size_t i = comps; i < ch.values.size(); ++i)
    if (std::memcmp(&ch.values[i], &ch.values[i % comps], sizeof(float)) != 0) return;
  for (float v : ch.values)
    if (!std::isfinite(v)) return;
  if (comps == 3) {
    const Vec3 v = vec3At(ch.values, 0), h = lerp(v, v, 0);
    ch.held[0] = h.x, ch.held[1] = h.y, ch.held[2] = h.z;
  } else {
    const Quat q = quatAt(ch.values, 0);
    // A key far from unit length slerps along an arc that depends on the time.
    if (!(q.dotWith(q) > 0.9995f)) return;
    const Quat h = Quat::slerp(q, q, 0).normalized();
    ch.held[0] = h.x, ch.held[1] = h.y, ch.held[2] = h.z, ch.held[3] = h.w;
  }
  // Set last, so each return above leaves the channel to normal sampling.
  ch.constant = true;
}

}  // namespace eng
