// [system] The committed model files keep what the game and an artist rely on: each
// loads, stays inside its triangle budget (character 3 000, prop 1 500, area 20 000),
// and every character has the joints, face and clips the clip driver moves, the pupils
// also both variants of each outfit part; looping clips end on the pose they start. The
// zone's creatures (robot_*, monster_*) have a character's budget, joints and face and
// the clips the creatures play.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/model/GltfLoader.h"
#include "engine/model/Model.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kJoints{"Hips", "Torso", "Head", "ArmL", "ArmR", "LegL", "LegR"};
const std::vector<std::string> kFace{"EyeL",        "EyeR",        "BrowL",     "BrowR",
                                     "Mouth_Smile", "Mouth_Frown", "Mouth_Open"};
const std::vector<std::string> kOutfit{"Cloth_0", "Cloth_1", "Hair_0", "Hair_1", "Shoes_0", "Shoes_1"};
const std::vector<std::string> kClips{"idle",  "blink", "walk",  "run",   "jump",  "fly",
                                      "swim",  "kick",  "throw", "shoot", "cheer", "clap",
                                      "slump", "dance", "strum", "sing",  "sit",   "ride"};
const std::vector<std::string> kLooping{"idle", "walk",  "run",   "fly",  "swim", "cheer",
                                        "clap", "dance", "strum", "sing", "sit",  "ride"};

const std::vector<std::string> kCreatureClips{"idle", "blink", "walk",  "run",  "jump",
                                              "hurt", "slump", "shoot", "cheer"};

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

bool isCreature(const std::string& name) {
  return startsWith(name, "robot_") || startsWith(name, "monster_");
}

bool isCharacter(const std::string& name) {
  return startsWith(name, "pupil_") || startsWith(name, "classmate_") || startsWith(name, "teacher");
}

size_t budgetOf(const std::string& name) {
  if (isCharacter(name) || isCreature(name)) return 3000;
  if (startsWith(name, "area_")) return 20000;
  return 1500;
}

std::vector<fs::path> modelFiles() {
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(eng::assetsRoot() / "models"))
    if (e.path().extension() == ".glb") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

// The first and last keys of a channel hold one pose (rotations up to sign).
bool endsWhereItStarts(const eng::ModelChannel& ch) {
  const size_t width = ch.path == eng::ModelChannel::Path::Rotation ? 4 : 3;
  if (ch.values.size() < 2 * width) return true;
  const float* first = ch.values.data();
  const float* last = ch.values.data() + ch.values.size() - width;
  if (width == 4) {
    float dot = 0;
    for (size_t i = 0; i < 4; ++i) dot += first[i] * last[i];
    return std::abs(dot) > 1 - 1e-4f;
  }
  for (size_t i = 0; i < width; ++i)
    if (std::abs(first[i] - last[i]) > 1e-3f) return false;
  return true;
}

}  // namespace

TEST(ModelFiles, EveryFileLoadsWithinItsBudget) {
  const auto files = modelFiles();
  ASSERT_FALSE(files.empty());
  for (const fs::path& f : files) {
    const std::string name = f.stem().string();
    eng::GltfResult r = eng::loadGltf(f);
    ASSERT_TRUE(r.model) << name << ": " << r.error;
    EXPECT_LE(r.model->triangleCount(), budgetOf(name)) << name;
    EXPECT_GT(r.model->triangleCount(), 0u) << name;
  }
}

TEST(ModelFiles, CharactersHaveTheirJointsFaceOutfitsAndClips) {
  int characters = 0;
  for (const fs::path& f : modelFiles()) {
    const std::string name = f.stem().string();
    if (!isCharacter(name)) continue;
    ++characters;
    eng::GltfResult r = eng::loadGltf(f);
    ASSERT_TRUE(r.model) << name << ": " << r.error;
    const eng::Model& m = *r.model;
    std::vector<std::string> nodes = kJoints;
    nodes.insert(nodes.end(), kFace.begin(), kFace.end());
    if (startsWith(name, "pupil_")) nodes.insert(nodes.end(), kOutfit.begin(), kOutfit.end());
    for (const std::string& n : nodes) EXPECT_GE(m.findNode(n), 0) << name << " has no node " << n;
    for (const std::string& c : kClips) EXPECT_TRUE(m.findClip(c)) << name << " has no clip " << c;
    for (const std::string& c : kLooping) {
      const eng::ModelClip* clip = m.findClip(c);
      if (!clip) continue;
      for (const eng::ModelChannel& ch : clip->channels) {
        EXPECT_TRUE(endsWhereItStarts(ch))
            << name << ": clip " << c << " ends off its start on " << m.nodes[size_t(ch.node)].name;
      }
    }
  }
  // Four pupils, the classmates and the teachers.
  EXPECT_GE(characters, 4 + 4 + 2);
}

TEST(ModelFiles, CreaturesHaveTheJointsFaceAndClipsTheyPlay) {
  int creatures = 0;
  for (const fs::path& f : modelFiles()) {
    const std::string name = f.stem().string();
    if (!isCreature(name)) continue;
    ++creatures;
    eng::GltfResult r = eng::loadGltf(f);
    ASSERT_TRUE(r.model) << name << ": " << r.error;
    std::vector<std::string> nodes = kJoints;
    nodes.insert(nodes.end(), kFace.begin(), kFace.end());
    for (const std::string& n : nodes) EXPECT_GE(r.model->findNode(n), 0) << name << " has no node " << n;
    for (const std::string& c : kCreatureClips)
      EXPECT_TRUE(r.model->findClip(c)) << name << " has no clip " << c;
  }
  EXPECT_GE(creatures, 2) << "robots and monsters";
  eng::GltfResult heli = eng::loadGltf(eng::assetsRoot() / "models" / "helicopter.glb");
  ASSERT_TRUE(heli.model) << heli.error;
  for (const char* n : {"Rotor", "TailRotor", "Gun"})
    EXPECT_GE(heli.model->findNode(n), 0) << "helicopter has no " << n;
}

TEST(ModelFiles, ACharacterStandsOnItsFeetAndFacesForward) {
  eng::GltfResult r = eng::loadGltf(eng::assetsRoot() / "models" / "pupil_0.glb");
  ASSERT_TRUE(r.model) << r.error;
  const eng::Model& m = *r.model;
  // Rest pose: the hips above the origin (which is between the feet), the eyes in front
  // of the head's joint (+Z) and above it; chibi proportions put the head at a third of
  // the height, so the neck is well above the middle.
  const eng::ModelNode& hips = m.nodes[size_t(m.findNode("Hips"))];
  const eng::ModelNode& eye = m.nodes[size_t(m.findNode("EyeL"))];
  EXPECT_GT(hips.translation.y, 0.3f);
  EXPECT_LT(hips.translation.y, 0.6f);
  EXPECT_GT(eye.translation.z, 0.1f);
}
