// [core] Objects, transforms and components from the engine's pool: they stay where
// they are while they live, whatever else is made and destroyed around them, and
// move with their object into the next scene; hooks run in creation order whatever
// the mix of component types.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

using namespace eng;

namespace {

constexpr double kDt = 1.0 / 60.0;

struct Tagged : Component {
  std::vector<std::string>* out = nullptr;
  std::string label;
  void update() override {
    if (out) out->push_back(label);
  }
};
// A second type, so hook lists hold runs of different types.
struct Other : Tagged {
  int extra[7] = {};
  void update() override {
    if (out) out->push_back(label + "*");
  }
};
// Inherits its update: called as Tagged's.
struct Inheriting : Tagged {};

}  // namespace

TEST(ObjectMemory, LiveObjectsStayPutWhileOthersComeAndGo) {
  Engine engine;
  Scene& s = engine.scene();
  struct Kept {
    GameObject* obj;
    Tagged* comp;
    Transform* transform;
    std::string name;
  };
  std::vector<Kept> kept;
  std::vector<Ref<GameObject>> gone;
  for (int round = 0; round < 20; ++round) {
    std::vector<GameObject*> churn;
    for (int i = 0; i < 50; ++i) {
      GameObject* o = s.create("churn" + std::to_string(round) + "_" + std::to_string(i));
      o->addComponent<Other>();
      churn.push_back(o);
    }
    GameObject* k = s.create("kept" + std::to_string(round));
    k->transform().setPosition({float(round), 1, 2});
    kept.push_back({k, k->addComponent<Tagged>(), &k->transform(), k->name()});
    for (GameObject* o : churn) {
      gone.push_back(o->ref());
      s.destroy(o);
    }
    engine.frame(kDt);
  }
  for (const auto& r : gone) EXPECT_TRUE(r.empty());
  for (size_t i = 0; i < kept.size(); ++i) {
    const Kept& k = kept[i];
    ASSERT_EQ(s.find(k.name), k.obj);
    EXPECT_EQ(k.obj->getComponent<Tagged>(), k.comp);
    EXPECT_EQ(&k.obj->transform(), k.transform);
    EXPECT_EQ(&k.comp->transform(), k.transform);
    EXPECT_EQ(k.transform->position(), (Vec3{float(i), 1, 2}));
  }
  EXPECT_EQ(s.objectCount(), kept.size());
}

TEST(ObjectMemory, AWeakHandleKeepsItsBlockFromBeingReused) {
  Engine engine;
  Scene& s = engine.scene();
  GameObject* victim = s.create("victim");
  victim->addComponent<Tagged>();
  Ref<GameObject> handle = victim->ref();
  const void* where = victim;
  s.destroy(victim);
  engine.frame(kDt);
  for (int i = 0; i < 200; ++i) {
    GameObject* o = s.create("fresh");
    EXPECT_NE(static_cast<const void*>(o), where);
  }
  EXPECT_TRUE(handle.empty());
  EXPECT_EQ(handle.get(), nullptr);
}

TEST(ObjectMemory, HandlesMayOutliveTheEngine) {
  Ref<GameObject> objectRef;
  Ref<Tagged> componentRef;
  {
    Engine engine;
    GameObject* o = engine.scene().create("o");
    componentRef = o->addComponent<Tagged>()->ref<Tagged>();
    objectRef = o->ref();
  }
  EXPECT_TRUE(objectRef.empty());
  EXPECT_TRUE(componentRef.empty());
  objectRef.reset();  // the pool goes with the last block
  componentRef.reset();
}

TEST(ObjectMemory, BlocksOfOneSizeComeOutInOrderAndAreReused) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "address-sanitised builds hand every block to the system, so use-after-free is caught";
#endif
  BlockPool::Owner pool = BlockPool::make();
  std::vector<char*> blocks;
  for (int i = 0; i < 10; ++i) blocks.push_back(static_cast<char*>(pool->allocate(48, 8)));
  for (int i = 1; i < 10; ++i) EXPECT_EQ(blocks[i] - blocks[i - 1], 48) << "block " << i;
  EXPECT_EQ(pool->liveBlocks(), 10u);
  pool->deallocate(blocks[3], 48, 8);
  char* freed = blocks[3];
  blocks[3] = static_cast<char*>(pool->allocate(40, 8));
  EXPECT_EQ(blocks[3], freed) << "a freed block serves the next of its size";
  void* big = pool->allocate(4096, 8);  // beyond the pooled sizes: the system's
  ASSERT_NE(big, nullptr);
  pool->deallocate(big, 4096, 8);
  for (char* b : blocks) pool->deallocate(b, 48, 8);
  EXPECT_EQ(pool->liveBlocks(), 0u);
}

TEST(ObjectMemory, DestroyingDuringTheUpdateWalk) {
  // The destroyer sits in the middle: one victim before it (already updated this
  // frame), one after (must not be updated once destroyed), and itself.
  Engine engine;
  Scene& s = engine.scene();
  std::vector<std::string> log;
  auto add = [&](const std::string& label) {
    auto* t = s.create(label)->addComponent<Tagged>();
    t->out = &log;
    t->label = label;
    return t;
  };
  add("before");
  struct Destroyer : Component {
    std::vector<GameObject*> targets;
    void update() override {
      for (GameObject* t : targets) scene().destroy(t);
      targets.clear();
    }
  };
  auto* d = s.create("destroyer")->addComponent<Destroyer>();
  add("after");
  add("keeper");
  d->targets = {s.find("before"), s.find("after"), &d->gameObject()};
  engine.frame(kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"before", "keeper"}));
  log.clear();
  engine.runFrames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"keeper", "keeper"}));
  EXPECT_EQ(s.objectCount(), 1u);
}

TEST(ObjectMemory, UpdatesRunInCreationOrderAcrossComponentTypes) {
  Engine engine;
  Scene& s = engine.scene();
  std::vector<std::string> log;
  std::vector<std::string> expected;
  // Runs of one type, single ones, and a type with an inherited update.
  const char* kinds = "TTOTOOOTIIT";
  for (int i = 0; kinds[i]; ++i) {
    GameObject* o = s.create("o");
    Tagged* t = kinds[i] == 'T'   ? o->addComponent<Tagged>()
                : kinds[i] == 'O' ? static_cast<Tagged*>(o->addComponent<Other>())
                                  : o->addComponent<Inheriting>();
    t->out = &log;
    t->label = std::to_string(i);
    expected.push_back(t->label + (kinds[i] == 'O' ? "*" : ""));
  }
  s.find("o")->getComponent<Tagged>()->setEnabled(false);  // the first one sits out
  expected.erase(expected.begin());
  engine.frame(kDt);
  EXPECT_EQ(log, expected);
}

TEST(ObjectMemory, SurvivorsMoveIntoTheNextSceneWhole) {
  Engine engine;
  std::vector<std::string> log;
  engine.scenes().registerScene("A", [](Scene&) {});
  engine.scenes().registerScene("B", [&log](Scene& s) {
    auto* t = s.create("InB")->addComponent<Tagged>();
    t->out = &log;
    t->label = "inB";
  });
  engine.scenes().loadNow("A");
  Scene& a = engine.scene();
  GameObject* root = a.create("Keeper");
  root->setSurvivesLoads(true);
  GameObject* child = a.create("Hand", root);
  root->transform().setPosition({5, 0, 0});
  child->transform().setLocalPosition({0, 1, 0});
  auto* rootTag = root->addComponent<Other>();
  auto* childTag = child->addComponent<Tagged>();
  rootTag->out = childTag->out = &log;
  rootTag->label = "root";
  childTag->label = "child";
  a.create("Left behind")->addComponent<Tagged>();
  engine.scenes().load("B");
  engine.frame(kDt);
  log.clear();
  Scene& b = engine.scene();
  ASSERT_EQ(b.name(), "B");
  EXPECT_EQ(b.find("Keeper"), root) << "same object, same place";
  EXPECT_EQ(root->findChild("Hand"), child);
  EXPECT_EQ(root->getComponent<Other>(), rootTag);
  EXPECT_EQ(&rootTag->scene(), &b);
  EXPECT_EQ(b.find("Left behind"), nullptr);
  EXPECT_EQ(child->transform().position(), (Vec3{5, 1, 0}));
  engine.frame(kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"root*", "child", "inB"}))
      << "survivors first, as they were made first";
}

TEST(TransformCache, WorldValuesFollowEveryChangeUpTheChain) {
  Engine engine;
  Scene& s = engine.scene();
  GameObject* a = s.create("a");
  GameObject* b = s.create("b", a);
  GameObject* c = s.create("c", b);
  b->transform().setLocalPosition({0, 0, 1});
  c->transform().setLocalPosition({0, 0, 1});
  EXPECT_TRUE(nearlyEqual(c->transform().position(), {0, 0, 2}));  // cached now

  a->transform().setPosition({10, 0, 0});
  EXPECT_TRUE(nearlyEqual(c->transform().position(), {10, 0, 2})) << "grandparent moved";
  a->transform().setEulerAngles({0, 90, 0});
  EXPECT_TRUE(nearlyEqual(c->transform().position(), {12, 0, 0})) << "grandparent turned";
  EXPECT_TRUE(nearlyEqual(c->transform().forward(), {1, 0, 0}));
  a->transform().setLocalScale({2, 2, 2});
  EXPECT_TRUE(nearlyEqual(c->transform().position(), {14, 0, 0})) << "grandparent scaled";
  EXPECT_TRUE(nearlyEqual(c->transform().lossyScale(), {2, 2, 2}));

  // Only the middle one read: the leaf must still see the next change.
  b->transform().position();
  b->transform().setLocalPosition({0, 0, 0});
  EXPECT_TRUE(nearlyEqual(c->transform().position(), {12, 0, 0}));

  // Reparenting: to a new parent, to none, back under a moved one.
  GameObject* d = s.create("d");
  d->transform().setPosition({0, 5, 0});
  c->setParent(d, false);
  EXPECT_TRUE(nearlyEqual(c->transform().position(), {0, 5, 1}));
  c->setParent(nullptr);
  EXPECT_TRUE(nearlyEqual(c->transform().position(), {0, 5, 1})) << "world position stays";
  c->setParent(b);
  d->transform().setPosition({0, 0, 0});
  EXPECT_TRUE(nearlyEqual(c->transform().position(), {0, 5, 1})) << "no longer under d";
  a->transform().setPosition({0, 0, 0});
  EXPECT_TRUE(nearlyEqual(c->transform().position(), {-10, 5, 1}));
}

TEST(TransformCache, AChildWhoseParentIsDestroyedLeavesNoStaleLink) {
  Engine engine;
  Scene& s = engine.scene();
  GameObject* keep = s.create("keep");
  GameObject* doomed = s.create("doomed", keep);
  GameObject* grandchild = s.create("gc", doomed);
  keep->transform().setPosition({1, 0, 0});
  EXPECT_TRUE(nearlyEqual(grandchild->transform().position(), {1, 0, 0}));
  s.destroy(doomed);
  engine.frame(kDt);
  EXPECT_TRUE(keep->children().empty());
  keep->transform().setPosition({2, 0, 0});  // must not reach the freed child
  GameObject* fresh = s.create("fresh", keep);
  EXPECT_TRUE(nearlyEqual(fresh->transform().position(), {2, 0, 0}));
  keep->transform().setPosition({3, 0, 0});
  EXPECT_TRUE(nearlyEqual(fresh->transform().position(), {3, 0, 0}));
}

TEST(HookLists, SwitchedBackOnMidWalkRunsIfItsTurnIsStillAhead) {
  // The toggler sits between "behind" and "ahead": both are switched off and on again
  // during its update. "ahead" still gets this frame's update; "behind" had its turn.
  Engine engine;
  Scene& s = engine.scene();
  std::vector<std::string> log;
  auto add = [&](const std::string& label) {
    auto* t = s.create(label)->addComponent<Tagged>();
    t->out = &log;
    t->label = label;
    return t;
  };
  Tagged* behind = add("behind");
  struct Toggler : Component {
    std::vector<Component*> targets;
    std::vector<Component*> enable;
    bool armed = false;
    void update() override {
      for (Component* t : enable) t->setEnabled(true);
      enable.clear();
      if (!armed) return;
      for (Component* t : targets) t->gameObject().setActive(false);
      for (Component* t : targets) t->gameObject().setActive(true);
      armed = false;
    }
  };
  auto* toggler = s.create("toggler")->addComponent<Toggler>();
  Tagged* ahead = add("ahead");
  toggler->targets = {behind, ahead};
  engine.frame(kDt);
  log.clear();
  toggler->armed = true;
  engine.frame(kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"behind", "ahead"}));
  log.clear();
  // Switched off before the frame and back on during the walk: "ahead" joins this walk,
  // "behind" waits for the next, and nobody is called twice or missed.
  behind->setEnabled(false);
  ahead->setEnabled(false);
  toggler->enable = {behind, ahead};
  engine.frame(kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"ahead"}));
  log.clear();
  engine.frame(kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"behind", "ahead"}));
  log.clear();
  // Off during the walk and left off: skipped at once, and gone from later frames.
  struct Switcher : Component {
    Component* target = nullptr;
    void update() override {
      if (target) target->setEnabled(false);
      target = nullptr;
    }
  };
  auto* switcher = s.create("switcher")->addComponent<Switcher>();
  Tagged* last = add("last");
  engine.frame(kDt);  // "last" starts and runs once before it is switched off
  log.clear();
  switcher->target = last;
  engine.frame(kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"behind", "ahead"}));
  log.clear();
  engine.frame(kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"behind", "ahead"}));
}

TEST(HookLists, CreationOrderSurvivesAnyPatternOfSwitching) {
  Engine engine;
  Scene& s = engine.scene();
  std::vector<std::string> log;
  std::vector<Tagged*> all;
  for (int i = 0; i < 40; ++i) {
    GameObject* o = s.create("o");
    Tagged* t = i % 3 == 0 ? static_cast<Tagged*>(o->addComponent<Other>()) : o->addComponent<Tagged>();
    t->out = &log;
    t->label = std::to_string(i);
    all.push_back(t);
  }
  engine.frame(kDt);
  std::vector<bool> on(all.size(), true);
  for (int round = 0; round < 30; ++round) {
    // A different mix each round: components and whole objects, switched off and on.
    for (size_t i = 0; i < all.size(); ++i) {
      if ((i * 7 + size_t(round) * 3) % 5 == 0) {
        on[i] = !on[i];
        if (round % 2) {
          all[i]->gameObject().setActive(true);
          all[i]->setEnabled(on[i]);
        } else {
          all[i]->setEnabled(true);
          all[i]->gameObject().setActive(on[i]);
        }
      }
    }
    log.clear();
    engine.frame(kDt);
    std::vector<std::string> expected;
    for (size_t i = 0; i < all.size(); ++i)
      if (on[i]) expected.push_back(all[i]->label + (i % 3 == 0 ? "*" : ""));
    ASSERT_EQ(log, expected) << "round " << round;
  }
}

TEST(TransformStore, TransformsKeepTheirPlaceAndOwnerAsTheStoreGrows) {
  // Enough objects for the store to take several more chunks, with children among
  // them and components of other sizes made in between.
  Engine engine;
  Scene& s = engine.scene();
  struct Kept {
    GameObject* obj;
    Transform* transform;
    Vec3 world;
  };
  std::vector<Kept> kept;
  GameObject* parent = nullptr;
  for (int i = 0; i < 3000; ++i) {
    const bool child = i % 4 == 3;
    GameObject* o = s.create("o" + std::to_string(i), child ? parent : nullptr);
    if (i % 2) o->addComponent<Other>();
    o->transform().setLocalPosition({float(i), 0, 1});
    if (!child) parent = o;
    const Vec3 world = child ? Vec3{float(i) + parent->transform().position().x, 0, 2} : Vec3{float(i), 0, 1};
    kept.push_back({o, &o->transform(), world});
  }
  engine.frame(kDt);
  for (size_t i = 0; i < kept.size(); ++i) {
    const Kept& k = kept[i];
    ASSERT_EQ(&k.obj->transform(), k.transform) << "object " << i;
    ASSERT_EQ(&k.transform->gameObject(), k.obj) << "object " << i;
    ASSERT_TRUE(nearlyEqual(k.transform->position(), k.world)) << "object " << i;
  }
}

TEST(TransformStore, AReusedTransformStartsFresh) {
  // A freed transform's place serves the next object: nothing of the old one (its
  // values, its parent link, its children, its cached world values) may show.
  Engine engine;
  Scene& s = engine.scene();
  GameObject* holder = s.create("holder");
  holder->transform().setPosition({100, 0, 0});
  std::vector<GameObject*> doomed;
  for (int i = 0; i < 8; ++i) {
    GameObject* o = s.create("doomed", i % 2 ? holder : nullptr);
    o->transform().setLocalPosition({1, 2, 3});
    o->transform().setLocalScale({3, 3, 3});
    o->transform().setLocalEulerAngles({0, 45, 0});
    if (i % 2 == 0) s.create("grandchild", o);
    o->transform().position();
    doomed.push_back(o);
  }
  for (GameObject* o : doomed) s.destroy(o);
  engine.frame(kDt);
  for (int i = 0; i < 16; ++i) {
    GameObject* o = s.create("fresh");
    const Transform& t = o->transform();
    EXPECT_EQ(t.parent(), nullptr);
    EXPECT_EQ(&t.gameObject(), o);
    EXPECT_EQ(t.position(), Vec3{});
    EXPECT_EQ(t.localScale(), (Vec3{1, 1, 1}));
    EXPECT_TRUE(nearlyEqual(t.forward(), Vec3::forward()));
    GameObject* c = s.create("freshChild", o);
    o->transform().setPosition({0, 7, 0});
    EXPECT_TRUE(nearlyEqual(c->transform().position(), {0, 7, 0})) << "fresh " << i;
  }
}

TEST(TransformStore, SurvivorsKeepTheirTransformsAndTheirChildrenFollow) {
  Engine engine;
  engine.scenes().registerScene("A", [](Scene&) {});
  engine.scenes().registerScene("B", [](Scene& s) {
    for (int i = 0; i < 100; ++i) s.create("filler");
  });
  engine.scenes().loadNow("A");
  Scene& a = engine.scene();
  GameObject* root = a.create("Keeper");
  root->setSurvivesLoads(true);
  GameObject* child = a.create("Hand", root);
  child->transform().setLocalPosition({0, 1, 0});
  root->transform().setPosition({5, 0, 0});
  Transform* rootTransform = &root->transform();
  Transform* childTransform = &child->transform();
  EXPECT_TRUE(nearlyEqual(childTransform->position(), {5, 1, 0}));  // cached
  engine.scenes().load("B");
  engine.frame(kDt);
  ASSERT_EQ(engine.scene().find("Keeper"), root);
  EXPECT_EQ(&root->transform(), rootTransform);
  EXPECT_EQ(&child->transform(), childTransform);
  root->transform().setPosition({-5, 0, 0});
  EXPECT_TRUE(nearlyEqual(child->transform().position(), {-5, 1, 0})) << "the cache still hears its parent";
}

TEST(TransformCache, ARootMovedOnItsOwnIsPlacedByItsNextParent) {
  // A root's moves mark nothing stale (its world values are its local ones); once it
  // has a parent again, its world values must come from that parent, however often it
  // moved while on its own.
  Engine engine;
  Scene& s = engine.scene();
  GameObject* p = s.create("p");
  p->transform().setPosition({10, 0, 0});
  GameObject* o = s.create("o", p);
  EXPECT_TRUE(nearlyEqual(o->transform().position(), {10, 0, 0}));  // cached under p
  o->setParent(nullptr);
  for (int i = 1; i <= 3; ++i) o->transform().moveTowards({0, 0, 10}, 1);
  const float step = 3 / std::sqrt(2.0f);
  EXPECT_TRUE(nearlyEqual(o->transform().position(), {10 - step, 0, step}));
  o->transform().setPosition({1, 2, 3});
  o->setParent(p, false);
  EXPECT_TRUE(nearlyEqual(o->transform().position(), {11, 2, 3})) << "local kept, placed by p";
  o->setParent(nullptr, false);
  o->transform().translate({1, 0, 0});
  GameObject* q = s.create("q");
  q->transform().setLocalScale({2, 2, 2});
  o->setParent(q, false);
  EXPECT_TRUE(nearlyEqual(o->transform().position(), {4, 4, 6}));
  q->transform().setPosition({0, 1, 0});
  EXPECT_TRUE(nearlyEqual(o->transform().position(), {4, 5, 6}));
  o->transform().moveTowards({4, 5, 10}, 2);
  EXPECT_TRUE(nearlyEqual(o->transform().position(), {4, 5, 8})) << "a child moves in world units";
}

TEST(HookLists, ComponentsSwitchedOnInsideARunKeepCreationOrder) {
  // The switcher sits inside a run of its own type; it switches two components of
  // another type back on, one behind it and one ahead, in one call. The run must catch
  // up on both: the one ahead is called in creation order, the rest of the run still is.
  Engine engine;
  Scene& s = engine.scene();
  std::vector<std::string> log;
  struct Chain : Tagged {
    std::vector<Component*> enable;
    void update() override {
      Tagged::update();
      for (Component* c : enable) c->setEnabled(true);
      enable.clear();
    }
  };
  auto add = [&]<class T>(const std::string& label) {
    T* t = s.create(label)->addComponent<T>();
    t->out = &log;
    t->label = label;
    return t;
  };
  add.operator()<Chain>("c0");
  Other* behind = add.operator()<Other>("x1");
  Chain* switcher = add.operator()<Chain>("c2");
  add.operator()<Chain>("c3");
  Other* ahead = add.operator()<Other>("x4");
  add.operator()<Chain>("c5");
  add.operator()<Chain>("c6");
  engine.frame(kDt);
  behind->setEnabled(false);
  ahead->setEnabled(false);
  engine.frame(kDt);  // their places are swept out
  log.clear();
  switcher->enable = {ahead, behind};
  engine.frame(kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"c0", "c2", "c3", "x4*", "c5", "c6"}));
  log.clear();
  engine.frame(kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"c0", "x1*", "c2", "c3", "x4*", "c5", "c6"}));
}
