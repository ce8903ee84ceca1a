// [model] Models placed in a scene: node objects, renderers, variants, placeholders.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/model/ModelCache.h"
#include "engine/model/ModelInstance.h"
#include "engine/render/MeshRenderer.h"

using namespace eng;

namespace {

struct Instances : ::testing::Test {
  Engine engine;
  Scene& scene = engine.scene();
  // The folder must be set before a test spawns a model, since names such as test_figure are
  // looked up in it.
  void SetUp() override { engine.service<ModelCache>().setFolder(QUILLORA_TEST_MODELS); }
};

}  // namespace

TEST_F(Instances, BuildOneNamedObjectPerNodeWithItsMeshes) {
  GameObject* parent = scene.create("Stage");
  GameObject* fig = spawnModel(scene, "test_figure", "Pupil", parent, {1, 0, 2});
  ASSERT_EQ(fig->parent(), parent);
  EXPECT_EQ(fig->transform().position(), (Vec3{1, 0, 2}));
  auto* inst = fig->getComponent<ModelInstance>();
  ASSERT_TRUE(inst);
  ASSERT_FALSE(inst->placeholder());
  // One object for each model node, counting those without meshes.
  EXPECT_EQ(inst->nodes.size(), inst->model->nodes.size());
  GameObject* head = inst->node("Head");
  ASSERT_TRUE(head);
  // The instance's own lookup and a search through the scene tree must lead to the same object.
  EXPECT_EQ(head, fig->findDescendant("Head"));
  EXPECT_EQ(head->parent()->name(), "Torso");
  EXPECT_EQ(head->parent()->parent()->name(), "Hips");
  // The model's root node hangs under the spawned object, which therefore carries the placement
  // while the nodes keep their local poses.
  EXPECT_EQ(head->parent()->parent()->parent(), fig);
  auto* r = head->getComponent<MeshRenderer>();
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->mesh);
  EXPECT_TRUE(r->image);
  // Hips at 0.5, torso 0.05 above, head 0.4 above that: the head's pivot in the world.
  EXPECT_NEAR(head->transform().position().y, 0.95f, 1e-5f);
  // Nodes without meshes have no renderer.
  EXPECT_FALSE(inst->node("Hips")->getComponent<MeshRenderer>());
  EXPECT_FALSE(engine.log().contains("Model not loaded"));
}

TEST_F(Instances, ShowVariantKeepsOneOfEachNumberedPair) {
  auto* inst = spawnModel(scene, "test_figure", "Pupil")->getComponent<ModelInstance>();
  ASSERT_TRUE(inst->showVariant("Cloth", 1));
  EXPECT_FALSE(inst->node("Cloth_0")->activeSelf());
  EXPECT_TRUE(inst->node("Cloth_1")->activeSelf());
  EXPECT_TRUE(inst->node("Hair_0")->activeSelf());  // other parts untouched
  ASSERT_TRUE(inst->showVariant("Cloth", 0));
  EXPECT_TRUE(inst->node("Cloth_0")->activeSelf());
  EXPECT_FALSE(inst->node("Cloth_1")->activeSelf());
  // No such variant: nothing changes.
  EXPECT_FALSE(inst->showVariant("Cloth", 5));
  // The wanted variant has to be found before its siblings are hidden, or a wrong number would
  // leave the figure without clothes.
  EXPECT_TRUE(inst->node("Cloth_0")->activeSelf());
  // Named (not numbered) siblings are not variants.
  EXPECT_FALSE(inst->showVariant("Mouth", 0));
  EXPECT_TRUE(inst->node("Mouth_Smile")->activeSelf());
}

TEST_F(Instances, AMissingModelIsOneLogLineAndAStripedPlaceholder) {
  GameObject* a = spawnModel(scene, "no_such_model", "Teacher", nullptr, {}, {0.5f, 1.8f, 0.5f});
  GameObject* b = spawnModel(scene, "no_such_model", "Teacher2");
  const std::string file = (std::filesystem::path(QUILLORA_TEST_MODELS) / "no_such_model.glb").string();
  // Two spawns but one line: the failed load is reported once for the file, not once for each
  // figure.
  EXPECT_EQ(engine.log().count("Model not loaded: " + file), 1u);
  for (GameObject* fig : {a, b}) {
    auto* inst = fig->getComponent<ModelInstance>();
    ASSERT_TRUE(inst);
    EXPECT_TRUE(inst->placeholder());
    // Lookups on a placeholder answer null or false, so callers need no special case to ask.
    EXPECT_FALSE(inst->node("Head"));
    EXPECT_FALSE(inst->showVariant("Cloth", 0));
    GameObject* holder = fig->findChild("Placeholder");
    ASSERT_TRUE(holder);
    auto stripes = holder->getComponentsInChildren<MeshRenderer>();
    ASSERT_GE(stripes.size(), 2u);
    EXPECT_NE(stripes[0]->color, stripes[1]->color);
  }
  // Stacked to the asked height, standing on the root.
  auto stripes = a->findChild("Placeholder")->getComponentsInChildren<MeshRenderer>();
  const Transform& top = stripes.back()->transform();
  // A stripe's position is its centre, so half its height is added to reach its top edge. A stripe
  // 0.2 tall centred at 1.7 would end at 1.8. The last stripe in the list has to be the highest
  // one.
  EXPECT_NEAR(top.position().y + stripes.back()->size.y / 2, 1.8f, 1e-4f);
  // The frame loop goes on.
  engine.runFrames(3);
}
