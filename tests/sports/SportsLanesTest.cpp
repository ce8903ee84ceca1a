// [sports][scene] The sports games inside the real level scene: what the layout of the
// other areas and the bot's play do to them. The rest of each game is tested on a
// bare fixture beside this file.

#include <gtest/gtest.h>

#include <cmath>

#include "app/VirtualPlayer.h"
#include "app/bot/BotView.h"
#include "app/bot/SportsKick.h"
#include "director/QuestManager.h"
#include "director/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiSystem.h"
#include "scenes/Registry.h"
#include "sports/BallKick.h"
#include "sports/FootBallHitPoint.h"
#include "sports/ThrowBall.h"

namespace sports_test {
namespace {

constexpr double kStep = 1.0 / 60.0;

class SportsLanes : public ::testing::Test {
 protected:
  SportsLanes() {
    engine.service<eng::UiSystem>();
    scenes::registerGameScenes(engine);
  }
  void load(int level) {
    engine.prefs().setInt("Quest", level);
    ASSERT_TRUE(engine.scenes().loadNow(scenes::kLevel));
    engine.runFrames(2, kStep);
  }
  template <class T>
  T* component() {
    return engine.scene().findObjectOfType<T>();
  }

  eng::Engine engine;
};

TEST_F(SportsLanes, AnOnBandThrowReachesTheBasket) {
  load(9);
  auto* ball = component<game::ThrowBall>();
  ASSERT_NE(ball, nullptr);
  ball->Setting(6, 4);
  ball->setBarValue((ball->MinValue + ball->MaxValue) / 2);
  ball->BallHit();
  // Nothing solid may stand between the ball's spot and the basket.
  engine.runSeconds(2, kStep);
  EXPECT_EQ(ball->Goal, 3) << "an on-band throw did not score";
  EXPECT_EQ(engine.log().count("Goal"), 1u);
}

// The shoot-out seen and played by the kicking strategy, as the bot does.
class KickByBot : public SportsLanes {
 protected:
  void SetUp() override {
    load(11);
    hp = component<game::FootBallHitPoint>();
    ASSERT_NE(hp, nullptr);
    ASSERT_TRUE(hp->HitPoint);
    auto* qm = component<game::QuestManager>();
    ASSERT_NE(qm, nullptr);
    // OK on the instructions once they are up, as a player presses it.
    for (int i = 0; i < 40 && !qm->infoBox->activeInHierarchy(); ++i) engine.runSeconds(0.5, kStep);
    ASSERT_TRUE(qm->infoBox->activeInHierarchy());
    qm->Startok();
    engine.runSeconds(game::FootBallHitPoint::kAimDelay + 0.5, kStep);  // the marker shows up
  }
  // One bot frame: the strategy acts, then the frame runs.
  void step(app::bot::Goal goal) {
    hands.beginFrame();
    if (engine.time().unscaledTime() >= nextAction && kick.act(view, hands, goal))
      nextAction = engine.time().unscaledTime() + 0.4;
    engine.frame(kStep);
  }

  game::FootBallHitPoint* hp = nullptr;
  app::bot::BotView view{engine};
  app::VirtualPlayer hands{engine};
  app::bot::SportsKick kick{engine};
  double nextAction = 0;
};

TEST_F(KickByBot, TheMarkerSettlesOnOneCornerAndTheKickScores) {
  const int kicks = hp->Kick;
  float last = hp->HitPoint->transform().position().z;
  int sign = 0, turns = 0;
  for (double t = 0; t < 20 && hp->Kick == kicks; t += kStep) {
    step(app::bot::Goal::Win);
    const float z = hp->HitPoint->transform().position().z;
    const int now = z > last ? 1 : z < last ? -1 : 0;
    if (now != 0 && sign != 0 && now != sign) ++turns;
    if (now != 0) sign = now;
    last = z;
  }
  // A pacing keeper must not drag the aim from corner to corner.
  EXPECT_EQ(turns, 0) << "the marker turned back while aiming";
  ASSERT_EQ(hp->Kick, kicks - 1) << "no kick within 20 s";
  engine.runSeconds(2, kStep);
  EXPECT_EQ(engine.log().count("Goal"), 1u) << "the kick was saved or missed";
}

}  // namespace
}  // namespace sports_test
