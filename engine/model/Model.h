#pragma once
// A model as loaded from a glTF 2.0 file, held on the CPU so headless runs and tests
// can read its nodes and clips and the window can draw it.
//
// Coordinates are the engine's: the file's right-handed frame is mirrored on X on
// load (positions and normals negate x, rotations become (x, -y, -z, w), triangles
// are rewound), so a model that faces +Z in the file faces +Z here, and 1 unit stays
// 1 metre. Nodes keep the file's order; a parent always comes before its children's
// indices are used, but not necessarily before them in the list.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/TextureImage.h"
#include "engine/ui/Color.h"

namespace eng {

struct ModelMaterial {
  std::string name;
  Color baseColor = Color::white();             // baseColorFactor
  std::shared_ptr<const TextureImage> texture;  // baseColorTexture, or null
  bool blend = false;                           // alphaMode BLEND
};

// One drawable part of a node: triangles and the material they use (-1: plain white).
struct ModelPrimitive {
  std::shared_ptr<const MeshData> mesh;
  int material = -1;
};

struct ModelNode {
  std::string name;
  int parent = -1;
  std::vector<int> children;
  Vec3 translation{};
  Quat rotation{};
  Vec3 scale = Vec3::one();
  std::vector<ModelPrimitive> primitives;
};

// Keyframes of one node's translation, rotation or scale. `values` holds 3 floats a
// key (4 for rotation, x y z w), one key per time; step channels hold each key until
// the next, linear ones interpolate (rotations by slerp).
struct ModelChannel {
  enum class Path { Translation, Rotation, Scale };
  int node = -1;
  Path path = Path::Translation;
  bool step = false;
  std::vector<float> times;
  std::vector<float> values;
  // Every key the same (marked by the loader): the channel samples to `held` at any
  // time, worked out once as interpolating that key with itself gives it.
  bool constant = false;
  float held[4] = {};
};

struct ModelClip {
  std::string name;
  float duration = 0;  // seconds: the last key of any channel
  std::vector<ModelChannel> channels;
};

// A node's local placement.
struct NodePose {
  Vec3 translation{};
  Quat rotation{};
  Vec3 scale = Vec3::one();
};

struct Model {
  std::string source;  // the file it came from
  std::vector<ModelNode> nodes;
  std::vector<int> roots;  // the nodes of the default scene, in order
  std::vector<ModelMaterial> materials;
  std::vector<ModelClip> clips;

  // -1 / null when absent.
  int findNode(std::string_view name) const;
  const ModelClip* findClip(std::string_view name) const;
  size_t triangleCount() const;
  // The rest pose of every node.
  std::vector<NodePose> restPose() const;
};

// Writes the clip's pose at `seconds` (clamped to 0..duration) into `poses` (one per
// model node, usually started from the rest pose); nodes the clip does not move keep
// what `poses` holds.
void sampleClip(const ModelClip& clip, float seconds, std::vector<NodePose>& poses);
// The same, `keys` (one per channel, kept by the caller from one call to the next)
// remembering where each channel's last sample fell, so a clip played forward finds
// its keys without a search. Any contents are fine: a wrong guess is searched.
void sampleClip(const ModelClip& clip, float seconds, std::vector<NodePose>& poses,
                std::vector<uint32_t>& keys);
// Marks the channel constant when every key holds the same value (see ModelChannel).
void markConstant(ModelChannel& channel);

}  // namespace eng
