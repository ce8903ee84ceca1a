// [platform] Network reachability: a setting with change listeners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Reachability.h"

using namespace eng;

namespace {

// Switches reachability on and off and checks who is told, in what order. listen() registers a
// listener that writes its name with + or - into one shared list, so a single comparison covers
// the order, the value and any repeats.
struct ReachFixture : ::testing::Test {
  Engine engine;
  Reachability& net = engine.service<Reachability>();
  std::vector<std::string> heard;

  Reachability::ListenerId listen(const std::string& who) {
    return net.addListener([this, who](bool on) { heard.push_back(who + (on ? "+" : "-")); });
  }
};

TEST_F(ReachFixture, ReachableUntilSwitchedOff) {
  EXPECT_TRUE(net.isReachable());
  net.setReachable(false);
  EXPECT_FALSE(net.isReachable());
}

TEST_F(ReachFixture, ListenersHearEachChangeInOrderAndNotRepeats) {
  listen("a");
  listen("b");
  net.setReachable(false);
  net.setReachable(false);
  net.setReachable(true);
  EXPECT_EQ(heard, (std::vector<std::string>{"a-", "b-", "a+", "b+"}));
}

TEST_F(ReachFixture, RemovedListenerHearsNothingMore) {
  auto a = listen("a");
  listen("b");
  net.removeListener(a);
  net.setReachable(false);
  EXPECT_EQ(heard, (std::vector<std::string>{"b-"}));
}

TEST_F(ReachFixture, ListenerMayRemoveItselfOrOthersWhileBeingTold) {
  // Declared first and captured by reference, since the ids are known only after the lambda has
  // been registered.
  Reachability::ListenerId b = 0, self = 0;
  self = net.addListener([&](bool) {
    heard.push_back("once");
    net.removeListener(self);
    net.removeListener(b);
  });
  b = listen("b");
  listen("c");
  // b is removed while still waiting its turn in this round and must already be silent, while c,
  // after it, must not be passed over.
  net.setReachable(false);
  net.setReachable(true);
  EXPECT_EQ(heard, (std::vector<std::string>{"once", "c-", "c+"}));
}

}  // namespace
