// [cutscenes] The small helpers: prop mover, travelling shot, start-up video, video stand-in.
#include <gtest/gtest.h>

#include "cutscenes/CutsceneManager.h"
#include "cutscenes/ObjectMove.h"
#include "cutscenes/PlayVideo.h"
#include "cutscenes/VideoLaunchRecord.h"
#include "cutscenes/VideoPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace {

constexpr double kDt = 1.0 / 60.0;

void runUntil(eng::Engine& e, double t) {
  while (e.time().time() + 1e-9 < t) e.frame(kDt);
}

}  // namespace

// The bus is turned to yaw 90 so that its own axes differ from the world's. A mover that pushed
// along world axes would send "forward" along z and fail the first case.
TEST(ObjectMoveTest, MovesAlongItsOwnAxesPerSecond) {
  struct Case {
    const char* what;
    bool forward, right, left;
    // Where a bus that starts at the origin should be after one second at speed 4: one flag gives
    // 4 units, while right and left together give zero.
    eng::Vec3 after1s;
  };
  // The prop faces +x (yaw 90): its forward is +x, its right is -z.
  const Case cases[] = {
      {"forward", true, false, false, {4, 0, 0}}, {"right", false, true, false, {0, 0, -4}},
      {"left", false, false, true, {0, 0, 4}},    {"right and left cancel", false, true, true, {0, 0, 0}},
      {"none", false, false, false, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::Engine engine;
    eng::GameObject* bus = engine.scene().create("Bus");
    bus->transform().setEulerAngles({0, 90, 0});
    auto* move = bus->addComponent<game::ObjectMove>();
    // Pins the default before it is overridden. The test then uses 4, so a mover that ignored the
    // field would end 2 units out.
    EXPECT_FLOAT_EQ(move->Speed, 2);
    move->Speed = 4;
    move->MoveForward = c.forward;
    move->MoveRight = c.right;
    move->MoveLeft = c.left;
    engine.runSeconds(1);
    EXPECT_TRUE(eng::nearlyEqual(bus->transform().position(), c.after1s, 1e-3f));
  }
}

// The second argument is the shot's length: for 3 s the slide ends at 3 - 0.5 = 2.5 s and the
// camera object hides one second later, at 3.5 s.
TEST(CutsceneManagerTest, SlidesForTimeLessHalfASecondThenHidesASecondLater) {
  eng::Engine engine;
  eng::Scene& scene = engine.scene();
  eng::GameObject* cam = scene.create("CutsceneCamera");
  auto* shot = cam->addComponent<game::CutsceneManager>();
  shot->speed = 2;
  // The start points lie at z 0, 10 and 20, so the camera's position tells which entry was picked.
  for (int i = 0; i < 3; ++i) {
    eng::GameObject* point = scene.create("Start" + std::to_string(i));
    point->transform().setPosition({0, 5, float(10 * i)});
    shot->scene.push_back({nullptr, point->ref()});
  }
  // Switched off first, so that finding it active below shows that StartCutscene itself switches
  // it on.
  cam->setActive(false);

  // The first argument is kept as questNo and also picks the start point: entry 2 lies at z 20.
  // The checks below run before any frame, so the placing has to happen inside the call.
  shot->StartCutscene(2, 3);
  EXPECT_TRUE(cam->activeSelf());
  EXPECT_EQ(shot->questNo, 2);
  EXPECT_TRUE(shot->started);
  EXPECT_TRUE(eng::nearlyEqual(cam->transform().position(), {0, 5, 20}));
  runUntil(engine, 2.5);
  EXPECT_FALSE(shot->started);
  // At speed 2 one frame covers about 0.033 units, so the 0.05 tolerance allows the slide to stop
  // one frame early or late.
  EXPECT_NEAR(cam->transform().position().x, 2 * 2.5, 0.05);
  const float stoppedAt = cam->transform().position().x;
  // Three frames before the hiding time, late enough to show a camera that kept sliding after 2.5
  // s.
  runUntil(engine, 3.45);
  EXPECT_TRUE(cam->activeSelf());
  EXPECT_FLOAT_EQ(cam->transform().position().x, stoppedAt) << "it stands still before hiding";
  runUntil(engine, 3.5);
  EXPECT_FALSE(cam->activeSelf());

  // A level without a start point keeps the camera where it is.
  cam->transform().setPosition({7, 7, 7});
  // The list has three entries, so 9 lies past its end. The call must cope with that and leave the
  // position alone.
  shot->StartCutscene(9, 1);
  EXPECT_TRUE(eng::nearlyEqual(cam->transform().position(), {7, 7, 7}));
}

TEST(VideoPlayerTest, PlaysForTheClipLengthAndReportsTheEndOnce) {
  eng::Engine engine;
  eng::GameObject* screen = engine.scene().create("Video");
  // The object is off before the player is added, so playback begins when the test switches it on,
  // with the length already set to 2.
  screen->setActive(false);
  auto* video = screen->addComponent<game::VideoPlayer>();
  video->length = 2;
  int ends = 0;
  video->onFinished([&] { ++ends; });
  EXPECT_FALSE(video->isPlaying());
  screen->setActive(true);
  EXPECT_TRUE(video->isPlaying()) << "plays when switched on";
  engine.runSeconds(1);
  EXPECT_NEAR(video->time(), 1, 0.02);
  // Five seconds is far more than the one second left on the clip, so a player that ignored the
  // time scale would have finished by the next check.
  engine.time().setTimeScale(0);
  engine.runSeconds(5);
  EXPECT_TRUE(video->isPlaying()) << "a paused game holds the video";
  engine.time().setTimeScale(1);
  // One second of the clip is left; the extra 0.05 s is room for rounding at the end.
  engine.runSeconds(1.05);
  EXPECT_FALSE(video->isPlaying());
  EXPECT_EQ(ends, 1);
  // Longer than another full 2 s play, so a clip that looped would report a second end here.
  engine.runSeconds(3);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(video->finishedCount(), 1);
  video->play();
  screen->setActive(false);
  EXPECT_FALSE(video->isPlaying()) << "switching it off stops it";
}

namespace {

// One engine serves the whole test, so what its services hold, such as the launch record, carries
// over from one visit to the next. The object pointers belong to the latest visit and are stale
// between destroying the scene's objects and calling visit() again.
class StartupVideo : public ::testing::Test {
 protected:
  eng::Engine engine;
  eng::GameObject *menu = nullptr, *exitScreen = nullptr, *loading = nullptr, *cam = nullptr,
                  *video = nullptr, *holder = nullptr;
  eng::Animator* camAnim = nullptr;

  // Builds the menu scene's video part, as each visit of the scene does.
  game::PlayVideo* visit(bool ifVideo = true) {
    eng::Scene& s = engine.scene();
    s.beginBuild();
    menu = s.create("mainCanvas");
    exitScreen = s.create("Exitscreen");
    loading = s.create("LoadingCanvas");
    cam = s.create("MainCam");
    camAnim = cam->addComponent<eng::Animator>();
    video = s.create("Video");
    video->addComponent<game::VideoPlayer>();
    video->setActive(false);
    holder = s.create("PlayVideo");
    auto* pv = holder->addComponent<game::PlayVideo>();
    // The references are filled before the first frame, because the start code that uses them runs
    // in that frame.
    pv->mainCanvas = menu->ref();
    pv->Exitscreen = exitScreen->ref();
    pv->LoadingCanvas = loading->ref();
    pv->MainCam = cam->ref();
    pv->Video = video->ref();
    pv->ifVideo = ifVideo;
    s.endBuild();
    return pv;
  }
};

}  // namespace

TEST_F(StartupVideo, PlaysOncePerRunThenGoesStraightToTheMenu) {
  visit();
  engine.frame(kDt);  // start runs in this frame
  // Taken after the start frame, so the 8 s of video are counted from the moment it began.
  const double t0 = engine.time().time();
  EXPECT_TRUE(video->activeSelf());
  EXPECT_TRUE(video->getComponent<game::VideoPlayer>()->isPlaying());
  EXPECT_FALSE(menu->activeSelf());
  EXPECT_FALSE(exitScreen->activeSelf());
  EXPECT_FALSE(loading->activeSelf());
  EXPECT_FALSE(cam->activeSelf());
  EXPECT_FALSE(camAnim->enabled());
  // The flag is already cleared while the video is still playing, not when it ends.
  EXPECT_FALSE(engine.service<game::VideoLaunchRecord>().firstLaunch);
  runUntil(engine, t0 + 7.9);
  EXPECT_FALSE(loading->activeSelf());
  runUntil(engine, t0 + 8.0);
  EXPECT_TRUE(cam->activeSelf());
  EXPECT_FALSE(video->activeSelf());
  EXPECT_TRUE(loading->activeSelf());

  // The menu scene again, in the same run.
  for (eng::GameObject* o : engine.scene().allObjects()) engine.scene().destroy(o);
  engine.frame(kDt);
  // The second visit finds the flag cleared by the first one, so with ifVideo still true it shows
  // the menu.
  visit();
  engine.frame(kDt);
  EXPECT_FALSE(video->activeSelf());
  EXPECT_TRUE(menu->activeSelf());
  EXPECT_FALSE(loading->activeSelf());
  EXPECT_TRUE(cam->activeSelf());
  EXPECT_TRUE(camAnim->enabled());
  EXPECT_FALSE(holder->activeSelf()) << "the video holder hides itself";
}

TEST_F(StartupVideo, ClearedFlagOrNoVideoSkipsIt) {
  struct Case {
    const char* what;
    bool firstLaunch, ifVideo;
    // What the visit should leave on screen: the menu when the flag was cleared, the loading
    // canvas when the scene has no video.
    bool menuShown, loadingShown;
  };
  for (Case c : {Case{"cleared by the player selection", false, true, true, false},
                 Case{"a scene without video", true, false, false, true}}) {
    SCOPED_TRACE(c.what);
    // Set anew for each case and before the visit, because the record outlives the rebuilt scene;
    // otherwise the second case would inherit false from the first.
    engine.service<game::VideoLaunchRecord>().firstLaunch = c.firstLaunch;
    for (eng::GameObject* o : engine.scene().allObjects()) engine.scene().destroy(o);
    engine.frame(kDt);
    visit(c.ifVideo);
    engine.frame(kDt);
    EXPECT_FALSE(video->activeSelf());
    EXPECT_EQ(menu->activeSelf(), c.menuShown);
    EXPECT_EQ(loading->activeSelf(), c.loadingShown);
    EXPECT_TRUE(cam->activeSelf());
    EXPECT_EQ(engine.service<game::VideoLaunchRecord>().firstLaunch, c.firstLaunch)
        << "only a played video clears the flag";
  }
}
