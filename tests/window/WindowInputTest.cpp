// Events from the window reach the game: keys, touches on the on-screen controls,
// the advertising panel, and focus loss, which pauses the game the way Back does and
// silences the sound at once.
#include "engine/audio/AudioSource.h"
#include "engine/platform/Advertising.h"
#include "engine/platform/sdl/SdlAudioDevice.h"
#include "engine/render/AdPanel.h"
#include "engine/render/WindowFocus.h"

#include "WindowFixture.h"

namespace eng::test {
namespace {

// The game's pause logic in miniature: Back opens the pause (time stops).
class BackPauses : public Component {
 public:
  // A count and not a flag, so that the focus test can tell one Back from a repeated one.
  int backs = 0;
  void update() override {
    if (engine().service<Input>().getKeyDown("escape")) {
      ++backs;
      engine().time().setTimeScale(0);
    }
  }
};

class WindowInputTest : public WindowFixture {};

TEST_F(WindowInputTest, KeysArriveByNameAndDriveTheVirtualButtons) {
  openWindow(800, 450);
  buildScene();
  ASSERT_TRUE(events().key("space", true));
  ASSERT_TRUE(events().key("d", true));
  frames(1);
  EXPECT_TRUE(input().getKeyDown("space"));
  EXPECT_TRUE(input().getButton("Jump"));
  // The key has to push the same joystick value that a finger on the on-screen control does.
  EXPECT_GT(input().joystick(kMovementJoystick).x, 0.5f);
  events().key("space", false);
  events().key("d", false);
  frames(1);
  EXPECT_TRUE(input().getKeyUp("space"));
  EXPECT_FALSE(input().getButton("Jump"));
}

TEST_F(WindowInputTest, FingerOnTheJoystickSteersAndReleaseCentresIt) {
  openWindow(1280, 720);
  buildScene();
  frames(1);
  Rect joy = controlRect("MovementJoystick");
  Vec2 c = joy.center();
  // The last argument is the phase: 0 presses, 1 moves and 2 lifts. The id stays 7 throughout,
  // which makes these events one continuous touch.
  events().finger(7, c, 0);
  events().finger(7, c + Vec2{joy.width / 2, 0}, 1);  // right edge: full right
  frames(2);
  Vec2 v = input().joystick(kMovementJoystick);
  EXPECT_NEAR(v.x, 1, 0.02f);
  EXPECT_NEAR(v.y, 0, 0.02f);
  EXPECT_EQ(input().touchCount(), 0) << "a touch on a control is not the game's";
  // Dragging far off the control still steers (the control keeps its finger).
  events().finger(7, c - Vec2{0, joy.height * 3}, 1);
  frames(1);
  // Subtracting from screen y moves the finger up, which the stick reads as positive y. The finger
  // is six half-heights from the centre, yet the reading stays at 1.
  EXPECT_NEAR(input().joystick(kMovementJoystick).y, 1, 0.02f);
  events().finger(7, c, 2);
  frames(1);
  // The comparison is exact: release has to reset the stick within one frame, not ease it back.
  EXPECT_EQ(input().joystick(kMovementJoystick), Vec2{});
}

TEST_F(WindowInputTest, MouseOnJumpButtonHoldsJumpAndTouchElsewhereIsTheGames) {
  openWindow(1280, 720);
  buildScene();
  frames(1);
  // The mouse holds a control while a finger is down elsewhere, to show that a control claims only
  // the pointer that pressed it.
  events().mouseButton(controlRect("JumpButton").center(), true);
  events().finger(1, {640, 200}, 0);
  frames(2);
  EXPECT_TRUE(input().getButton("Jump"));
  EXPECT_FALSE(input().getMouseButton(0));
  // This stops the test on a wrong count, because the lines below read touch 0.
  ASSERT_EQ(input().touchCount(), 1);
  EXPECT_NEAR(input().getTouch(0).position.x, 640, 1);
  EXPECT_NEAR(input().getTouch(0).position.y, 200, 1);
  events().mouseButton(controlRect("JumpButton").center(), false);
  frames(1);
  EXPECT_FALSE(input().getButton("Jump"));
}

TEST_F(WindowInputTest, HiddenZoneNeitherDrawsNorTakesItsControl) {
  openWindow(1280, 720);
  buildScene();
  input().setZoneVisible(1, false);  // the Jump button's zone
  frames(2);
  EXPECT_EQ(host().renderer().stats().controls, 2);
  events().mouseButton(controlRect("JumpButton").center(), true);
  frames(1);
  EXPECT_FALSE(input().getButton("Jump"));
  EXPECT_TRUE(input().getMouseButton(0)) << "the press belongs to the game again";
}

TEST_F(WindowInputTest, FocusLossPausesLikeBackAndSilencesSoundUntilFocusReturns) {
  openWindow(800, 450);
  buildScene();
  auto* pauser = scene().create("Pauser")->addComponent<BackPauses>();
  Audio& audio = engine().service<Audio>();
  // audible() is called through the SDL device type, so the test needs this cast to succeed.
  // WindowWithoutSoundTest covers the case where it gives null.
  auto* device = dynamic_cast<SdlAudioDevice*>(&audio.device());
  ASSERT_NE(device, nullptr) << "the dummy sound driver should open";
  VoiceHandle music = audio.play(AudioPlay{"music_loop", 0.8f, 1, true});
  // This finger is not lifted anywhere in the test, so Jump can only let go because focus was
  // lost.
  events().finger(3, controlRect("JumpButton").center(), 0);
  frames(2);
  ASSERT_TRUE(device->audible(music.voice));
  ASSERT_TRUE(input().getButton("Jump"));
  // Taken before focus is lost, so the equality check further down also covers the two unfocused
  // frames that run before the window is minimised.
  uint64_t drawn = host().renderer().stats().frames;

  events().focus(false);
  frames(2);  // the cancel of every touch and key takes a frame; Back follows
  EXPECT_EQ(pauser->backs, 1);
  // Time scale 0 is the work of BackPauses, which does not touch the sound. That is why the two
  // part ways when focus returns: audio resumes while time stays stopped.
  EXPECT_EQ(engine().time().timeScale(), 0);
  EXPECT_TRUE(audio.paused());
  EXPECT_FALSE(device->audible(music.voice));
  EXPECT_TRUE(device->isPlaying(music.voice)) << "paused, not stopped";
  EXPECT_FALSE(input().getButton("Jump")) << "the held control lets go";
  // Minimised as well: still one Back, and nothing is drawn meanwhile.
  events().minimize(true);
  frames(3);
  EXPECT_EQ(pauser->backs, 1);
  EXPECT_EQ(host().renderer().stats().frames, drawn);

  events().minimize(false);
  events().focus(true);
  frames(2);
  EXPECT_FALSE(audio.paused());
  EXPECT_TRUE(device->audible(music.voice));
  EXPECT_GT(host().renderer().stats().frames, drawn);
  EXPECT_EQ(engine().time().timeScale(), 0) << "the game's pause window stays up";
  EXPECT_EQ(pauser->backs, 1);
}

TEST_F(WindowInputTest, AdPanelCoversTheScreenTakesPressesAndClosesFromItsButton) {
  openWindow(1280, 720);
  buildScene();
  Advertising& ads = engine().service<Advertising>();
  // Only a few frames run before the close button is pressed, so the play time of 30 is not used
  // up and the outcome is Skipped.
  ads.setPlayTime(30);
  std::vector<AdOutcome> outcomes;
  // Outcomes are collected in a list so that a callback fired twice would show up in the size
  // check.
  ads.showRewarded("skip", [&](AdOutcome o) { outcomes.push_back(o); });
  frames(2);
  PixelImage img = host().screenshot();
  Rect b = buttonRect();
  // Sampled 4 pixels in from the left edge, away from the label in the middle of the button.
  EXPECT_FALSE(near(pixel(img, int(b.x + 4), int(b.y + b.height / 2)), kButtonBlue))
      << "the panel covers the HUD";
  EXPECT_FALSE(near(pixel(img, 5, 5), kSky));
  // A press on the HUD button under the panel does nothing.
  events().mouseButton(b.center(), true);
  events().mouseButton(b.center(), false);
  frames(2);
  EXPECT_EQ(clicks_, 0);
  EXPECT_TRUE(ads.isShowing());

  // The close button's position comes from the panel's own layout, so the click follows it if the
  // layout changes.
  AdPanelLayout layout = AdPanel::layout(engine());
  events().mouseButton(layout.close.center(), true);
  events().mouseButton(layout.close.center(), false);
  frames(2);
  EXPECT_FALSE(ads.isShowing());
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0], AdOutcome::Skipped);
  // A new screenshot is needed here, since img still holds the frame with the panel up.
  EXPECT_TRUE(near(pixel(host().screenshot(), int(b.x + 4), int(b.y + b.height / 2)), kButtonBlue));
}

// Opening the window is enough for these tests: they call the sound device directly and build no
// scene.
class WindowSoundTest : public WindowFixture {};

TEST_F(WindowSoundTest, EveryGeneratedSoundLoadsAndHasItsLength) {
  openWindow(800, 450);
  auto* device = dynamic_cast<SdlAudioDevice*>(&engine().service<Audio>().device());
  ASSERT_NE(device, nullptr);
  struct Clip {
    const char* name;
    double minSeconds, maxSeconds;
  };
  const Clip clips[] = {{"click", 0.01, 0.1},    {"correct", 0.4, 1.0}, {"wrong", 0.3, 1.0},
                        {"applause", 1.0, 2.5},  {"failure", 0.8, 2.0}, {"music_loop", 1.5, 2.5},
                        {"footstep", 0.05, 0.3}, {"splash", 0.3, 1.2},  {"whistle", 0.3, 1.2},
                        {"bell", 0.5, 2.0}};
  for (const Clip& c : clips) {
    SCOPED_TRACE(c.name);
    double len = device->clipLength(c.name);
    EXPECT_GE(len, c.minSeconds);
    EXPECT_LE(len, c.maxSeconds);
    VoiceId v = device->play(AudioPlay{c.name, 0.5f});
    // Id 0 means that nothing was played, as the missing clip test shows.
    EXPECT_NE(v, 0u);
    EXPECT_TRUE(device->isPlaying(v));
    device->stop(v);
    EXPECT_FALSE(device->isPlaying(v));
  }
  // The length check alone would let some missing clips through: a missing one counts as 1.0
  // second, which fits the ranges of "correct" and "wrong". The log settles it.
  EXPECT_FALSE(engine().log().contains("Sound not loaded"));
}

TEST_F(WindowSoundTest, VoicesFollowVolumeMuteAndTheirOwnPause) {
  openWindow(800, 450);
  auto* device = dynamic_cast<SdlAudioDevice*>(&engine().service<Audio>().device());
  ASSERT_NE(device, nullptr);
  VoiceId a = device->play(AudioPlay{"music_loop", 1, 1, true});
  VoiceId b = device->play(AudioPlay{"music_loop", 1, 1, true});
  VoiceId silent = device->play(AudioPlay{"music_loop", 1, 1, true, false, /*muted=*/true});
  EXPECT_FALSE(device->audible(silent));
  device->setVolume(a, 0);
  EXPECT_FALSE(device->audible(a));
  device->setVolume(a, 0.5f);
  // Volume 0 silences the voice without ending it, so raising the volume brings the same id back.
  EXPECT_TRUE(device->audible(a));
  device->setMasterMute(true);
  EXPECT_FALSE(device->audible(a));
  device->setMasterMute(false);
  // One voice paused on its own stays paused through a pause-all and resume-all.
  device->pause(b);
  device->pauseAll();
  VoiceId later = device->play(AudioPlay{"bell", 1});
  EXPECT_FALSE(device->audible(later)) << "a sound started while away waits";
  device->resumeAll();
  // Voice a was held only by the pause-all, while b also has a pause of its own, which resumeAll
  // leaves in place.
  EXPECT_TRUE(device->audible(a));
  EXPECT_TRUE(device->audible(later));
  EXPECT_FALSE(device->audible(b));
  // A paused voice still counts as playing, and its id stays valid for the resume below.
  EXPECT_TRUE(device->isPlaying(b));
  device->resume(b);
  EXPECT_TRUE(device->audible(b));
}

TEST_F(WindowSoundTest, MissingClipIsReportedOncePlaysNothingAndCountsOneSecond) {
  openWindow(800, 450);
  auto* device = dynamic_cast<SdlAudioDevice*>(&engine().service<Audio>().device());
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->play(AudioPlay{"no_such_clip"}), 0u);
  EXPECT_EQ(device->play(AudioPlay{"no_such_clip"}), 0u);
  EXPECT_DOUBLE_EQ(device->clipLength("no_such_clip"), 1.0);
  // Two plays and one length query have asked for the clip by now, yet the log holds a single
  // report.
  EXPECT_EQ(engine().log().count("Sound not loaded"), 1u);
  EXPECT_EQ(engine().log().count("no_such_clip.wav"), 1u);
}

class WindowWithoutSoundTest : public WindowFixture {
 protected:
  // openWindow copies soundDriver_ into SDL's environment variable, so the name has to be set
  // before the test body runs; the constructor is early enough.
  WindowWithoutSoundTest() { soundDriver_ = "no-such-driver"; }
};

TEST_F(WindowWithoutSoundTest, FallsBackToTheSilentDeviceAndSaysSo) {
  openWindow(800, 450);
  // A sound driver that cannot open must not take the window down with it: the host exists and
  // only reports that sound is off.
  EXPECT_FALSE(host().soundDeviceOpen());
  EXPECT_EQ(dynamic_cast<SdlAudioDevice*>(&engine().service<Audio>().device()), nullptr);
  EXPECT_TRUE(engine().log().contains("Audio off"));
  // Sound requests still work (recorded, silent).
  engine().service<Audio>().play(AudioPlay{"click"});
  // The request goes through Audio, which keeps its count whichever device is behind it.
  EXPECT_EQ(engine().service<Audio>().playedCount("click"), 1u);
}

}  // namespace
}  // namespace eng::test
