// [cutscenes] An intro view's slow camera motion: from its placed spot to its end
// over the shot, facing its point, starting again each time it is switched on; the
// table of drifts and its errors.
#include <gtest/gtest.h>

#include "cutscenes/CameraDrift.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace {

constexpr double kDt = 1.0 / 60.0;

// The 1e-9 slack absorbs rounding in the summed steps; without it, a t just under the end would
// run one frame too many.
void runFor(eng::Engine& e, double seconds) {
  for (double t = 0; t + 1e-9 < seconds; t += kDt) e.frame(kDt);
}

float gap(eng::Vec3 a, eng::Vec3 b) { return (a - b).length(); }

// The engine is declared first because room and cam are created in its scene. The room stands at x
// = 10, so local and world positions differ: the shot's end {2, 2, -3} is {12, 2, -3} in the
// world.
struct Rig {
  eng::Engine engine;
  eng::GameObject* room = engine.scene().create("Room");
  eng::GameObject* cam = engine.scene().create("Cam", room);
  game::CameraDrift* drift = nullptr;

  Rig() {
    room->transform().setPosition({10, 0, 0});
    cam->transform().setLocalPosition({0, 2, -5});
    drift = cam->addComponent<game::CameraDrift>();
    // End spot, point to face and seconds. The start is not given: it is the camera's placed spot,
    // {0, 2, -5}.
    drift->setShot({{2, 2, -3}, {0, 1, 5}, 4});
  }
};

}  // namespace

TEST(CameraDriftTest, GlidesFromItsSpotToItsEndFacingItsPoint) {
  Rig r;
  r.engine.frame(kDt);
  EXPECT_LT(gap(r.cam->transform().localPosition(), {0, 2, -5}), 0.01f);
  runFor(r.engine, 2);
  const eng::Vec3 half = r.cam->transform().localPosition();
  // Local x goes from 0 to 2 in 4 s, so 2 s gives 1. The tolerance also covers the single frame
  // run before.
  EXPECT_NEAR(half.x, 1, 0.05f);  // eased: halfway at half time
  // Now past the 4 s of the shot, so this also shows the camera resting at its end.
  runFor(r.engine, 3);
  EXPECT_LT(gap(r.cam->transform().localPosition(), {2, 2, -3}), 0.01f);
  // It faces the point in its parent's frame (world {10, 1, 5}).
  eng::Vec3 toPoint = eng::Vec3{10, 1, 5} - r.cam->transform().position();
  EXPECT_GT(eng::dot(r.cam->transform().forward(), toPoint.normalized()), 0.999f);
}

TEST(CameraDriftTest, StartsAgainEachTimeItsCameraIsSwitchedOn) {
  Rig r;
  runFor(r.engine, 5);
  // No frame runs between off and on, so the restart must come from the switch itself. The camera
  // was about 2.8 units from its start, far outside the tolerance below.
  r.cam->setActive(false);
  r.cam->setActive(true);
  r.engine.frame(kDt);
  EXPECT_LT(gap(r.cam->transform().localPosition(), {0, 2, -5}), 0.05f);
}

TEST(CameraDriftTest, HoldsStillWhileTheGameIsPaused) {
  Rig r;
  runFor(r.engine, 1);
  const eng::Vec3 before = r.cam->transform().localPosition();
  // Frames still run at scale 0, and the drift is only 1 s into its 4, so any use of real time
  // would move the camera.
  r.engine.time().setTimeScale(0);
  runFor(r.engine, 2);
  EXPECT_LT(gap(r.cam->transform().localPosition(), before), 1e-4f);
}

TEST(CameraDriftTest, TheTableReadsShotsAndNamesWhatIsWrong) {
  auto good = game::CameraDrift::parseTable(
      R"({"A": [{"to": [1, 2, 3], "look": [0, 1, 0], "seconds": 3}, {"to": [0, 0, 0], "look": [1, 1, 1]}]})",
      "t.json");
  ASSERT_TRUE(good.ok()) << good.error;
  ASSERT_EQ(good.lists["A"].size(), 2u);
  EXPECT_EQ(good.lists["A"][0].seconds, 3);
  // The second shot has no "seconds", so it gets the default of 4.
  EXPECT_EQ(good.lists["A"][1].seconds, 4);
  struct Case {
    const char* text;
    const char* says;
  };
  // Shots are counted from 0 in the messages. Both a missing 'to' and one with two numbers are
  // refused, and so is a length of zero seconds.
  for (Case c : {Case{"[]", "not a JSON object"}, Case{R"({"A": 3})", "'A' must be a list"},
                 Case{R"({"A": [{"look": [0, 0, 0]}]})", "A shot 0: 'to'"},
                 Case{R"({"A": [{"to": [0, 0], "look": [0, 0, 0]}]})", "A shot 0: 'to'"},
                 Case{R"({"A": [{"to": [0, 0, 0]}]})", "'look'"},
                 Case{R"({"A": [{"to": [0, 0, 0], "look": [0, 0, 0], "seconds": 0}]})", "'seconds'"}}) {
    auto t = game::CameraDrift::parseTable(c.text, "t.json");
    EXPECT_FALSE(t.ok()) << c.text;
    EXPECT_NE(t.error.find("t.json: "), std::string::npos) << t.error;
    EXPECT_NE(t.error.find(c.says), std::string::npos) << t.error;
  }
}
