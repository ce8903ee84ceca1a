// [story] The story scene: six shots one after another, each line typing itself one
// letter every 0.02 s, the loading screen asked 0.2 s after the last shot with
// "Scene" = "MainScene", the skip button leaving at once; the typewriter and the
// story content table.
#include <gtest/gtest.h>

#include "cutscenes/AnimatedDialog.h"
#include "cutscenes/StoryScene.h"
#include "director/SceneNames.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "scenes/level/UiKit.h"

namespace {

using game::StoryScene;
using scenes::level::UiKit;
constexpr double kDt = 1.0 / 60.0;

// A story of equal shots, with the count, length and line chosen by the test. Shot i has its own
// actors, camera point and look point, set 10 units further along x than the last.
struct Story {
  eng::Engine engine;
  eng::Text* text = nullptr;
  StoryScene* story = nullptr;
  eng::GameObject* camera = nullptr;
  eng::GameObject* multi = nullptr;
  // Time stepped since construction; runTo() adds to it, so its argument is a moment in the story
  // and not a duration.
  double elapsed = 0;

  explicit Story(size_t shots = 6, float seconds = 4, std::string line = "Line") {
    // An empty loading scene, registered so that the story has something to load and the active
    // scene's name can change.
    engine.scenes().registerScene(scenes::kLoading, [](eng::Scene&) {});
    eng::Scene& s = engine.scene();
    camera = s.create("StoryCamera");
    camera->setTag("MainCamera");
    camera->addComponent<eng::Camera>();
    multi = s.create("multiCam");
    for (int i = 0; i < 3; ++i) s.create("Rig" + std::to_string(i), multi);
    multi->setActive(false);
    eng::GameObject* canvas = UiKit::canvas(s, "Canvas", 0);
    text = UiKit::text(canvas, "StoryText", "", {0.5f, 0.5f}, {}, {800, 100})->getComponent<eng::Text>();
    story = s.create("StoryScene")->addComponent<StoryScene>();
    story->Camera = camera->ref();
    story->multiCam = multi->ref();
    story->panelText = text->ref<eng::Text>();
    // Drops whatever the component starts with, so the list holds exactly the shots built below.
    story->SceneNum.clear();
    for (size_t i = 0; i < shots; ++i) {
      StoryScene::Scenes shot;
      shot.time = seconds;
      shot.line = line;
      eng::GameObject* actors = s.create("Actors" + std::to_string(i));
      // Three actors, because the crowd motion treats child 0 differently from children 1 and 2.
      // They start at x 0, so their x is the distance walked.
      for (int c = 0; c < 3; ++c)
        s.create("Actor" + std::to_string(c), actors)->transform().setPosition({0, 0, 5});
      shot.Actors = actors->ref();
      eng::GameObject* at = s.create("Cam" + std::to_string(i));
      at->transform().setPosition({float(i) * 10, 2, -5});
      shot.camPosition = at->ref();
      eng::GameObject* look = s.create("Look" + std::to_string(i));
      look->transform().setPosition({float(i) * 10, 1, 5});
      shot.lookPoint = look->ref();
      story->SceneNum.push_back(shot);
    }
  }
  void runTo(double t) {
    while (elapsed + 1e-9 < t) {
      engine.frame(kDt);
      elapsed += kDt;
    }
  }
  std::string active() { return engine.scenes().activeName(); }
  bool shown(size_t shot) { return story->SceneNum[shot].Actors->activeSelf(); }
};

}  // namespace

// Six shots of 4 s end at 24 s, and the loading screen follows 0.2 s later, at 24.2 s.
TEST(StorySceneTest, SixShotsOfFourSecondsLast24SecondsThenLoadingAfterAFifthOfASecond) {
  Story st;
  const std::string start = st.active();
  st.runTo(kDt);
  EXPECT_TRUE(st.shown(0));
  EXPECT_FALSE(st.shown(1));
  // Each shot in turn, alone, for its 4 s.
  for (size_t shot = 0; shot < 6; ++shot) {
    // The middle of each shot (2 s, 6 s and so on up to 22 s), well away from the cuts.
    st.runTo(4.0 * double(shot) + 2.0);
    EXPECT_EQ(st.story->scene, int(shot));
    for (size_t other = 0; other < 6; ++other)
      EXPECT_EQ(st.shown(other), other == shot) << "at shot " << shot;
  }
  st.runTo(24.0 + kDt);
  EXPECT_FALSE(st.shown(5)) << "the last shot ends at 24 s";
  // Three frames before the scene change is due.
  st.runTo(24.15);
  EXPECT_EQ(st.active(), start) << "the loading screen waits 0.2 s after the shots";
  st.runTo(24.2 + 2 * kDt);
  EXPECT_EQ(st.active(), scenes::kLoading);
  EXPECT_EQ(st.engine.prefs().getString("Scene"), "MainScene");
}

// At 0.02 s a letter, 90 letters take 1.8 s and 50 letters take 1 s.
TEST(StorySceneTest, ANinetyLetterLineIsWholeAfterOnePointEightSeconds) {
  const std::string line(90, 'a');
  Story st(6, 4, line);
  // One frame lasts less than 0.02 s, so at most one letter can be there.
  st.runTo(kDt);
  EXPECT_LE(st.text->text.size(), 1u) << "the panel starts empty";
  st.runTo(1.0);
  EXPECT_NEAR(double(st.text->text.size()), 50.0, 1.0) << "one letter every 0.02 s";
  // About 1.767 s, time for some 88 letters, so the line must still be short of its end.
  st.runTo(1.8 - 2 * kDt);
  EXPECT_LT(st.text->text.size(), 90u);
  st.runTo(1.8 + kDt);
  EXPECT_EQ(st.text->text, line);
  st.runTo(4.0 + kDt);
  EXPECT_LE(st.text->text.size(), 1u) << "the next shot's line starts afresh";
}

TEST(StorySceneTest, SkippingDuringShotTwoLoadsTheLoadingScreenAtOnceWithMainSceneStored) {
  Story st;
  // Shot 2 runs from 8 s to 12 s, so this is one second into it.
  st.runTo(9.0);
  ASSERT_EQ(st.story->scene, 2);
  st.story->skipStory();
  // A single frame is allowed: skipping does not wait the 0.2 s that follows the last shot.
  st.runTo(9.0 + kDt);
  EXPECT_EQ(st.active(), scenes::kLoading);
  EXPECT_EQ(st.engine.prefs().getString("Scene"), "MainScene");
}

TEST(StorySceneTest, ShotMotionsMoveTheCameraTheCrowdAndSwitchToTheOrbitRig) {
  Story st;
  st.runTo(1.0);
  // Shot 0: the camera travels 0.1 units a frame toward the look point.
  const eng::Vec3 travelled = st.camera->transform().position() - eng::Vec3{0, 2, -5};
  // The step is per frame and not per second, so the 6 units hold for 60 frames a second; a
  // different kDt would change the result.
  EXPECT_NEAR(travelled.length(), 0.1f * 60, 0.15f);
  EXPECT_GT(travelled.z, 0);
  // One second into shot 1, so the distance walked equals the speed of 0.6.
  st.runTo(5.0);
  // Shot 1: child 0 walks left, children 1 and 2 right, 0.6 units a second.
  eng::GameObject* actors = st.story->SceneNum[1].Actors.get();
  EXPECT_NEAR(actors->children()[0]->transform().position().x, -0.6f, 0.05f);
  EXPECT_NEAR(actors->children()[1]->transform().position().x, 0.6f, 0.05f);
  st.runTo(13.0);
  // Shot 3: the second rig is the view.
  EXPECT_FALSE(st.camera->activeSelf());
  EXPECT_TRUE(st.multi->activeSelf());
  // One second into shot 4, by which time the story camera has to be back and the rig off again.
  st.runTo(17.0);
  EXPECT_TRUE(st.camera->activeSelf());
  EXPECT_FALSE(st.multi->activeSelf());
}

// The text field starts with "old", so the first check also shows that the earlier text is
// replaced at once.
TEST(StorySceneTest, AnimatedDialogTypesTheFirstLetterAtOnceThenOneEachDelay) {
  eng::Engine engine;
  eng::GameObject* canvas = UiKit::canvas(engine.scene(), "Canvas", 0);
  eng::Text* text =
      UiKit::text(canvas, "Text", "old", {0.5f, 0.5f}, {}, {800, 100})->getComponent<eng::Text>();
  auto* dialog = canvas->addComponent<game::AnimatedDialog>();
  dialog->TextField = text->ref<eng::Text>();
  dialog->DelayBetweenChars = 0.1f;
  engine.frame(kDt);
  dialog->AnimateText("héllo");
  EXPECT_EQ(text->text, "h");
  // One delay of 0.1 s has passed and the second, at 0.2 s, has not, so two letters are due. The
  // second takes two bytes in UTF-8, and cutting by bytes would leave half of it.
  for (int i = 0; i < 9; ++i) engine.frame(kDt);  // 0.15 s
  EXPECT_EQ(text->text, "hé") << "a two-byte letter is never split";
  // 39 frames in all, 0.65 s, while the four letters after the first need 0.4 s.
  for (int i = 0; i < 30; ++i) engine.frame(kDt);
  EXPECT_EQ(text->text, "héllo");
  EXPECT_FALSE(dialog->typing());
}

TEST(StorySceneTest, TheStoryTableNamesWhatIsWrong) {
  struct Case {
    const char* json;
    // A fragment the error must contain, not the whole message. Shots are counted from 0, so a
    // fault in the second one is reported as "shot 1".
    const char* says;
  };
  const Case cases[] = {
      {"[]", "needs an object"},
      {R"({"shots": []})", "empty"},
      {R"({"shots": [{"line": "a"}]})", "shot 0 needs"},
      {R"({"shots": [{"line": "a", "time": 1}, {"line": 3, "time": 1}]})", "shot 1 needs"},
      {R"({"shots": [{"line": "a", "time": 0}]})", "positive"},
  };
  for (const Case& c : cases) {
    auto s = StoryScene::parseScript(c.json, "story.json");
    EXPECT_NE(s.error.find(c.says), std::string::npos) << c.json << " -> " << s.error;
    EXPECT_NE(s.error.find("story.json"), std::string::npos);
  }
  // The good table also has a speaker and a fractional time, and both must come through the
  // parser.
  auto good = StoryScene::parseScript(R"({"shots": [{"line": "a", "time": 2.5, "speaker": "Hero"}]})", "s");
  ASSERT_TRUE(good.ok()) << good.error;
  EXPECT_EQ(good.shots[0].speaker, "Hero");
  EXPECT_FLOAT_EQ(good.shots[0].time, 2.5f);
}
