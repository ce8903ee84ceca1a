// [audio] The silent device: clip lengths from the assets, voice lives in real time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoundFiles.h"
#include "engine/audio/HeadlessAudioDevice.h"

using namespace eng;
using namespace testing_audio;

namespace {

// Tests move time by assigning clock, which the device reads through its first callback, while
// reports collects what it says through the second. The device comes last because its initializer
// uses assets, and so it is destroyed before the members its callbacks refer to.
struct DeviceFixture : ::testing::Test {
  ScratchDir assets;
  double clock = 0;
  std::vector<std::string> reports;
  HeadlessAudioDevice device{assets.path(), [this] { return clock; },
                             [this](const std::string& l) { reports.push_back(l); }};

  void addSound(const std::string& clip, const std::string& bytes) {
    writeFile(assets.path() / "sounds" / (clip + ".wav"), bytes);
  }
  VoiceId start(const std::string& clip, bool loop = false) {
    AudioPlay p;
    p.clip = clip;
    p.loop = loop;
    return device.play(p);
  }
};

TEST_F(DeviceFixture, ClipLengthComesFromTheWavFileElseOneSecond) {
  addSound("Applause", pcmWav(2.5));
  EXPECT_DOUBLE_EQ(device.clipLength("Applause"), 2.5);
  EXPECT_DOUBLE_EQ(device.clipLength("NoSuchClip"), 1.0);
  EXPECT_TRUE(reports.empty()) << "a missing file is normal without assets";
}

TEST_F(DeviceFixture, BrokenWavFileIsReportedOnceAndCountsAsOneSecond) {
  // The RIFF and WAVE marks are right, but the four bytes after them are too few for a chunk
  // header, so no format chunk is found.
  addSound("Broken", "RIFF????WAVEjunk");
  EXPECT_DOUBLE_EQ(device.clipLength("Broken"), 1.0);
  // Asking again gives the same length without a second report.
  EXPECT_DOUBLE_EQ(device.clipLength("Broken"), 1.0);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("Broken.wav"), std::string::npos) << reports[0];
  EXPECT_NE(reports[0].find("has no format chunk"), std::string::npos) << reports[0];
}

TEST_F(DeviceFixture, NewAssetsRootIsReadAfresh) {
  addSound("Kick", pcmWav(0.5));
  EXPECT_DOUBLE_EQ(device.clipLength("Kick"), 0.5);
  ScratchDir other;
  writeFile(other.path() / "sounds" / "Kick.wav", pcmWav(0.25));
  // Kick was already measured as 0.5 s under the old root. That length must not outlive the change
  // of folder.
  device.setAssetsRoot(other.path());
  EXPECT_DOUBLE_EQ(device.clipLength("Kick"), 0.25);
}

TEST_F(DeviceFixture, VoicePlaysForItsClipLengthUnlessItLoops) {
  addSound("Kick", pcmWav(0.5));
  VoiceId once = start("Kick");
  VoiceId looped = start("Kick", true);
  clock = 0.49;
  EXPECT_TRUE(device.isPlaying(once));
  // The end is exclusive: at 0.49 s the voice still plays, at exactly 0.5 s it is over.
  clock = 0.5;
  EXPECT_FALSE(device.isPlaying(once));
  clock = 100;
  EXPECT_TRUE(device.isPlaying(looped));
  device.stop(looped);
  EXPECT_FALSE(device.isPlaying(looped));
}

TEST_F(DeviceFixture, PausingHoldsAVoiceAndPauseAllHoldsEveryVoice) {
  VoiceId a = start("a");  // 1 s
  VoiceId b = start("b");
  clock = 0.5;
  // Voice a is now held twice, by its own pause and by pause-all, and b only by the latter. The
  // two must be kept apart, or resumeAll() would also set a going.
  device.pause(a);
  device.pauseAll();
  clock = 10;
  EXPECT_TRUE(device.isPlaying(a));
  EXPECT_TRUE(device.isPlaying(b)) << "held by pause-all";
  EXPECT_TRUE(device.isPaused(b));
  device.resumeAll();
  // b has now played 0.5 + 0.4 = 0.9 s of its 1 s.
  clock = 10.4;
  EXPECT_TRUE(device.isPlaying(b));
  clock = 10.5;
  EXPECT_FALSE(device.isPlaying(b)) << "0.5 s before the pause and 0.5 s after";
  EXPECT_TRUE(device.isPlaying(a)) << "its own pause still holds it";
  device.resume(a);
  // a goes on at 10.5 with half a second left, so it ends at 11.0.
  clock = 11.0;
  EXPECT_FALSE(device.isPlaying(a));
}

TEST_F(DeviceFixture, RequestsAreKeptInOrderWithWhatWasAsked) {
  AudioPlay p;
  p.clip = "Whistle";
  p.volume = 0.3f;
  p.oneShot = true;
  p.source = "Referee";
  device.play(p);
  start("Crowd", true);
  ASSERT_EQ(device.requests().size(), 2u);
  EXPECT_EQ(device.requests()[0].clip, "Whistle");
  EXPECT_EQ(device.requests()[0].volume, 0.3f);
  EXPECT_TRUE(device.requests()[0].oneShot);
  EXPECT_EQ(device.requests()[0].source, "Referee");
  EXPECT_TRUE(device.requests()[1].loop);
}

TEST_F(DeviceFixture, HeardVolumeFollowsMuteAndMasterMute) {
  AudioPlay p;
  p.clip = "music";
  p.volume = 0.8f;
  p.loop = true;
  VoiceId v = device.play(p);
  EXPECT_EQ(device.audibleVolume(v), 0.8f);
  device.setVolume(v, 0);  // the source was muted
  EXPECT_EQ(device.audibleVolume(v), 0.0f);
  device.setVolume(v, 0.5f);
  // Master mute silences the voice without touching its own volume, so 0.5 is back once the mute
  // is lifted.
  device.setMasterMute(true);
  EXPECT_EQ(device.audibleVolume(v), 0.0f);
  device.setMasterMute(false);
  EXPECT_EQ(device.audibleVolume(v), 0.5f);
  // A play that starts muted is silent from the outset, though its volume still says 0.8.
  p.muted = true;
  EXPECT_EQ(device.audibleVolume(device.play(p)), 0.0f);
  // An unknown voice gives no value instead of 0, which keeps it distinct from a silent one.
  EXPECT_FALSE(device.audibleVolume(9999).has_value());
}

}  // namespace
