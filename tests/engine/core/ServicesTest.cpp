// [core] Engine services: found by type, replaced in place, torn down newest first.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

using namespace eng;

namespace {

// Checks the order in which an Engine destroys its services, by letting destructors append to one
// shared list. The list is a function-local static, so it outlives the engines and carries over
// between tests. The teardown tests therefore clear it first and read it after the engine's block
// has closed. The last test uses frame hooks instead of the list.
std::vector<std::string>& teardown() {
  static std::vector<std::string> order;
  return order;
}

// Each records its end; Later uses Earlier to the last moment, as a real one may.
struct Earlier {
  explicit Earlier(Engine&) {}
  ~Earlier() { teardown().push_back("Earlier"); }
  bool alive = true;
};
struct Later {
  explicit Later(Engine& engine) : earlier(engine.service<Earlier>()), engine_(engine) {}
  ~Later() {
    teardown().push_back(earlier.alive && engine_.findService<Earlier>() ? "Later (Earlier still there)"
                                                                         : "Later (Earlier gone)");
  }
  Earlier& earlier;
  Engine& engine_;
};
struct Third {
  explicit Third(Engine&) {}
  ~Third() { teardown().push_back("Third"); }
};

struct HookService : FrameHook {
  explicit HookService(Engine& engine) : engine_(engine) { engine_.addHook(this, 5); }
  ~HookService() override { engine_.removeHook(this); }
  Engine& engine_;
};

}  // namespace

TEST(Services, AreDestroyedInReverseOrderOfCreation) {
  teardown().clear();
  {
    Engine engine;
    engine.service<Third>();
    // Creation order becomes Third, Earlier, Later, so the teardown list must read the other way
    // round.
    engine.service<Later>();  // creates Earlier first
  }
  EXPECT_EQ(teardown(), (std::vector<std::string>{"Later (Earlier still there)", "Earlier", "Third"}));
}

TEST(Services, AReplacementKeepsTheOriginalsPlaceInTheTeardown) {
  teardown().clear();
  {
    Engine engine;
    engine.service<Earlier>();
    engine.service<Third>();
    // The new Earlier is built last, yet must still be destroyed after Third, because it takes
    // over the old one's place.
    engine.setService(std::make_unique<Earlier>(engine));
    EXPECT_EQ(teardown(), std::vector<std::string>{"Earlier"});  // the replaced one
    teardown().clear();
  }
  EXPECT_EQ(teardown(), (std::vector<std::string>{"Third", "Earlier"}));
}

TEST(Services, AServiceThatGoesLeavesTheFrameHooks) {
  Engine engine;
  HookService& first = engine.service<HookService>();
  // Kept as an address to ask about; the object behind it is gone after setService, so it must not
  // be dereferenced.
  const FrameHook* firstHook = &first;
  EXPECT_TRUE(engine.hasHook(firstHook));
  engine.setService(std::make_unique<HookService>(engine));
  EXPECT_FALSE(engine.hasHook(firstHook));
  EXPECT_TRUE(engine.hasHook(&engine.service<HookService>()));
  engine.runFrames(2);
}
