// [cutscenes] The level intros: length, views, props and how each one ends.
#include "LevelFixture.h"

using namespace cutscenes_test;

namespace {

// One row of the intro table. Intros 4 and 6 show level 1's cameras, which is why camerasOf is
// kept apart from intro. Intro 19 is the row without an info box.
struct IntroCase {
  int intro;
  double seconds;   // from the call to the info box (or, without one, to the end)
  int camerasOf;    // whose camera list it shows
  bool controlsOn;  // the controls are on when it ends
  bool infoBox;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of IntroCase. It
// makes a failure print "Level5" instead of the struct's raw bytes.
void PrintTo(const IntroCase& c, std::ostream* os) { *os << "Level" << c.intro; }

// One view 4 s; one view with fade 2 + 1; two views t1 + t2 + 1; arrivals 10 and 9.
const IntroCase kIntros[] = {
    {0, 10, 0, false, true},  {1, 4, 1, false, true},   {2, 4, 2, false, true},   {3, 9, 3, false, true},
    {4, 4, 1, false, true},   {5, 9, 5, false, true},   {6, 4, 1, false, true},   {7, 9, 7, false, true},
    {8, 4, 8, false, true},   {9, 9, 9, false, true},   {10, 4, 10, false, true}, {11, 7, 11, true, true},
    {12, 5, 12, true, true},  {13, 5, 13, true, true},  {14, 3, 14, true, true},  {15, 5, 15, true, true},
    {16, 3, 16, true, true},  {17, 4, 17, false, true}, {18, 9, 18, false, true}, {19, 10, 19, true, false},
    {20, 4, 20, false, true}, {21, 5, 21, true, true},  {22, 9, 22, false, true}, {23, 7, 23, true, true},
};

// Adds GetParam() to the level fixture; each table row gets a freshly built level.
class IntroTable : public LevelFixture, public ::testing::WithParamInterface<IntroCase> {};
class Intros : public LevelFixture {};

}  // namespace

// Looks at the intro three frames before its end and again at its end, which pins the length from
// both sides. SetUp runs no frame, so the row's seconds can be used directly as engine times.
TEST_P(IntroTable, RunsItsLengthWithControlsOffThenEndsInTheInfoBox) {
  const IntroCase c = GetParam();
  // The info box shows the statement of the director's current quest, so the quest has to match
  // the intro for the text check below.
  qm->questId = c.intro;
  ASSERT_TRUE(cut->intro(c.intro));
  EXPECT_FALSE(controlsOn()) << "every intro starts by turning the controls off";
  engine.frame(kDt);
  EXPECT_EQ(&live()->gameObject(), camera(c.camerasOf, 0)) << "it opens on its first view";

  runUntil(c.seconds - 0.05);
  EXPECT_FALSE(infoBoxShown());
  EXPECT_FALSE(controlsOn());
  EXPECT_NE(live(), nullptr) << "a view is on until the very end";

  runUntil(c.seconds);
  EXPECT_EQ(infoBoxShown(), c.infoBox);
  if (c.infoBox) {
    EXPECT_EQ(infoText(), statement(qm->questId));
  }
  EXPECT_EQ(controlsOn(), c.controlsOn);
  EXPECT_EQ(live(), nullptr) << "the intro hands the view back";
  // Both cameras of the list are checked, also for intros that show a single view.
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(camera(c.camerasOf, i)->activeSelf());
}

// Names the instances after the intro instead of the row index. GoogleTest needs these names to be
// unique, so an intro number may appear once in the table.
INSTANTIATE_TEST_SUITE_P(Intros, IntroTable, ::testing::ValuesIn(kIntros),
                         [](const auto& info) { return "Level" + std::to_string(info.param.intro); });

TEST_F(Intros, TheSceneProvidesEveryObjectTheyUse) {
  // The list was filled by the wiring in SetUp. The conditional guards front(), which must not be
  // called on an empty vector.
  EXPECT_TRUE(missing.empty()) << "first missing: " << (missing.empty() ? "" : missing.front());
  EXPECT_EQ(cut->Level3Cameras.size(), 2u);
  EXPECT_EQ(cut->Level5Animator.size(), 2u);
  EXPECT_TRUE(cut->TeacherLevel7Animator);
  // The numbers just outside the range 0 to 23 are refused with false.
  EXPECT_FALSE(cut->intro(24));
  EXPECT_FALSE(cut->intro(-1));
}

TEST_F(Intros, AMissingObjectIsNamedInOneLogLine) {
  scene.destroy(named("Level8Cameras"));
  scene.destroy(named("Ball"));
  engine.frame(kDt);
  // SetUp has already wired the complete scene, so the wiring runs a second time to notice the two
  // objects that are gone.
  auto gone = cut->wireFromScene();
  EXPECT_EQ(gone, (std::vector<std::string>{"Level8Cameras", "Ball"}));
  EXPECT_TRUE(engine.log().contains("LevelCutScenes: the scene has no object named Level8Cameras, Ball"));
  // The intro still runs on what there is.
  cut->Level8();
  // A frame has already run, so the 4 s of this intro are counted from now.
  runUntil(now() + 4);
  EXPECT_TRUE(infoBoxShown());
}

// Timeline: the cut to the second view at 4 s, the fade starting at 8 s, full white at 9 s, and
// the white screen gone at 10 s.
TEST_F(Intros, TwoViewsCutUnderTheFade) {
  cut->Level3();
  runUntil(3.9);
  EXPECT_EQ(&live()->gameObject(), camera(3, 0));
  runUntil(4);
  EXPECT_EQ(&live()->gameObject(), camera(3, 1));
  runUntil(8);
  EXPECT_LT(fade->opacity(), 0.05f) << "the fade starts after the second view's 4 s";
  runUntil(9);
  EXPECT_FLOAT_EQ(fade->opacity(), 1) << "the last view goes off under full white";
  EXPECT_EQ(live(), nullptr);
  runUntil(10);
  EXPECT_FALSE(shown("WhiteScreen"));
}

TEST_F(Intros, TheMainCameraTakesTheViewsThroughItsBrain) {
  // A place that matches none of the views, so the last check can tell that the camera came back
  // to it.
  mainCam->transform().setPosition({0, 0, -50});
  cut->Level2();
  engine.frame(kDt);
  // The fixture puts each view at {level, 10, index}, so this is level 2's first camera.
  EXPECT_TRUE(eng::nearlyEqual(mainCam->transform().position(), {2, 10, 0}));
  runUntil(4.05);
  EXPECT_TRUE(eng::nearlyEqual(mainCam->transform().position(), {0, 0, -50}));
}

// The bus drives for 5 s, then the kids and the second view take over until 10 s.
TEST_F(Intros, Level0ShowsTheBusThenTheKidsThenTheClass) {
  mainCam->setActive(false);  // the level's row hides it for the intro
  qm->questId = 0;
  cut->Level0();
  engine.frame(kDt);
  EXPECT_TRUE(shown("Level0BusModel"));
  EXPECT_FALSE(shown("Kid"));
  runUntil(4.5);
  EXPECT_TRUE(named("Level0BusModel")->getComponent<game::ObjectMove>()->MoveForward) << "still driving in";
  runUntil(5);
  EXPECT_FALSE(named("Level0BusModel")->getComponent<game::ObjectMove>()->MoveForward);
  EXPECT_TRUE(named("Level0Kids")->children()[2]->activeSelf());
  EXPECT_EQ(&live()->gameObject(), camera(0, 1));
  runUntil(9.95);
  EXPECT_FALSE(mainCam->activeSelf());
  runUntil(10);
  EXPECT_FALSE(shown("Level0BusModel"));
  EXPECT_FALSE(named("Level0Kids")->children()[0]->activeSelf());
  EXPECT_TRUE(mainCam->activeSelf()) << "the main camera comes back with the info box";
  EXPECT_TRUE(infoBoxShown());
  EXPECT_FALSE(controlsOn());
}

TEST_F(Intros, ClassArrivalWalksPupilsInThenSeatsThem) {
  struct Case {
    int intro;
    const char* walking;
    const char* seated;
  };
  for (Case c : {Case{5, "Level5Models1", "Level5Models2"}, Case{22, "Level22Models1", "Level22Models2"}}) {
    SCOPED_TRACE(c.intro);
    cut->intro(c.intro);
    // Both cases share one engine, so the second begins at a later clock time and its waits are
    // counted from here.
    const double t0 = now();
    engine.frame(kDt);
    for (eng::GameObject* m : named(c.walking)->children()) {
      EXPECT_TRUE(m->activeSelf());
      EXPECT_TRUE(m->getComponent<eng::Animator>()->getBool("run"));
    }
    EXPECT_FALSE(named(c.seated)->children()[0]->activeSelf());
    runUntil(t0 + 5);
    EXPECT_FALSE(named(c.walking)->children()[0]->activeSelf());
    EXPECT_TRUE(named(c.seated)->children()[1]->activeSelf());
    EXPECT_EQ(&live()->gameObject(), camera(c.intro, 1));
    runUntil(t0 + 9);
    EXPECT_TRUE(infoBoxShown());
    // Closed by hand, or the next case would find the box still open from this one.
    qm->infoBox->setActive(false);
  }
}

TEST_F(Intros, RidingLevelsOpenOnTheirBicycle) {
  struct Case {
    int intro;
    const char* bike;
  };
  for (Case c : {Case{13, "BiCycle"}, Case{21, "BiCycle21"}}) {
    SCOPED_TRACE(c.intro);
    // Reset for each case, so that the 0.5 expected below cannot be left over from the previous
    // ride.
    follow->height = 3;
    cut->intro(c.intro);
    EXPECT_TRUE(shown(c.bike));
    EXPECT_EQ(follow->getTarget(), named(c.bike));
    EXPECT_FLOAT_EQ(follow->height, 0.5f);
    EXPECT_FALSE(controlsOn());
  }
}

// With the brain off a virtual camera still becomes live, but the main camera does not take its
// place. Once the brain is back on, one frame is enough to move it to level 1's first view at {1,
// 10, 0}.
TEST_F(Intros, BrainSwitchesLeaveTheViewToTheMainCamera) {
  cut->CameraBrainOff();
  cut->Level1();
  engine.frame(kDt);
  EXPECT_NE(live(), nullptr);
  EXPECT_FALSE(eng::nearlyEqual(mainCam->transform().position(), {1, 10, 0}));
  cut->CameraBrainOn();
  engine.frame(kDt);
  EXPECT_TRUE(eng::nearlyEqual(mainCam->transform().position(), {1, 10, 0}));
}
