// [audio] Sound sources on scene objects, over the engine's audio service.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "SoundFiles.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

using namespace eng;
using namespace testing_audio;

namespace {

// Seconds per frame. The times the tests pass to run() are whole multiples of it.
constexpr double kStep = 0.05;

struct SourceFixture : ::testing::Test {
  // Members are built in this order and destroyed in reverse: audio, obj and src need the engine,
  // and the folder outlives the engine that reads from it.
  ScratchDir assets;
  Engine engine;
  Audio& audio = engine.service<Audio>();
  GameObject* obj = engine.scene().create("Teacher");
  AudioSource* src = obj->addComponent<AudioSource>();

  SourceFixture() {
    // Half a second is the length that the playback tests below count against.
    writeFile(assets.path() / "sounds" / "Bell.wav", pcmWav(0.5));
    audio.setAssetsRoot(assets.path());
    src->setClip("Bell");
  }
  // Turns seconds into whole frames. The division can land just under a whole number, so 0.5 is
  // added before the cast cuts the fraction: 0.45 s stays 9 frames and does not drop to 8.
  void run(double seconds) { engine.runFrames(int(seconds / kStep + 0.5), kStep); }
};

TEST_F(SourceFixture, PlayRecordsClipVolumeLoopSourceAndTime) {
  // Half a second passes before the play, so the recorded time must be the engine's clock and not
  // the position in the clip, which would be 0.
  run(0.5);
  src->setVolume(0.6f);
  src->setLoop(true);
  src->play();
  ASSERT_EQ(audio.plays().size(), 1u);
  const AudioPlay& p = *audio.lastPlay();
  EXPECT_EQ(p.clip, "Bell");
  EXPECT_FLOAT_EQ(p.volume, 0.6f);
  EXPECT_TRUE(p.loop);
  EXPECT_FALSE(p.oneShot);
  EXPECT_EQ(p.source, "Teacher");
  EXPECT_NEAR(p.time, 0.5, 1e-6);
  EXPECT_EQ(audio.playedCount("Bell"), 1u);
  EXPECT_EQ(audio.playedCount("Other"), 0u);
}

TEST_F(SourceFixture, PlayOneShotScalesTheVolumeAndLeavesTheClipAlone) {
  src->setVolume(0.5f);
  src->playOneShot("Success", 0.3f);
  const AudioPlay& p = *audio.lastPlay();
  EXPECT_EQ(p.clip, "Success");
  // The source's 0.5 times the call's 0.3.
  EXPECT_FLOAT_EQ(p.volume, 0.15f);
  EXPECT_TRUE(p.oneShot);
  EXPECT_FALSE(p.loop);
  EXPECT_EQ(src->clip(), "Bell");
  // 0.5 times 5 would be 2.5, so the product is capped at 1.
  src->playOneShot("Success", 5.0f);
  EXPECT_FLOAT_EQ(audio.lastPlay()->volume, 1.0f) << "never louder than full";
}

TEST_F(SourceFixture, IsPlayingEndsAfterTheClipLength) {
  src->play();
  run(0.45);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_NEAR(src->time(), 0.45, 1e-6);
  // The tenth frame reaches 0.5 s, the full clip. After the end time() goes back to exactly 0 and
  // does not stay at the clip length.
  run(0.05);
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(src->time(), 0.0);
}

TEST_F(SourceFixture, TimeScaleZeroHoldsPlayback) {
  src->play();
  run(0.25);
  engine.time().setTimeScale(0);
  // Six times the clip length in frames, yet the position must stay at 0.25 s. The second half of
  // the clip runs only once the scale is 1 again.
  run(3.0);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_NEAR(src->time(), 0.25, 1e-6);
  engine.time().setTimeScale(1);
  run(0.25);
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(SourceFixture, PitchChangesHowFastTheClipRuns) {
  src->setPitch(2);
  src->play();
  run(0.2);
  EXPECT_NEAR(src->time(), 0.4, 1e-6);
  src->setPitch(0.5f);
  // 0.2 s at pitch 2 covered 0.4 s of the clip, and 0.1 s at pitch 0.5 adds 0.05. Applying the new
  // pitch to the whole 0.3 s would give 0.15.
  run(0.1);
  EXPECT_NEAR(src->time(), 0.45, 1e-6) << "the new pitch counts from when it was set";
}

TEST_F(SourceFixture, LoopPlaysUntilStopped) {
  src->setLoop(true);
  src->play();
  // Three full rounds of 0.5 s and 0.1 s into the fourth: time() is the position within the round.
  run(1.6);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_NEAR(src->time(), 0.1, 1e-6);
  src->stop();
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(SourceFixture, OneShotsCountAsPlayingAndStopEndsThem) {
  src->playOneShot("Bell");
  run(0.25);
  EXPECT_TRUE(src->isPlaying());
  src->stop();
  EXPECT_FALSE(src->isPlaying());
  src->playOneShot("Bell");
  run(0.5);
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(SourceFixture, PlayRestartsTheClip) {
  src->play();
  run(0.4);
  src->play();
  // 0.8 s have passed in all, more than the clip lasts, so it can still be playing only if the
  // second play() began again from 0.
  run(0.4);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_NEAR(src->time(), 0.4, 1e-6);
  EXPECT_EQ(audio.playedCount("Bell"), 2u);
}

TEST_F(SourceFixture, PauseHoldsTheClipAndUnPauseGoesOn) {
  src->play();
  run(0.2);
  src->pause();
  // Longer than the whole clip, to show that paused time does not count. A paused source answers
  // false to isPlaying() but keeps its position.
  run(1.0);
  EXPECT_FALSE(src->isPlaying());
  EXPECT_TRUE(src->isPaused());
  EXPECT_NEAR(src->time(), 0.2, 1e-6);
  src->unPause();
  // 0.2 s before the pause and 0.25 s after make 0.45 s, and one more frame completes the clip.
  run(0.25);
  EXPECT_TRUE(src->isPlaying());
  run(0.05);
  EXPECT_FALSE(src->isPlaying());
}

// One way of silencing a source. The stream operator lets GoogleTest print the label when a case
// fails.
struct OffCase {
  const char* label;
  bool disableSource;  // else switch the object off
  friend std::ostream& operator<<(std::ostream& os, const OffCase& c) { return os << c.label; }
};

class SwitchedOff : public SourceFixture, public ::testing::WithParamInterface<OffCase> {
 protected:
  void switchOff() {
    if (GetParam().disableSource)
      src->setEnabled(false);
    else
      obj->setActive(false);
  }
};

TEST_P(SwitchedOff, SourcePlaysNothing) {
  switchOff();
  src->play();
  src->playOneShot("Bell", 1);
  // The play record stays empty too: a source that is off drops the request before it is recorded.
  EXPECT_TRUE(audio.plays().empty()) << GetParam().label;
  EXPECT_FALSE(src->isPlaying()) << GetParam().label;
}

TEST_P(SwitchedOff, SwitchingOffStopsWhatPlays) {
  src->setLoop(true);
  src->play();
  src->playOneShot("Bell");
  run(0.1);
  switchOff();
  EXPECT_FALSE(src->isPlaying()) << GetParam().label;
  // Switching off ends the looping clip and the one-shot, but both stay in the record of plays.
  EXPECT_EQ(audio.plays().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(AudioSource, SwitchedOff,
                         ::testing::Values(OffCase{"disabled source", true},
                                           OffCase{"switched-off object", false}),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so the labels with their spaces and hyphens cannot be used.
                           return std::string(info.param.disableSource ? "Disabled" : "ObjectOff");
                         });

TEST_F(SourceFixture, PlayOnAwakeStartsWheneverTheSourceIsSwitchedOn) {
  // Between beginBuild() and endBuild() the source does not start, so the clip, loop and
  // play-on-awake settings can be made after the component is added.
  engine.scene().beginBuild();
  GameObject* radio = engine.scene().create("Radio");
  auto* music = radio->addComponent<AudioSource>();
  music->setClip("Theme");
  music->setLoop(true);
  music->setPlayOnAwake(true);
  EXPECT_EQ(audio.playedCount("Theme"), 0u) << "waits for the build to finish";
  engine.scene().endBuild();
  EXPECT_EQ(audio.playedCount("Theme"), 1u);
  EXPECT_TRUE(music->isPlaying());
  // Going off and on again counts as a new start, which makes the second play.
  radio->setActive(false);
  radio->setActive(true);
  EXPECT_EQ(audio.playedCount("Theme"), 2u);
}

TEST_F(SourceFixture, MuteReachesThePlayingVoice) {
  auto* dev = new HeadlessAudioDevice(assets.path(), [this] { return engine.time().unscaledTime(); });
  audio.setDevice(std::unique_ptr<AudioDevice>(dev));
  src->setLoop(true);
  src->setVolume(0.7f);
  src->play();
  VoiceId voice = 1;  // the fresh device's first voice
  EXPECT_EQ(dev->audibleVolume(voice), 0.7f);
  src->setMute(true);
  EXPECT_EQ(dev->audibleVolume(voice), 0.0f);
  src->setMute(false);
  src->setVolume(0.2f);
  EXPECT_EQ(dev->audibleVolume(voice), 0.2f);
}

TEST_F(SourceFixture, PlaysLogNothingUnlessAsked) {
  // Drops whatever setup has logged, so that the check for an empty log speaks of the plays alone.
  engine.log().clear();
  src->play();
  src->playOneShot("Bell");
  EXPECT_TRUE(engine.log().lines().empty());
  audio.setLogPlays(true);
  src->playOneShot("Bell", 0.5f);
  EXPECT_TRUE(engine.log().contains("Play sound: Bell"));
}

}  // namespace
