#include "engine/model/Model.h"

#include <algorithm>

namespace eng {

int Model::findNode(std::string_view name) const {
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

void sampleClip(const ModelClip& clip, float seconds, std::vector<NodePose>& poses) {
  const float t = std::clamp(seconds, 0.0f, clip.duration);
  for (const ModelChannel& ch : clip.channels) {
    if (ch.node < 0 || size_t(ch.node) >= poses.size() || ch.times.empty()) continue;
    // The last key at or before t, and how far toward the next one t is.
    auto next = std::upper_bound(ch.times.begin(), ch.times.end(), t);
    size_t b = size_t(std::min<std::ptrdiff_t>(next - ch.times.begin(), std::ptrdiff_t(ch.times.size() - 1)));
    size_t a = next == ch.times.begin() ? 0 : size_t(next - ch.times.begin()) - 1;
    float span = ch.times[b] - ch.times[a];
    float f = (ch.step || span <= 0) ? 0 : std::clamp((t - ch.times[a]) / span, 0.0f, 1.0f);
    NodePose& pose = poses[size_t(ch.node)];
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
}

}  // namespace eng
