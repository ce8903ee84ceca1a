// [model] Clips chosen by the Animator's state through the animation table: the
// clip, the mouth shown, blinking, puffs, and a paused game holding still.
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/model/AnimationTable.h"
#include "engine/model/ModelCache.h"
#include "engine/model/ModelInstance.h"
#include "engine/model/ModelMotion.h"
#include "engine/render/ParticleEmitter.h"

using namespace eng;

namespace {

// The Animator sits on the body and the model is its child, so the motion has to find the Animator
// outside its own object.
struct Motion : ::testing::Test {
  Engine engine;
  Scene& scene = engine.scene();
  GameObject* body = nullptr;
  Animator* anim = nullptr;
  GameObject* fig = nullptr;
  ModelMotion* motion = nullptr;
  ModelInstance* inst = nullptr;

  void SetUp() override {
    engine.service<ModelCache>().setFolder(QUILLORA_TEST_MODELS);
    AnimationTable table;
    // Order is rank: the first rule that holds wins. An empty mouth leaves the default smile, as
    // the running rows below show.
    table.rules = {{"Lose", "slump", "Mouth_Frown"},
                   {"Win", "cheer", "Mouth_Open"},
                   {"run", "run", ""},
                   {"Speed>0.5", "run", ""}};
    table.still = {"Idle"};
    // The service gets its own copy, so later edits must go through the engine's table and not
    // this local one.
    engine.setService(std::make_unique<AnimationTable>(table));
    body = scene.create("Kid");
    anim = body->addComponent<Animator>();
    anim->addState("Idle");
    for (const char* p : {"Lose", "Win", "run"}) anim->declareParameter(p, AnimatorParameterType::Bool);
    anim->declareParameter("Speed", AnimatorParameterType::Float);
    fig = spawnCharacter(scene, "test_figure", "Model", body);
    motion = fig->getComponent<ModelMotion>();
    inst = fig->getComponent<ModelInstance>();
    // One frame lets the motion pick its first clip before a test looks at it.
    engine.runFrames(1);
  }
  // Visible mouths are joined with a plus, so two shown at once read as "Mouth_Smile+Mouth_Open"
  // and fail a comparison with a single name.
  std::string shownMouth() const {
    std::string out;
    for (const char* m : {"Mouth_Smile", "Mouth_Frown", "Mouth_Open"})
      if (inst->node(m)->activeSelf()) out += (out.empty() ? "" : "+") + std::string(m);
    return out;
  }
  float hipsY() const { return inst->node("Hips")->transform().localPosition().y; }
};

}  // namespace

TEST_F(Motion, TheFirstRuleThatHoldsPicksTheClipAndTheMouth) {
  struct Case {
    const char* what;
    const char* param;
    float speed;
    const char* clip;
    const char* mouth;
  };
  // Neither the 0.3 nor the 0.8 row sets a bool, so the speed alone decides: 0.8 passes the rule's
  // 0.5 and 0.3 does not.
  const Case cases[] = {
      {"nothing set", nullptr, 0, "idle", "Mouth_Smile"},
      {"running", "run", 0, "run", "Mouth_Smile"},
      {"a float above its threshold", nullptr, 0.8f, "run", "Mouth_Smile"},
      {"a float below it", nullptr, 0.3f, "idle", "Mouth_Smile"},
      {"won", "Win", 0, "cheer", "Mouth_Open"},
      {"lost", "Lose", 0, "slump", "Mouth_Frown"},
  };
  for (const Case& c : cases) {
    // The rows share one Animator, so the bools and the speed are put back first, or an earlier
    // row's Lose would outrank what follows.
    for (const char* p : {"Lose", "Win", "run"}) anim->setBool(p, false);
    anim->setFloat("Speed", c.speed);
    if (c.param) anim->setBool(c.param, true);
    engine.runFrames(2);
    EXPECT_EQ(motion->clip(), c.clip) << c.what;
    EXPECT_EQ(shownMouth(), c.mouth) << c.what;
  }
  // Lose outranks Win when both are set.
  anim->setBool("Win", true);
  anim->setBool("Lose", true);
  engine.runFrames(1);
  EXPECT_EQ(motion->clip(), "slump");
}

TEST_F(Motion, RunningMovesTheNodesAndPuffsDustAPauseHoldsIt) {
  // The height comes from the model's data, not from the scene, where a clip is already posing the
  // hips.
  const float rest = inst->model->nodes[size_t(inst->model->findNode("Hips"))].translation.y;
  anim->setBool("run", true);
  float high = rest;
  for (int i = 0; i < 40; ++i) {
    engine.runFrames(1);
    // The highest point is kept because the bob comes down again: a single late reading might fall
    // on the low part. The clip rises 0.05, and the check asks for more than 0.03.
    high = std::max(high, hipsY());
  }
  EXPECT_GT(high, rest + 0.03f) << "the run clip bobs the hips";
  EXPECT_TRUE(fig->findChild("Dust")->getComponent<ParticleEmitter>()->emitting);
  EXPECT_FALSE(fig->findChild("Splash")->getComponent<ParticleEmitter>()->emitting);
  // Frames keep running at time scale 0 but no game time passes, so height and clip time must stay
  // exactly equal, not merely close.
  engine.time().setTimeScale(0);
  const float held = hipsY();
  const float t = motion->clipTime();
  engine.runFrames(20);
  EXPECT_EQ(hipsY(), held);
  EXPECT_EQ(motion->clipTime(), t);
}

// The puffs follow the figure's own "Dust" child: one moved away is left alone, and
// one made in place of a destroyed one puffs.
TEST_F(Motion, PuffsFollowTheDustChildWhenItIsMovedOrReplaced) {
  // Builds a bare child with the name the motion looks for, without the settings spawnCharacter
  // gives its own.
  auto dustUnder = [&](GameObject* parent) {
    GameObject* d = scene.create("Dust", parent);
    return d->addComponent<ParticleEmitter>();
  };
  anim->setBool("run", true);
  engine.runFrames(2);
  GameObject* first = fig->findChild("Dust");
  ASSERT_TRUE(first->getComponent<ParticleEmitter>()->emitting);

  // The emitter stays alive under another parent, so a remembered pointer would still work and
  // still be wrong. The motion has to check whose child it is.
  first->setParent(body);
  ParticleEmitter* second = dustUnder(fig);
  engine.runFrames(1);
  EXPECT_TRUE(second->emitting) << "the new child puffs";
  anim->setBool("run", false);
  engine.runFrames(2);
  EXPECT_FALSE(second->emitting);
  // It was emitting when it was moved, and nobody has switched it off since. Going quiet here
  // would mean the motion still controls it.
  EXPECT_TRUE(first->getComponent<ParticleEmitter>()->emitting)
      << "the moved one is not the figure's any more";

  // This time the old child is destroyed, so a remembered emitter must not be used again. The
  // replacement is made before the next frame runs.
  scene.destroy(&second->gameObject());
  ParticleEmitter* third = dustUnder(fig);
  anim->setBool("run", true);
  engine.runFrames(2);
  EXPECT_TRUE(third->emitting) << "the one made in place of the destroyed one puffs";
}

// A figure whose state holds still is not posed again each frame, yet a node moved by
// something else is put back, and a table changed in play is followed.
TEST_F(Motion, AStillFigureStaysRightWhenMovedOrWhenItsTableChanges) {
  GameObject* foot = inst->node("LegL");
  engine.runFrames(5);
  // Moves the node behind the motion's back. Skipping the pose because state and time look
  // unchanged would leave the leg here.
  foot->transform().setLocalPosition({3, 3, 3});
  engine.runFrames(1);
  std::vector<NodePose> expected = inst->model->restPose();
  // The expected pose is sampled with the motion's own clip and time, so exact equality is fair
  // whichever moment the idle clip has reached.
  sampleClip(*inst->model->findClip(motion->clip()), motion->clipTime(), expected);
  EXPECT_EQ(foot->transform().localPosition(), expected[size_t(inst->model->findNode("LegL"))].translation);
  // The list keeps its length and the Animator does not change, so the motion must notice the edit
  // itself. Idle is the state playing, which makes this rule hold at once.
  engine.service<AnimationTable>().rules[0] = {"Idle", "cheer", ""};
  engine.runFrames(1);
  EXPECT_EQ(motion->clip(), "cheer") << "the first rule now names the state playing";
}

TEST_F(Motion, TheEyesBlinkEveryFewSeconds) {
  int blinks = 0;
  bool was = false;
  float smallest = 1;
  for (int i = 0; i < 60 * 12; ++i) {
    engine.runFrames(1);
    // Counts the moment a blink starts, so one that lasts several frames counts once.
    if (motion->blinking() && !was) ++blinks;
    was = motion->blinking();
    // The smallest height is kept, as the eye is fully closed for a short part of the blink at
    // best.
    smallest = std::min(smallest, inst->node("EyeL")->transform().localScale().y);
  }
  // The range over 720 frames allows for uneven gaps, yet fails for eyes that never blink or
  // flutter constantly.
  EXPECT_GE(blinks, 2);
  EXPECT_LE(blinks, 6);
  EXPECT_LT(smallest, 0.5f) << "the eyes close";
}

TEST(AnimationTableFile, ReadsRulesAndRefusesBadOnes) {
  std::string error;
  auto t = AnimationTable::parse(R"({"idle":"idle","rules":[{"when":"Sit","clip":"sit"}],"still":["stop"]})",
                                 error);
  ASSERT_TRUE(t) << error;
  // A name is covered by a rule, as Sit is, or by the still list, as stop is.
  EXPECT_TRUE(t->covers("Sit"));
  EXPECT_TRUE(t->covers("stop"));
  EXPECT_FALSE(t->covers("Dance"));
  // In turn: unfinished JSON, a list where an object belongs, rules that are not a list, a rule
  // without a clip, and an idle clip that is not text.
  for (const char* bad :
       {"[", "[]", R"({"rules": 3})", R"({"rules": [{"when": "Sit"}]})", R"({"idle": 5})"}) {
    EXPECT_FALSE(AnimationTable::parse(bad, error)) << bad;
    EXPECT_FALSE(error.empty());
  }
  // The game's own table reads.
  EXPECT_TRUE(AnimationTable::load(
      std::filesystem::path(QUILLORA_TEST_MODELS) / "../../../assets/data/animations.json", error))
      << error;
}

namespace {

// A table with a rule of each kind, and an animator to pick for.
struct Pick : ::testing::Test {
  Engine engine;
  // Uses the engine declared above it, so the order of these members matters.
  Animator* anim = engine.scene().create("Kid")->addComponent<Animator>();
  AnimationTable table;

  void SetUp() override {
    table.rules = {{"Hit", "flinch", ""},        // a trigger
                   {"Lose", "slump", ""},        // a bool, also a state's name
                   {"Speed>0.5", "run", ""},     // a float above a threshold
                   {"Count", "count", ""},       // an int: only as a state's name
                   {"Speed", "speedy", ""},      // a float without a threshold: the same
                   {"Walk", "walk", ""},         // a state's name only
                   {"Nowhere", "nothing", ""}};  // no parameter, no state
    // Lose, Count and Speed are both states and parameters, so the tests can tell which of the two
    // made a rule hold.
    for (const char* s : {"Idle", "Walk", "Lose", "Count", "Speed"}) anim->addState(s);
    anim->declareParameter("Hit", AnimatorParameterType::Trigger);
    anim->declareParameter("Lose", AnimatorParameterType::Bool);
    anim->declareParameter("Speed", AnimatorParameterType::Float);
    anim->declareParameter("Count", AnimatorParameterType::Int);
  }
  std::string picked() const {
    // A null answer means no rule holds. The word idle is put in here by the helper, not taken
    // from the table.
    const ClipRule* r = table.pick(*anim);
    return r ? r->clip : "idle";
  }
};

}  // namespace

TEST_F(Pick, EachKindOfRuleHoldsAsTheTableSays) {
  struct Case {
    const char* what;
    std::function<void(Animator&)> set;
    const char* clip;
  };
  // A number counts through a threshold alone: Speed at 0.3 and Count at 3 leave their plain rules
  // unmet, while playing a state of the same name meets them.
  const Case cases[] = {
      {"nothing set, idle playing", [](Animator&) {}, "idle"},
      {"a pending trigger", [](Animator& a) { a.setTrigger("Hit"); }, "flinch"},
      {"a set bool", [](Animator& a) { a.setBool("Lose", true); }, "slump"},
      {"a float above the threshold", [](Animator& a) { a.setFloat("Speed", 0.8f); }, "run"},
      {"a float below it", [](Animator& a) { a.setFloat("Speed", 0.3f); }, "idle"},
      {"an int set", [](Animator& a) { a.setInt("Count", 3); }, "idle"},
      {"a state by a bool's name, the bool unset", [](Animator& a) { a.play("Lose"); }, "slump"},
      {"a state by an int's name", [](Animator& a) { a.play("Count"); }, "count"},
      {"a state by a float's name, the float low", [](Animator& a) { a.play("Speed"); }, "speedy"},
      {"a state's name only", [](Animator& a) { a.play("Walk"); }, "walk"},
      {"a parameter made by its first write", [](Animator& a) { a.setBool("Nowhere", true); }, "nothing"},
  };
  for (const Case& c : cases) {
    // No frame runs in this test, so a trigger set by one row could stay pending for the next
    // unless it is cleared here.
    anim->resetTrigger("Hit");
    anim->setBool("Lose", false);
    anim->setFloat("Speed", 0);
    anim->setInt("Count", 0);
    // Writing a parameter creates it, so an unguarded reset would make Nowhere exist before the
    // row that tests its creation.
    if (anim->parameters().has("Nowhere")) anim->setBool("Nowhere", false);
    anim->play("Idle");
    // The row's change comes after the reset to Idle, so a state it plays is the one seen by pick.
    c.set(*anim);
    EXPECT_EQ(picked(), c.clip) << c.what;
  }
}

TEST_F(Pick, FollowsRulesChangedAfterAPick) {
  anim->setBool("Lose", true);
  EXPECT_EQ(picked(), "slump");
  table.rules[1] = {"Walk", "stroll", ""};  // as many rules, another name
  // Lose is still set, but no rule names it now. The list is as long as before, so its length
  // cannot be used to tell that an earlier answer is stale.
  EXPECT_EQ(picked(), "idle");
  anim->play("Walk");
  EXPECT_EQ(picked(), "stroll") << "the first rule naming Walk now";
  // Inserted at the front, it shifts the other rules by one. At 0.2 the speed passes 0.1 but not
  // 0.5, and the new rule must also beat the Walk rule, which still holds.
  table.rules.insert(table.rules.begin(), {"Speed>0.1", "jog", ""});
  anim->setFloat("Speed", 0.2f);
  EXPECT_EQ(picked(), "jog");
}

TEST_F(Pick, ARepeatedPickAnswersAsAFreshOneAfterEachChange) {
  // The counter lets a repeated pick tell whether its last answer still stands, so it must move
  // when a value does and rest when the same value is written again.
  const uint64_t before = anim->parameters().changes();
  anim->setFloat("Speed", 0);
  EXPECT_EQ(anim->parameters().changes(), before) << "writing the value it has changes nothing";
  anim->setFloat("Speed", 0.8f);
  EXPECT_GT(anim->parameters().changes(), before);
  const uint64_t version = table.rules.version();
  // The copy is taken before the edit, so it shares the version number but must keep its own
  // rules.
  const AnimationTable copy = table;
  EXPECT_EQ(copy.rules.version(), version) << "a copy holds the same rules";
  // Changing one field through the index has to raise the version too, though no rule is added,
  // removed or replaced.
  table.rules[2].clip = "sprint";
  EXPECT_NE(table.rules.version(), version);
  EXPECT_EQ(picked(), "sprint");
  // The same Animator with Speed at 0.8 gets a different clip from each table, so an answer
  // remembered for one must not serve the other.
  EXPECT_EQ(copy.pick(*anim)->clip, "run");
}
