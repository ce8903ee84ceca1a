// [core] The in-memory log keeps the recent lines of a long session, in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/RingBuffer.h"

TEST(Log, KeepsTheMostRecentLinesUpToItsCapacity) {
  eng::Log log;
  const size_t total = eng::Log::kCapacity + 250;
  for (size_t i = 0; i < total; ++i) log.write("line " + std::to_string(i));
  ASSERT_EQ(log.lines().size(), eng::Log::kCapacity);
  EXPECT_EQ(log.lines().front(), "line 250");
  EXPECT_EQ(log.lines().back(), "line " + std::to_string(total - 1));
  EXPECT_EQ(std::find(log.lines().begin(), log.lines().end(), "line 249"), log.lines().end());
  EXPECT_EQ(log.count("line 1000"), 11u) << "1000 and 10000..10009";
}

TEST(RingBuffer, DropsTheOldestAndReadsInOrder) {
  eng::RingBuffer<int> ring(3);
  for (int i = 1; i <= 5; ++i) ring.push_back(i);
  // Five pushes into three places drop 1 and 2 and leave 3, 4, 5.
  EXPECT_EQ(ring.size(), 3u);
  EXPECT_EQ(ring.dropped(), 2u);
  EXPECT_EQ(ring[0], 3);
  EXPECT_EQ(ring.back(), 5);
  // Shrinking keeps the newest entry, so 5 is now also the front.
  ring.setCapacity(1);
  EXPECT_EQ(ring.front(), 5);
  ring.clear();
  EXPECT_TRUE(ring.empty());
}
