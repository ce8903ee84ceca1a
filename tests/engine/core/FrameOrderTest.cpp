// [core] The order of one frame's phases and hooks, which every component's timing relies on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

using namespace eng;

namespace {

// Recorder components append "id.hook" strings to one shared vector, and the tests compare that
// vector with the expected order of calls. The fixture owns the vector and an engine; add()
// creates an object with one Recorder on it, and each later engine.frame(dt) runs a frame's
// phases. Awake and onEnable are logged on creation, or at endBuild() when a build is open, while
// start waits for a frame. Most tests therefore run one frame to get past the start hooks, clear
// the log, and check the next.
struct Recorder : Component {
  Recorder(std::vector<std::string>* o, std::string i) : out(o), id(std::move(i)) {}
  std::vector<std::string>* out;
  std::string id;
  void awake() override { out->push_back(id + ".awake"); }
  void onEnable() override { out->push_back(id + ".onEnable"); }
  void start() override {
    out->push_back(id + ".start");
    startSequence(seq());
  }
  void fixedUpdate() override { out->push_back(id + ".fixed"); }
  void update() override { out->push_back(id + ".update"); }
  void lateUpdate() override { out->push_back(id + ".late"); }
  void onDisable() override { out->push_back(id + ".onDisable"); }
  void onDestroy() override { out->push_back(id + ".onDestroy"); }
  // Nothing is logged until the first wait is over, so the frame that runs start() shows no ".seq"
  // entry; the following frame shows one between update and late.
  Sequence seq() {
    for (;;) {
      co_await nextFrame();
      out->push_back(id + ".seq");
    }
  }
};

struct FrameOrder : ::testing::Test {
  std::vector<std::string> log;  // outlives the engine: teardown hooks still write
  Engine engine;
  Recorder* add(const std::string& id, GameObject* parent = nullptr) {
    GameObject* o = engine.scene().create(id, parent);
    return o->addComponent<Recorder>(&log, id);
  }
};

}  // namespace

TEST_F(FrameOrder, FixedStepsThenStartsAndUpdatesThenSequencesThenLate) {
  engine.scene().beginBuild();
  add("a");
  EXPECT_TRUE(log.empty());
  engine.scene().endBuild();
  EXPECT_EQ(log, (std::vector<std::string>{"a.awake", "a.onEnable"}));
  log.clear();
  // 0.03 s: one fixed step (0.02) this frame.
  engine.frame(0.03);
  EXPECT_EQ(log, (std::vector<std::string>{"a.start", "a.update", "a.late"}))
      << "fixed update waits for start; the new sequence runs to its first wait";
  log.clear();
  // The first frame used 0.02 of its 0.03 and left 0.01; adding 0.03 gives 0.04, which is two
  // fixed steps.
  engine.frame(0.03);  // accumulator 0.04: two steps
  EXPECT_EQ(log, (std::vector<std::string>{"a.fixed", "a.fixed", "a.update", "a.seq", "a.late"}));
}

TEST_F(FrameOrder, UpdatesRunInCreationOrderWithChildrenAfterParents) {
  Recorder* p = add("p");
  add("c", &p->gameObject());
  add("q");
  engine.frame(0.01);
  log.clear();
  engine.frame(0.01);
  std::vector<std::string> updates;
  for (auto& l : log)
    if (l.ends_with(".update")) updates.push_back(l);
  EXPECT_EQ(updates, (std::vector<std::string>{"p.update", "c.update", "q.update"}));
}

TEST_F(FrameOrder, BuildDefersAwakeUntilWiringIsDone) {
  engine.scene().beginBuild();
  Recorder* a = add("a");
  EXPECT_TRUE(log.empty());
  // The object is switched off while the build is still open, so endBuild() has nothing active to
  // wake. Switching it on later runs awake and onEnable inside setActive() itself, with no frame
  // needed.
  a->gameObject().setActive(false);
  engine.scene().endBuild();
  EXPECT_TRUE(log.empty()) << "created off: no awake until first switched on";
  a->gameObject().setActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"a.awake", "a.onEnable"}));
}

TEST_F(FrameOrder, SwitchedOffObjectsAndDisabledComponentsGetNoUpdates) {
  Recorder* p = add("p");
  Recorder* c = add("c", &p->gameObject());
  engine.frame(0.01);
  p->gameObject().setActive(false);
  EXPECT_FALSE(c->isActiveAndEnabled()) << "switching a parent off switches off its children";
  log.clear();
  engine.frame(0.01);
  EXPECT_TRUE(log.empty());
  p->gameObject().setActive(true);
  // The parent is on again here, so the component's own flag alone has to hold back c's update.
  c->setEnabled(false);
  log.clear();
  engine.frame(0.01);
  // Entries from p are expected in this frame, so only c's updates are ruled out.
  for (auto& l : log) EXPECT_FALSE(l.starts_with("c.update")) << l;
}

TEST_F(FrameOrder, ComponentEnabledMidFrameStartsBeforeItsFirstUpdate) {
  Recorder* late = add("late");
  // Awake and onEnable have already run in add(); start has not, because no frame has passed yet.
  late->setEnabled(false);
  struct Enabler : Component {
    Recorder* target;
    void update() override { target->setEnabled(true); }
  };
  GameObject* e = engine.scene().create("e");
  e->addComponent<Enabler>()->target = late;
  // "late" sits before "e" in scene order: enabled after its turn, it waits a frame.
  engine.frame(0.01);
  log.clear();
  engine.frame(0.01);
  // Guards the two index reads below; entries after them are left open.
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0], "late.start");
  EXPECT_EQ(log[1], "late.update");
}
