#pragma once
// A model placed in the scene. `spawnModel` builds, under a new root object named as
// asked, one GameObject per glTF node (named after the node, with its rest TRS and a
// MeshRenderer per primitive showing the node's mesh and material), and puts a
// ModelInstance on the root that maps node indices to those objects. Builders wire
// components to named nodes with `node("WhiteBoard")`; clips move the node objects
// (see ModelMotion.h).
//
// When the model cannot be loaded the root holds a "Placeholder" child instead: a
// bright magenta-and-yellow striped box of `placeholderSize` standing on the root's
// origin, so the gap is visible and the game goes on.
//
// Usage:
//   GameObject* pupil = spawnModel(scene, "pupil_0", "PupilModel0", parent, {0, 0, 2});
//   pupil->getComponent<ModelInstance>()->showVariant("Cloth", 1);

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/model/Model.h"

namespace eng {

class GameObject;
class Scene;

class ModelInstance : public Component {
 public:
  std::shared_ptr<const Model> model;  // null: a placeholder stands in
  std::vector<Ref<GameObject>> nodes;  // the object of each model node, by index

  bool placeholder() const { return !model; }
  // The object of the first node of that name, or null.
  GameObject* node(std::string_view name) const;
  // Shows the node `<prefix>_<k>` and hides every other `<prefix>_<n>` node
  // (e.g. "Cloth", 1 shows Cloth_1 and hides Cloth_0). Answers false when the model
  // has no `<prefix>_<k>` node (then nothing changes).
  bool showVariant(std::string_view prefix, int k);
  // Puts each node object at its pose (one per node; extra or missing entries ignored).
  // A node still holding exactly what the same pose gave it last time is left as it
  // is, so a still part of a figure does not mark its subtree moved every frame.
  void applyPose(const std::vector<NodePose>& poses);

 private:
  struct Applied {
    bool valid = false;
    NodePose asked;  // the pose given
    NodePose held;   // what the transform held after it
  };
  std::vector<Applied> applied_;  // by node
  // The `<prefix>_<n>` nodes of one prefix, found once for the model they are of.
  struct Variants {
    std::string prefix;
    std::shared_ptr<const Model> of;
    std::vector<std::pair<size_t, int>> nodes;  // node index, n
    std::vector<bool> exact;                    // the name is `<prefix>_<n>` as written back
  };
  Variants& variantsOf(std::string_view prefix);
  std::vector<Variants> variants_;
};

// Builds the model's objects under a new root `objectName` at local `at` under
// `parent` (null: the scene root). `model` may be null (placeholder).
GameObject* instantiateModel(Scene& scene, std::shared_ptr<const Model> model, std::string objectName,
                             GameObject* parent = nullptr, Vec3 at = {},
                             Vec3 placeholderSize = {0.8f, 1.6f, 0.8f});
// The same, the model found by name through the engine's ModelCache.
GameObject* spawnModel(Scene& scene, const std::string& modelName, std::string objectName,
                       GameObject* parent = nullptr, Vec3 at = {}, Vec3 placeholderSize = {0.8f, 1.6f, 0.8f});

}  // namespace eng
