// [model] Reading glTF files: nodes, meshes, materials, textures, clips; bad files.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "engine/model/GltfLoader.h"

using namespace eng;

namespace {

const std::filesystem::path kDir = QUILLORA_TEST_MODELS;
const std::filesystem::path kFigure = kDir / "test_figure.glb";

// A missing name records a failure but does not stop the test, so the index is raised from -1 to
// 0. Cast to size_t, -1 would become a huge index. The model must have at least one node.
const ModelNode& nodeNamed(const Model& m, const char* name) {
  int i = m.findNode(name);
  EXPECT_GE(i, 0) << name;
  return m.nodes[size_t(std::max(i, 0))];
}

std::filesystem::path scratch(const std::string& name, const std::string& bytes) {
  auto p = std::filesystem::temp_directory_path() / ("quillora_model_" + name);
  // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
  // before the path is handed out.
  std::ofstream(p, std::ios::binary) << bytes;
  return p;
}

}  // namespace

TEST(GltfLoader, ReadsTheNodeTreeWithNamesAndPlacements) {
  GltfResult r = loadGltf(kFigure);
  // The tests below read through the model pointer, so a failed load has to end the test here,
  // with the loader's own reason.
  ASSERT_TRUE(r.model) << r.error;
  const Model& m = *r.model;
  ASSERT_EQ(m.roots.size(), 1u);
  EXPECT_EQ(m.nodes[size_t(m.roots[0])].name, "Hips");
  for (const char* n :
       {"Torso", "Head", "ArmL", "ArmR", "LegL", "LegR", "EyeL", "EyeR", "BrowL", "BrowR", "Mouth_Smile",
        "Mouth_Frown", "Mouth_Open", "Cloth_0", "Cloth_1", "Hair_0", "Hair_1", "Shoes_0", "Shoes_1"})
    EXPECT_GE(m.findNode(n), 0) << n;
  const ModelNode& head = nodeNamed(m, "Head");
  EXPECT_EQ(m.nodes[size_t(head.parent)].name, "Torso");
  // The file's left arm sits at +x in its right-handed frame: -x in ours, still on
  // the figure's left as it faces +Z.
  EXPECT_FLOAT_EQ(nodeNamed(m, "ArmL").translation.x, -0.25f);
  EXPECT_FLOAT_EQ(nodeNamed(m, "ArmL").translation.y, 0.35f);
  EXPECT_FLOAT_EQ(nodeNamed(m, "EyeL").translation.z, 0.23f);
}

TEST(GltfLoader, MeshesAreWoundOutwardAfterTheMirrorAndCarryColoursAndTextures) {
  GltfResult r = loadGltf(kFigure);
  ASSERT_TRUE(r.model) << r.error;
  const Model& m = *r.model;
  const ModelNode& torso = nodeNamed(m, "Torso");
  ASSERT_EQ(torso.primitives.size(), 1u);
  const MeshData& mesh = *torso.primitives[0].mesh;
  EXPECT_EQ(mesh.triangleCount(), 12u);
  // Mirroring one axis reverses the turn of a triangle, so its index order must be reversed too.
  // The cross product of the edges shows the turn: (0,0,0), (1,0,0), (0,1,0) gives (0,0,1), which
  // must point the same way as the stored normal.
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const MeshVertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                     &c = mesh.vertices[mesh.indices[i + 2]];
    EXPECT_GT(dot(cross(b.position - a.position, c.position - a.position), a.normal), 0)
        << "triangle " << i / 3;
  }
  // Torso material: the blue factor, no texture.
  const ModelMaterial& blue = m.materials[size_t(torso.primitives[0].material)];
  EXPECT_FLOAT_EQ(blue.baseColor.b, 0.9f);
  EXPECT_FALSE(blue.texture);
  // Head: the embedded 4 x 4 PNG, decoded to RGBA.
  const ModelNode& head = nodeNamed(m, "Head");
  const ModelMaterial& skin = m.materials[size_t(head.primitives[0].material)];
  ASSERT_TRUE(skin.texture);
  EXPECT_EQ(skin.texture->width, 4);
  // Four bytes for each of 16 pixels, 64 in all, whatever channels the PNG itself stores.
  EXPECT_EQ(skin.texture->rgba.size(), 4u * 4u * 4u);
  EXPECT_EQ(skin.texture->rgba[0], 250);  // top-left pixel (250, 200, 160)
  // Cloth carries COLOR_0: darker at its bottom than at its top.
  const MeshData& cloth = *nodeNamed(m, "Cloth_0").primitives[0].mesh;
  // The two start at opposite ends of the 0 to 1 range, so the first vertex already pulls them
  // towards real values.
  float low = 1, high = 0;
  for (const MeshVertex& v : cloth.vertices) {
    low = std::min(low, v.color.r);
    high = std::max(high, v.color.r);
  }
  EXPECT_NEAR(low, 0.5f, 1e-3f);
  EXPECT_NEAR(high, 1.0f, 1e-3f);
}

TEST(GltfLoader, ClipsSampleBetweenKeysAndHoldOutsideThem) {
  GltfResult r = loadGltf(kFigure);
  ASSERT_TRUE(r.model) << r.error;
  const Model& m = *r.model;
  for (const char* c : {"idle", "blink", "run", "cheer"}) EXPECT_TRUE(m.findClip(c)) << c;
  const ModelClip& run = *m.findClip("run");
  EXPECT_FLOAT_EQ(run.duration, 0.5f);
  const int hips = m.findNode("Hips"), leg = m.findNode("LegL");
  struct Case {
    float t;
    float hipsY;
    float legDegrees;
  };
  // At 0.125, half of 0.25, the hips are halfway from 0.5 to 0.55 and the leg halfway to 40
  // degrees. Times -1 and 9 lie outside the half-second clip and must hold its ends: wrapping is
  // not the sampler's work.
  for (Case c : {Case{0, 0.5f, 0}, Case{0.125f, 0.525f, 20}, Case{0.25f, 0.55f, 40}, Case{-1, 0.5f, 0},
                 Case{9, 0.5f, 0}}) {
    // sampleClip writes into the poses it is given, so each time starts from a new rest pose.
    std::vector<NodePose> poses = m.restPose();
    sampleClip(run, c.t, poses);
    EXPECT_NEAR(poses[size_t(hips)].translation.y, c.hipsY, 1e-4f) << "t=" << c.t;
    EXPECT_NEAR(Quat::angle(poses[size_t(leg)].rotation, Quat::identity()), c.legDegrees, 0.1f)
        << "t=" << c.t;
  }
  // Nodes the clip does not move keep the pose they had.
  std::vector<NodePose> poses = m.restPose();
  // A translation no clip would give by chance, so a write to the untouched node shows up.
  poses[size_t(m.findNode("Head"))].translation = {7, 7, 7};
  sampleClip(run, 0.3f, poses);
  EXPECT_EQ(poses[size_t(m.findNode("Head"))].translation, (Vec3{7, 7, 7}));
}

TEST(GltfLoader, BadFilesAnswerNoModelAndSayWhy) {
  std::string good;
  {
    // The braces close the figure file as soon as its bytes are copied.
    std::ifstream in(kFigure, std::ios::binary);
    good.assign(std::istreambuf_iterator<char>(in), {});
  }
  struct Case {
    const char* what;
    std::filesystem::path file;
  };
  // The rows fail at different stages: opening the file, recognising its format, reading its full
  // length, parsing its JSON, and resolving a mesh index that points at nothing.
  const Case cases[] = {
      {"missing", kDir / "no_such_model.glb"},
      {"empty", scratch("empty.glb", "")},
      {"not glTF at all", scratch("text.glb", "hello, I am not a model")},
      {"cut short", scratch("short.glb", good.substr(0, good.size() / 2))},
      {"bad JSON", scratch("bad.gltf", "{\"asset\": {\"version\": \"2.0\"}, \"nodes\": [")},
      {"node with a missing mesh",
       scratch("nomesh.gltf", R"({"asset":{"version":"2.0"},"nodes":[{"mesh":3}]})")},
  };
  for (const Case& c : cases) {
    GltfResult r = loadGltf(c.file);
    EXPECT_FALSE(r.model) << c.what;
    EXPECT_FALSE(r.error.empty()) << c.what;
    // The reason must fit on one line, as a log entry does.
    EXPECT_EQ(r.error.find('\n'), std::string::npos) << c.what;
  }
}

// Sampling with remembered keys gives the same poses as a fresh search, whichever way
// time moves (forward, back, wrapping, outside the clip), and a constant channel holds
// exactly what interpolating its key gives.
TEST(GltfLoader, RememberedKeysAndConstantChannelsSampleAsASearchDoes) {
  GltfResult r = loadGltf(kFigure);
  ASSERT_TRUE(r.model) << r.error;
  const Model& m = *r.model;
  // A copy, because a channel is added below and the loaded model must stay as it was.
  ModelClip clip = *m.findClip("run");
  ModelChannel still;
  still.node = m.findNode("Head");
  still.path = ModelChannel::Path::Rotation;
  still.times = {0, 0.2f, 0.5f};
  // The negative zero matters because the poses are compared byte by byte, and 0.0 and -0.0 differ
  // in their bits though they compare equal.
  const Quat q = Quat::euler({10, -0.0f, 30});
  // A rotation key takes four floats, so three equal keys make twelve values.
  for (int k = 0; k < 3; ++k) still.values.insert(still.values.end(), {q.x, q.y, q.z, q.w});
  // Copied before markConstant runs, so this one keeps going through the ordinary key search.
  ModelChannel searched = still;
  markConstant(still);
  EXPECT_TRUE(still.constant);
  clip.channels.push_back(still);
  ModelClip plain = clip;
  // The two clips now differ in their last channel alone: constant in one, searched in the other.
  plain.channels.back() = searched;
  // Kept outside the loop on purpose: each sample starts from the keys the previous time left
  // behind, which may be too late, too early or outside the clip.
  std::vector<uint32_t> keys;
  for (float t : {0.0f, 0.01f, 0.02f, 0.26f, 0.49f, 0.5f, 0.03f, -1.0f, 9.0f, 0.25f, 0.1f, 0.12f}) {
    std::vector<NodePose> remembered = m.restPose(), fresh = m.restPose();
    sampleClip(clip, t, remembered, keys);
    sampleClip(plain, t, fresh);
    for (size_t i = 0; i < fresh.size(); ++i) {
      // Exact bytes, not a tolerance: the shortcuts may not change even the last bit of a pose.
      EXPECT_EQ(0, std::memcmp(&remembered[i], &fresh[i], sizeof(NodePose))) << "node " << i << " t=" << t;
    }
  }
  ModelChannel varied = searched;
  // Index 4 is the x of the second key, so one differing component is enough to make the channel
  // vary.
  varied.values[4] = 0.5f;
  markConstant(varied);
  EXPECT_FALSE(varied.constant) << "keys that differ";
}
