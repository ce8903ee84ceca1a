// [audio] The audio service: device swaps, focus switches, the assets root.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "SoundFiles.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/core/Engine.h"

using namespace eng;
using namespace testing_audio;

namespace {

struct AudioFixture : ::testing::Test {
  Engine engine;
  Audio& audio = engine.service<Audio>();

  // Installs a headless device and hands back a raw pointer to it. The service owns the device
  // through the unique_ptr, so the pointer is good only until the next setDevice(). The clock is
  // unscaled time, which the engine's time scale does not slow or stop.
  HeadlessAudioDevice* install() {
    auto* dev = new HeadlessAudioDevice("", [this] { return engine.time().unscaledTime(); });
    audio.setDevice(std::unique_ptr<AudioDevice>(dev));
    return dev;
  }
  VoiceHandle start(const std::string& clip) {
    AudioPlay p;
    p.clip = clip;
    p.loop = true;
    return audio.play(p);
  }
};

TEST_F(AudioFixture, HandleFromAnEarlierDeviceNeverReachesTheNewOne) {
  VoiceHandle old = start("Theme");
  HeadlessAudioDevice* dev = install();
  VoiceHandle fresh = start("Crowd");
  ASSERT_EQ(fresh.voice, old.voice) << "both devices number voices from 1";
  // Both handles carry the same voice number, so the number alone cannot tell them apart. Passing
  // it straight to the device would stop the Crowd voice.
  audio.stop(old);
  EXPECT_TRUE(audio.isPlaying(fresh));
  EXPECT_FALSE(audio.isPlaying(old));
  // Only Crowd is counted, since Theme was asked of the earlier device.
  EXPECT_EQ(dev->requests().size(), 1u);
}

TEST_F(AudioFixture, NewDeviceTakesOverMuteAndPause) {
  // Both switches are set before the swap, so the new device can know them only if the service
  // passes them on.
  audio.setMasterMute(true);
  audio.setPaused(true);
  HeadlessAudioDevice* dev = install();
  EXPECT_TRUE(dev->masterMute());
  EXPECT_TRUE(dev->allPaused());
  audio.setPaused(false);
  audio.setMasterMute(false);
  EXPECT_FALSE(dev->allPaused());
  EXPECT_FALSE(dev->masterMute());
}

TEST_F(AudioFixture, PauseAllHoldsVoicesInRealTime) {
  HeadlessAudioDevice* dev = install();
  AudioPlay p;
  p.clip = "Bell";  // 1 s without a file
  VoiceHandle v = audio.play(p);
  // 10 frames play 0.5 s of the bell, the next 40 pass 2 s while it is held, and the last 10 bring
  // it to 1 s, where it ends.
  engine.runFrames(10, 0.05);
  audio.setPaused(true);
  engine.runFrames(40, 0.05);
  EXPECT_TRUE(audio.isPlaying(v));
  EXPECT_TRUE(dev->isPaused(v.voice));
  audio.setPaused(false);
  engine.runFrames(10, 0.05);
  EXPECT_FALSE(audio.isPlaying(v));
}

TEST_F(AudioFixture, PlayRecordIsKeptWhateverTheDevice) {
  start("A");
  install();
  start("B");
  ASSERT_EQ(audio.plays().size(), 2u);
  EXPECT_EQ(audio.plays()[0].clip, "A");
  EXPECT_EQ(audio.lastPlay()->clip, "B");
  audio.clearPlays();
  EXPECT_EQ(audio.lastPlay(), nullptr);
}

TEST_F(AudioFixture, AssetsRootReachesTheDevice) {
  ScratchDir assets;
  writeFile(assets.path() / "sounds" / "Goal.wav", pcmWav(0.75));
  audio.setAssetsRoot(assets.path());
  EXPECT_DOUBLE_EQ(audio.clipLength("Goal"), 0.75);
  install();
  EXPECT_DOUBLE_EQ(audio.clipLength("Goal"), 0.75) << "a new device gets the root too";
}

class EnvGuard {
 public:
  // Keeps the pointer, not a copy of the name, so the name must outlive the guard, as a string
  // literal does.
  explicit EnvGuard(const char* name) : name_(name) {
    if (const char* v = std::getenv(name)) saved_ = v;
  }
  ~EnvGuard() {
    if (saved_)
      setenv(name_, saved_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  // Stays empty if the variable was not set, which the destructor answers with unsetenv rather
  // than an empty value.
  std::optional<std::string> saved_;
};

TEST(AudioAssetsRoot, EnvironmentVariableComesFirst) {
  // The guard has to come before setenv, or it would save the test's own value.
  EnvGuard guard("QUILLORA_ASSETS");
  setenv("QUILLORA_ASSETS", "/opt/quillora/assets", 1);
  EXPECT_EQ(Audio::defaultAssetsRoot(), "/opt/quillora/assets");
}

}  // namespace
