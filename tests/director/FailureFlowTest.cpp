// [director] Failure: the game-over panel after the first failure, the skip offer
// after later ones, and the buttons that leave or retry the level.

#include "DirectorFixture.h"
#include "director/RunRecord.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/platform/UrlHandler.h"

namespace game::test {
namespace {

// The failure count lives in an engine service, not in the scene, so it carries over from one
// startPlay to the next within a test. The reference gives access to the stored value itself.
class FailureFlow : public DirectorTest {
 protected:
  int& skipvalue() { return engine->service<RunRecord>().skipvalue; }
};

// The checks at 2.9 and 3.1 seconds bracket the three-second delay. The log counts levels from
// one, so level 5 is reported as "Level Failed 6".
TEST_F(FailureFlow, FirstFailureShowsGameOverThreeSecondsLater) {
  startPlay(5);
  qm->GameOver();
  EXPECT_TRUE(qm->death);
  EXPECT_FALSE(shown("Pause")) << "controls go off at once";
  seconds(2.9);
  EXPECT_FALSE(shown("gameOver"));
  seconds(0.2);
  EXPECT_TRUE(shown("gameOver"));
  EXPECT_FALSE(shown("SkipWindow"));
  EXPECT_DOUBLE_EQ(timeScale(), 0.001);
  EXPECT_EQ(skipvalue(), 1);
  EXPECT_TRUE(engine->log().contains("Level Failed 6"));
  EXPECT_EQ(textOf("PauseText"), QuestManager::kTip);
}

// Plays the level three times in one engine so the count can build up. The second failure brings
// the skip window, and the game-over panel follows once SkipNo is clicked. Home sets the count to
// 0 but keeps the stored level at 5, so the third failure behaves like a first one.
TEST_F(FailureFlow, LaterFailuresOfferTheSkipFirstAndHomeClearsTheCounter) {
  startPlay(5);
  qm->GameOver();
  seconds(3.1);
  ASSERT_TRUE(click("Restart"));
  EXPECT_EQ(activeScene(), "Loading");
  EXPECT_EQ(engine->prefs().getString("Scene"), "MainScene");

  startPlay(5);  // the reload Loading would have built
  qm->GameOver();
  seconds(3.1);
  EXPECT_TRUE(shown("SkipWindow"));
  EXPECT_FALSE(shown("gameOver"));
  ASSERT_TRUE(click("SkipNo"));
  EXPECT_FALSE(shown("SkipWindow"));
  EXPECT_TRUE(shown("gameOver"));

  ASSERT_TRUE(click("Home"));
  EXPECT_EQ(activeScene(), "MainMenu");
  EXPECT_EQ(skipvalue(), 0);
  EXPECT_EQ(pref("Quest"), 5);

  startPlay(5);
  qm->GameOver();
  seconds(3.1);
  EXPECT_TRUE(shown("gameOver")) << "Home cleared the counter: the panel comes first again";
}

// Time is almost stopped once the panel is up, so the scale of 1.0 at the end shows that the call
// itself set it back.
TEST_F(FailureFlow, RateOnFailedOpensTheStorePageAndRestoresTime) {
  startPlay(5);
  qm->GameOver();
  seconds(3.1);
  qm->RateUS_OnFailed();
  auto& urls = engine->service<eng::UrlHandler>().opened();
  ASSERT_FALSE(urls.empty());
  EXPECT_EQ(urls.back(), QuestManager::kStorePage);
  EXPECT_DOUBLE_EQ(timeScale(), 1.0);
}

}  // namespace
}  // namespace game::test
