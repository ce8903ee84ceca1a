// [core] Scene objects: finds, destruction, weak references, templates, loads.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

using namespace eng;

namespace {

// Counts through a pointer to the test's own variable, because the component is gone by the time
// the test looks. With a null pointer nothing is counted.
struct Marker : Component {
  int* destroyedCount = nullptr;
  void onDestroy() override {
    if (destroyedCount) ++*destroyedCount;
  }
};

struct Counter : Component {
  int updates = 0;
  void update() override { ++updates; }
};

}  // namespace

TEST(Scene, FindsSeeOnlyActiveObjects) {
  Engine engine;
  Scene& s = engine.scene();
  GameObject* root = s.create("Root");
  GameObject* child = s.create("Board", root);
  child->setTag("WhiteBoard");
  EXPECT_EQ(s.find("Board"), child);
  EXPECT_EQ(s.find("Root/Board"), child);
  EXPECT_EQ(s.findWithTag("WhiteBoard"), child);
  // Switches off the parent only. The child's own flag is untouched, yet the finds must miss it,
  // because an object counts as active only when its parents are too.
  root->setActive(false);
  EXPECT_EQ(s.find("Board"), nullptr);
  EXPECT_EQ(s.findWithTag("WhiteBoard"), nullptr);
  EXPECT_EQ(root->findChild("Board"), child) << "child lookups include switched-off objects";
  root->setActive(true);
  child->addComponent<Marker>();
  EXPECT_EQ(s.findObjectOfType<Marker>(), child->getComponent<Marker>());
}

TEST(Scene, DestructionHappensAtTheEndOfTheFrame) {
  Engine engine;
  Scene& s = engine.scene();
  int destroyed = 0;
  GameObject* parent = s.create("Parent");
  GameObject* child = s.create("Child", parent);
  child->addComponent<Marker>()->destroyedCount = &destroyed;
  auto* counter = parent->addComponent<Counter>();
  // Taken while the objects are alive. After the frame the raw pointers to parent, child and
  // counter dangle, and only these references can still be asked.
  Ref<GameObject> parentRef = parent->ref();
  Ref<GameObject> childRef = child->ref();
  Ref<Counter> counterRef = counter->ref<Counter>();

  // Destroys its target from inside an update and looks for it at once by name. The flag starts as
  // true, so the test also fails if update() never runs.
  struct Destroyer : Component {
    GameObject* target;
    bool seenAfterDestroy = true;
    void update() override {
      if (!target) return;
      scene().destroy(target);
      seenAfterDestroy = scene().find("Parent") != nullptr;
      // Keeps the later frames from destroying an object that no longer exists.
      target = nullptr;
    }
  };
  auto* d = s.create("Destroyer")->addComponent<Destroyer>();
  d->target = parent;
  engine.frame(1.0 / 60);
  EXPECT_FALSE(d->seenAfterDestroy) << "finds miss a destroyed object at once";
  EXPECT_EQ(destroyed, 1) << "children are destroyed with their parent";
  EXPECT_TRUE(parentRef.empty());
  EXPECT_TRUE(childRef.empty());
  EXPECT_TRUE(counterRef.empty());
  engine.runFrames(3);  // nothing dangling is updated
  // Three objects were created and two destroyed, which leaves the one carrying the Destroyer.
  EXPECT_EQ(s.objectCount(), 1u);
}

TEST(Scene, TimedDestroyWaitsScaledTime) {
  Engine engine;
  GameObject* o = engine.scene().create("Smoke");
  Ref<GameObject> ref = o->ref();
  engine.scene().destroy(o, 0.5);
  // 0.4 s is short of the 0.5 s delay; the further 0.2 s brings the total to 0.6 s and passes it.
  engine.runSeconds(0.4);
  EXPECT_FALSE(ref.empty());
  engine.runSeconds(0.2);
  EXPECT_TRUE(ref.empty());
}

TEST(Scene, TemplatesSpawnClonesNamedAfterThem) {
  Engine engine;
  Scene& s = engine.scene();
  // The callback fills in the object being spawned, so the tag and the component come from here,
  // while the name comes from the template's own name plus "(Clone)".
  s.registerTemplate("Meat", [](GameObject& o) {
    o.setTag("Meat");
    o.addComponent<Counter>();
  });
  GameObject* a = s.spawn("Meat", {1, 2, 3});
  GameObject* b = s.spawn("Meat");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->name(), "Meat(Clone)");
  EXPECT_NE(a, b);
  EXPECT_EQ(a->tag(), "Meat");
  // The extra parentheses keep the preprocessor from splitting the macro's arguments at the commas
  // inside the braces.
  EXPECT_EQ(a->transform().position(), (Vec3{1, 2, 3}));
  EXPECT_EQ(s.spawn("Nothing"), nullptr);
  EXPECT_TRUE(engine.log().contains("Unknown template: Nothing"));
}

TEST(Scene, LoadReplacesTheSceneAtTheEndOfTheFrameAndCarriesSurvivors) {
  Engine engine;
  engine.scenes().registerScene("A", [](Scene& s) { s.create("InA"); });
  engine.scenes().registerScene("B", [](Scene& s) { s.create("InB"); });
  // Swaps at once rather than at the end of a frame, so engine.scene() on the next line is already
  // scene A.
  ASSERT_TRUE(engine.scenes().loadNow("A"));
  GameObject* ads = engine.scene().create("Ads");
  ads->setSurvivesLoads(true);
  auto* counter = ads->addComponent<Counter>();
  Ref<Counter> counterRef = counter->ref<Counter>();
  Ref<GameObject> inA = engine.scene().find("InA")->ref();

  // Asks for the load in the middle of a frame and checks in the same update whether the old
  // scene's object can still be found. The result goes to a variable of the test, since this
  // component does not survive the load.
  struct Loader : Component {
    bool* stillA;
    explicit Loader(bool* s) : stillA(s) {}
    void update() override {
      engine().scenes().load("B");
      *stillA = scene().find("InA") != nullptr;
    }
  };
  bool stillA = false;
  engine.scene().create("Loader")->addComponent<Loader>(&stillA);
  // An unusual scale set before the load, so that reading 1 afterwards shows that the load reset
  // it.
  engine.time().setTimeScale(0.001);
  engine.frame(1.0 / 60);
  EXPECT_TRUE(stillA) << "the old scene runs to the end of the frame";
  EXPECT_EQ(engine.scenes().activeName(), "B");
  EXPECT_TRUE(inA.empty());
  EXPECT_NE(engine.scene().find("InB"), nullptr);
  ASSERT_FALSE(counterRef.empty()) << "survivors move into the new scene";
  // Compares addresses: the surviving component must name the new scene as its own, not the one it
  // was created in.
  EXPECT_EQ(&counterRef->scene(), &engine.scene());
  EXPECT_EQ(engine.time().timeScale(), 1) << "a load resumes normal time";
  // Exactly one more update in the next frame shows that the survivor is still being updated, and
  // not twice.
  int before = counterRef->updates;
  engine.frame(1.0 / 60);
  EXPECT_EQ(counterRef->updates, before + 1);
}

TEST(Scene, UnknownSceneIsLoggedAndIgnored) {
  Engine engine;
  engine.scenes().registerScene("A", [](Scene& s) { s.create("InA"); });
  engine.scenes().loadNow("A");
  // An unknown name is refused at the call. The frame that follows checks that no swap was left
  // waiting.
  EXPECT_FALSE(engine.scenes().load("Nowhere"));
  engine.frame(1.0 / 60);
  EXPECT_EQ(engine.scenes().activeName(), "A");
  EXPECT_NE(engine.scene().find("InA"), nullptr);
  EXPECT_TRUE(engine.log().contains("Scene 'Nowhere' couldn't be loaded"));
}

TEST(Scene, BackgroundLoadReportsProgressThenSwaps) {
  Engine engine;
  engine.scenes().registerScene("A", [](Scene& s) { s.create("InA"); });
  engine.scenes().registerScene("Level", [](Scene& s) { s.create("Director"); });
  engine.scenes().loadNow("A");
  auto load = engine.scenes().loadAsync("Level");
  ASSERT_TRUE(load);
  // Set before the first frame runs, so the load can't finish before the hold is in place.
  load->allowSceneActivation = false;
  // Below any progress value, so a first reading of 0 passes the check that progress never falls.
  float last = -1;
  for (int i = 0; i < 20; ++i) {
    engine.frame(1.0 / 60);
    EXPECT_GE(load->progress, last);
    EXPECT_LE(load->progress, 0.9f);
    last = load->progress;
  }
  EXPECT_FLOAT_EQ(load->progress, 0.9f) << "held at 0.9 until activation is allowed";
  EXPECT_FALSE(load->isDone);
  EXPECT_EQ(engine.scenes().activeName(), "A");
  load->allowSceneActivation = true;
  engine.frame(1.0 / 60);
  EXPECT_TRUE(load->isDone);
  EXPECT_FLOAT_EQ(load->progress, 1.0f);
  EXPECT_EQ(engine.scenes().activeName(), "Level");
  // An unknown scene gives a null handle, so callers must test the result before using it.
  EXPECT_EQ(engine.scenes().loadAsync("Nowhere"), nullptr);
}

TEST(Transform, ParentChildAndRotationHelpers) {
  Engine engine;
  Scene& s = engine.scene();
  GameObject* p = s.create("p");
  GameObject* c = s.create("c", p);
  p->transform().setPosition({10, 0, 0});
  p->transform().setEulerAngles({0, 90, 0});
  c->transform().setLocalPosition({0, 0, 1});
  // The parent's turn takes the local offset (0,0,1) to (1,0,0), and adding its position (10,0,0)
  // gives (11,0,0).
  EXPECT_TRUE(nearlyEqual(c->transform().position(), {11, 0, 0})) << "+90 about Y turns forward to right";
  EXPECT_TRUE(nearlyEqual(c->transform().forward(), {1, 0, 0}));
  EXPECT_NEAR(c->transform().eulerAngles().y, 90, 1e-3);

  c->setParent(nullptr);  // world position stays
  EXPECT_TRUE(nearlyEqual(c->transform().position(), {11, 0, 0}));

  GameObject* m = s.create("m");
  m->transform().lookAt({0, 0, -5});
  EXPECT_TRUE(nearlyEqual(m->transform().forward(), {0, 0, -1}));
  EXPECT_NEAR(m->transform().eulerAngles().y, 180, 1e-3);

  // Clears the half turn left by lookAt(), so the next turn starts from zero and -90 reads as 270.
  m->transform().setRotation({});
  m->transform().rotate(Vec3::up(), -90);
  EXPECT_NEAR(m->transform().eulerAngles().y, 270, 1e-3) << "euler angles read 0..360";

  m->transform().setPosition({});
  // Steps of 2 reach z = 2, then 4. The third has only 1 left to go and must stop at 5, not 6.
  for (int i = 0; i < 3; ++i) m->transform().moveTowards({0, 0, 5}, 2);
  EXPECT_TRUE(nearlyEqual(m->transform().position(), {0, 0, 5})) << "never overshoots";

  GameObject* orbit = s.create("o");
  orbit->transform().setPosition({1, 0, 0});
  orbit->transform().rotateAround({0, 0, 0}, Vec3::up(), 90);
  // A quarter turn about Y takes right to backward, the same sense in which it took forward to
  // right above.
  EXPECT_TRUE(nearlyEqual(orbit->transform().position(), {0, 0, -1}));
}

// The one-write pose leaves a node, and what hangs below it, exactly as the three
// setters in turn do, even after the children's world values were read and cached.
TEST(Transform, APoseInOneWriteMatchesTheThreeSetters) {
  Engine engine;
  Scene& s = engine.scene();
  const Vec3 at{1.5f, -2, 0.25f}, size{2, 1, 0.5f};
  // The squares add up to 0.01 + 0.49 + 0.04 + 0.81 = 1.35, so if one path scaled the quaternion
  // to unit length and the other didn't, the comparison below would show it.
  const Quat turn{0.1f, 0.7f, -0.2f, 0.9f};  // not of unit length
  GameObject* one = s.create("one");
  GameObject* three = s.create("three");
  // The node in between is never touched itself, so a change at the top has to reach the
  // grandchild through it.
  GameObject* oneChild = s.create("c", s.create("mid", one));
  GameObject* threeChild = s.create("c", s.create("mid", three));
  for (GameObject* c : {oneChild, threeChild}) {
    c->transform().setLocalPosition({0, 1, 2});
    (void)c->transform().position();  // cached before the parent moves
  }
  one->transform().setLocalPose(at, turn, size);
  three->transform().setLocalPosition(at);
  three->transform().setLocalRotation(turn);
  three->transform().setLocalScale(size);
  // Compares raw bytes, which is stricter than ==: even 0 and -0 differ. It suits only types
  // without padding, whose bytes would be arbitrary.
  auto bits = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; };
  EXPECT_TRUE(bits(one->transform().localRotation(), three->transform().localRotation()));
  EXPECT_TRUE(bits(one->transform().localPosition(), three->transform().localPosition()));
  EXPECT_TRUE(bits(one->transform().localScale(), three->transform().localScale()));
  EXPECT_TRUE(bits(oneChild->transform().position(), threeChild->transform().position()));
  EXPECT_TRUE(bits(oneChild->transform().rotation(), threeChild->transform().rotation()));
  EXPECT_GT(one->transform().changeCount(), 0u);
}

TEST(Transform, EulerRoundTrip) {
  for (Vec3 e : {Vec3{10, 20, 30}, Vec3{350, 5, 0}, Vec3{0, 270, 45}, Vec3{80, 100, 200}}) {
    Quat q = Quat::euler(e);
    // Compares rotations rather than angles, since different triples can describe the same turn:
    // 350 about X equals -10.
    Quat back = Quat::euler(q.eulerAngles());
    EXPECT_LT(Quat::angle(q, back), 0.05f) << e.x << "," << e.y << "," << e.z;
  }
}
