// [anim] Legacy clip player: wrap modes, play, stop, cross-fade, scaled time.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/support/CaseNames.h"

using namespace eng;

namespace {

// Plays clips on one object at a fixed frame length and checks which are playing, their time and
// their weight. The tests add clips by name, start them with play or crossFade, run a number of
// frames and read the clip's state. Time comes from the engine's scaled clock, so the time scale
// and the enabled flag both decide whether a clip moves on.
constexpr double kStep = 0.05;

// The members are initialised in the order they are declared: the engine has to exist before the
// object, and the object before its component.
struct AnimationFixture : ::testing::Test {
  Engine engine;
  GameObject* panel = engine.scene().create("gameOverPanel");
  Animation* anim = panel->addComponent<Animation>();

  // Adding 0.5 rounds to the nearest frame count. A quotient such as 0.6 / 0.05 may land just
  // under 12, and plain truncation would then lose a frame.
  void run(double seconds) { engine.runFrames(int(seconds / kStep + 0.5), kStep); }
};

// A wrap mode, a playing time and the expected result for a clip of 1 s. After 1.25 s a loop has
// wrapped to 0.25, while ping-pong is on its way back at 2 - 1.25 = 0.75. ClampForever stays at
// 1.0 and still counts as playing; Once stops and rewinds to 0.
struct WrapCase {
  const char* label;
  WrapMode wrap;
  double seconds;  // clip length is 1 s
  bool playing;
  float sampleTime;
  friend std::ostream& operator<<(std::ostream& os, const WrapCase& c) { return os << c.label; }
};

class Wrap : public AnimationFixture, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(Wrap, ClipPlaysAsItsWrapModeSays) {
  const WrapCase& c = GetParam();
  anim->addClip("Notifier_Open", 1, c.wrap);
  ASSERT_TRUE(anim->play("Notifier_Open"));
  run(c.seconds);
  EXPECT_EQ(anim->isPlaying("Notifier_Open"), c.playing) << c.label;
  EXPECT_EQ(anim->isPlaying(), c.playing) << c.label;
  EXPECT_NEAR(anim->state("Notifier_Open")->sampleTime(), c.sampleTime, 1e-4) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Animation, Wrap,
    ::testing::Values(WrapCase{"once, midway", WrapMode::Once, 0.5, true, 0.5f},
                      WrapCase{"once, ended and rewound", WrapMode::Once, 1.0, false, 0.0f},
                      WrapCase{"clamp forever holds the end", WrapMode::ClampForever, 1.5, true, 1.0f},
                      WrapCase{"loop wraps", WrapMode::Loop, 1.25, true, 0.25f},
                      WrapCase{"ping-pong comes back", WrapMode::PingPong, 1.25, true, 0.75f}),
    qtest::ByPrinted{});

TEST_F(AnimationFixture, PlayStopsTheOtherClips) {
  anim->addClip("GameOver_Open", 2);
  anim->addClip("GameOver_Close", 2);
  anim->play("GameOver_Open");
  run(0.5);
  anim->play("GameOver_Close");
  EXPECT_FALSE(anim->isPlaying("GameOver_Open"));
  EXPECT_TRUE(anim->isPlaying("GameOver_Close"));
  EXPECT_EQ(anim->state("GameOver_Close")->weight, 1.0f);
}

TEST_F(AnimationFixture, ReplayingAPlayingClipKeepsItsTimeAndAnEndedOneStartsOver) {
  anim->addClip("Open", 1);
  anim->play("Open");
  run(0.5);
  // Playing a clip that is already running must leave it at 0.5, so callers may repeat the call.
  anim->play("Open");
  EXPECT_NEAR(anim->state("Open")->time, 0.5f, 1e-4);
  // 0.5 + 0.6 = 1.1 s is past the end of the 1 s clip, so the next play starts from 0.
  run(0.6);
  ASSERT_FALSE(anim->isPlaying("Open"));
  anim->play("Open");
  EXPECT_EQ(anim->state("Open")->time, 0.0f);
  EXPECT_TRUE(anim->isPlaying("Open"));
}

TEST_F(AnimationFixture, CrossFadeBlendsThenStopsTheOldClip) {
  // Idle loops and would not end by itself, so its stop further down can come from the fade alone.
  anim->addClip("Idle", 1, WrapMode::Loop);
  anim->addClip("Swing", 2);
  anim->play("Idle");
  ASSERT_TRUE(anim->crossFade("Swing", 0.5f));
  // Half of the 0.5 s fade: the weight is shared evenly, and both clips play until the fade is
  // over.
  run(0.25);
  EXPECT_TRUE(anim->isPlaying("Idle"));
  EXPECT_TRUE(anim->isPlaying("Swing"));
  EXPECT_NEAR(anim->state("Idle")->weight, 0.5f, 1e-4);
  EXPECT_NEAR(anim->state("Swing")->weight, 0.5f, 1e-4);
  run(0.25);
  EXPECT_FALSE(anim->isPlaying("Idle"));
  EXPECT_NEAR(anim->state("Swing")->weight, 1.0f, 1e-4);
}

TEST_F(AnimationFixture, StopEndsOneOrAllClips) {
  anim->addClip("A", 1, WrapMode::Loop);
  anim->addClip("B", 1, WrapMode::Loop);
  anim->play("A");
  // A fade keeps A running next to B, where play would have stopped it. That leaves two clips for
  // stop to choose between.
  anim->crossFade("B", 1.0f);
  anim->stop("A");
  EXPECT_FALSE(anim->isPlaying("A"));
  EXPECT_TRUE(anim->isPlaying("B"));
  anim->stop();
  EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationFixture, PlaybackUsesScaledTimeAndHoldsAtTimeScaleZero) {
  anim->addClip("Open", 1);
  anim->play("Open");
  engine.time().setTimeScale(0);
  run(2.0);
  EXPECT_TRUE(anim->isPlaying("Open"));
  EXPECT_EQ(anim->state("Open")->time, 0.0f);
  engine.time().setTimeScale(0.5);
  // One second at half speed moves the clip by 0.5; the two seconds at time scale 0 added nothing.
  run(1.0);
  EXPECT_NEAR(anim->state("Open")->time, 0.5f, 1e-4);
}

TEST_F(AnimationFixture, DisabledComponentHoldsItsClips) {
  anim->addClip("Open", 1);
  anim->play("Open");
  anim->setEnabled(false);
  run(2.0);
  // A disabled component pauses: the clip keeps its place and still counts as playing.
  EXPECT_TRUE(anim->isPlaying("Open"));
  EXPECT_EQ(anim->state("Open")->time, 0.0f);
}

TEST_F(AnimationFixture, UnknownClipIsRefusedAndReportedOnce) {
  anim->addClip("Open", 1);
  EXPECT_FALSE(anim->play("Shut"));
  EXPECT_FALSE(anim->crossFade("Shut"));
  // Both refused calls name the same clip and produce one message between them, so a caller
  // repeating the mistake every frame does not flood the log.
  EXPECT_EQ(engine.log().count("Animation on 'gameOverPanel': no clip 'Shut'"), 1u);
  EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationFixture, DefaultClipPlaysAutomaticallyOnlyWhenAsked) {
  GameObject* door = engine.scene().create("door");
  Animation* autoAnim = door->addComponent<Animation>();
  autoAnim->addClip("Swing", 1);
  // The flag can be set after the clip is added; the automatic start happens when the first frame
  // runs. The sibling without the flag stays still until play() is called.
  autoAnim->setPlayAutomatically(true);
  anim->addClip("Open", 1);
  engine.runFrames(1, kStep);
  EXPECT_TRUE(autoAnim->isPlaying("Swing"));
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_TRUE(anim->play()) << "play() with no name plays the default clip";
  EXPECT_TRUE(anim->isPlaying("Open"));
}

}  // namespace
