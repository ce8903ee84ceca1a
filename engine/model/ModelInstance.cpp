/*
 * Turns a loaded model into a tree of scene objects and afterwards drives those objects by node
 * index. instantiateModel creates the root, then builds the node objects recursively, storing each
 * one's ref at the index the model gives the node; lookups, variant switches and poses all rely on
 * that shared numbering. A stored ref is tested for null at each use. Variant switching and posing
 * keep what they worked out before, so repeating a call costs little.
 */
#include "engine/model/ModelInstance.h"

#include <charconv>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/model/ModelCache.h"
#include "engine/render/MeshRenderer.h"

namespace eng {

GameObject* ModelInstance::node(std::string_view name) const {
  if (!model) return nullptr;
  int i = model->findNode(name);
  return i >= 0 && size_t(i) < nodes.size() ? nodes[size_t(i)].get() : nullptr;
}

// Needs a non-null model, which showVariant checks first. The result refers into variants_, so a
// later call with another prefix may move it; use it before asking again.
ModelInstance::Variants& ModelInstance::variantsOf(std::string_view prefix) {
  // The cached sets are all of one model, so testing the first is enough. Each set's shared_ptr
  // keeps its model alive, so a new model cannot turn up at the same address.
  if (!variants_.empty() && variants_.front().of != model) variants_.clear();  // another model now
  for (Variants& v : variants_)
    if (v.prefix == prefix) return v;
  Variants& out = variants_.emplace_back();
  out.prefix = std::string(prefix);
  out.of = model;
  for (size_t i = 0; i < model->nodes.size(); ++i) {
    const std::string& n = model->nodes[i].name;
    // For the prefix "Cloth", "Cloth_1" goes on to the number check, "Cloth_" is too short, and
    // "Clothes_1" fails because its sixth character is not an underscore.
    if (n.size() <= prefix.size() + 1 || n.compare(0, prefix.size(), prefix) != 0 || n[prefix.size()] != '_')
      continue;
    int v = -1;
    const char* digits = n.data() + prefix.size() + 1;
    auto [end, ec] = std::from_chars(digits, n.data() + n.size(), v);
    if (ec != std::errc() || end != n.data() + n.size()) continue;  // e.g. "Mouth_Smile"
    out.nodes.emplace_back(i, v);
    // "Cloth_01" also parses as 1 but is written back as "Cloth_1", so it is not exact: it gets
    // hidden with the others and never counts as the match.
    out.exact.push_back(n == out.prefix + "_" + std::to_string(v));
  }
  return out;
}

bool ModelInstance::showVariant(std::string_view prefix, int k) {
  if (!model) return false;
  const Variants& set = variantsOf(prefix);
  bool found = false;
  for (size_t j = 0; j < set.nodes.size() && !found; ++j) found = set.exact[j] && set.nodes[j].second == k;
  if (!found) return false;
  for (size_t j = 0; j < set.nodes.size(); ++j) {
    const size_t i = set.nodes[j].first;
    if (i >= nodes.size()) continue;
    if (GameObject* obj = nodes[i].get()) obj->setActive(set.exact[j] && set.nodes[j].second == k);
  }
  return true;
}

namespace {

// Comparing bytes makes a NaN equal to itself and tells 0 from -0, both unlike ==.
template <class T>
bool sameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

bool samePose(const NodePose& a, const NodePose& b) {
  return sameBits(a.translation, b.translation) && sameBits(a.rotation, b.rotation) &&
         sameBits(a.scale, b.scale);
}

NodePose heldBy(const Transform& t) { return {t.localPosition(), t.localRotation(), t.localScale()}; }

}  // namespace

void ModelInstance::applyPose(const std::vector<NodePose>& poses) {
  if (applied_.size() != nodes.size()) applied_.assign(nodes.size(), Applied{});
  for (size_t i = 0; i < poses.size() && i < nodes.size(); ++i) {
    GameObject* obj = nodes[i].get();
    if (!obj) continue;
    Transform& t = obj->transform();
    Applied& was = applied_[i];
    // The asked pose alone would miss an object that other code has moved since. The held pose is
    // read back from the transform, as that may differ from what was given.
    if (was.valid && samePose(was.asked, poses[i]) && samePose(was.held, heldBy(t))) continue;
    t.setLocalPose(poses[i].translation, poses[i].rotation, poses[i].scale);
    was = {true, poses[i], heldBy(t)};
  }
}

namespace {

// inst.nodes must already have the model's size, since the ref is written by index. An object is
// created before its children because it is passed on as their parent.
void buildNode(Scene& scene, const Model& model, int index, GameObject* parent, ModelInstance& inst) {
  const ModelNode& n = model.nodes[size_t(index)];
  GameObject* obj = scene.create(n.name, parent);
  obj->transform().setLocalPosition(n.translation);
  obj->transform().setLocalRotation(n.rotation);
  obj->transform().setLocalScale(n.scale);
  for (const ModelPrimitive& p : n.primitives) {
    auto* r = obj->addComponent<MeshRenderer>();
    r->mesh = p.mesh;
    if (p.material >= 0 && size_t(p.material) < model.materials.size()) {
      const ModelMaterial& m = model.materials[size_t(p.material)];
      r->color = m.baseColor;
      r->image = m.texture;
      // Only a blending material keeps its own alpha.
      if (!m.blend) r->color.a = 1;
    }
  }
  inst.nodes[size_t(index)] = obj->ref();
  for (int c : n.children) buildNode(scene, model, c, obj, inst);
}

// Bright stripes no real model uses, stacked to the asked size.
void buildPlaceholder(Scene& scene, GameObject* root, Vec3 size) {
  GameObject* holder = scene.create("Placeholder", root);
  constexpr int kStripes = 6;
  const float h = size.y / kStripes;
  for (int i = 0; i < kStripes; ++i) {
    GameObject* s = scene.create("Stripe" + std::to_string(i), holder);
    // The half step gives each stripe's centre: for a height of 1.6, h is about 0.267 and the
    // centres run from 0.133 to 1.467, filling 0 to 1.6.
    s->transform().setLocalPosition({0, h * (float(i) + 0.5f), 0});
    Color c = i % 2 ? Color{1, 0.9f, 0.1f, 1} : Color{1, 0.1f, 0.8f, 1};
    s->addComponent<MeshRenderer>(MeshShape::Box, c, Vec3{size.x, h, size.z});
  }
}

}  // namespace

GameObject* instantiateModel(Scene& scene, std::shared_ptr<const Model> model, std::string objectName,
                             GameObject* parent, Vec3 at, Vec3 placeholderSize) {
  scene.beginBuild();
  GameObject* root = scene.create(std::move(objectName), parent);
  root->transform().setLocalPosition(at);
  auto* inst = root->addComponent<ModelInstance>();
  if (model) {
    // A node that no root leads to keeps an empty ref.
    inst->nodes.resize(model->nodes.size());
    for (int r : model->roots) buildNode(scene, *model, r, root, *inst);
    // Moved only after the loop, which still reads through the pointer.
    inst->model = std::move(model);
  } else {
    buildPlaceholder(scene, root, placeholderSize);
  }
  scene.endBuild();
  return root;
}

GameObject* spawnModel(Scene& scene, const std::string& modelName, std::string objectName, GameObject* parent,
                       Vec3 at, Vec3 placeholderSize) {
  return instantiateModel(scene, scene.engine().service<ModelCache>().get(modelName), std::move(objectName),
                          parent, at, placeholderSize);
}

}  // namespace eng
