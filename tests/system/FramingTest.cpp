// [system] Every level's live camera frames what its play needs when play begins
// (after the intro, once OK is pressed): the pupil, and the board, the lab table,
// the ball and the goal, or the targets, whichever the level plays with. And no two
// shown surfaces of a level lie in one plane facing one way (they would flicker).
// In the rhythm lessons, once the pattern panel is up, the pupil stands above the
// panel with the lesson's teacher in view. In the chemistry practical, once the
// bench is touched, its bottles are in view and far enough apart to read their labels.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "activities/ChemistryPracticle.h"
#include "activities/TouchObjects.h"
#include "director/QuestManager.h"
#include "director/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Coplanar.h"
#include "engine/render/LiveView.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "scenes/Registry.h"
#include "scenes/level/TeacherCast.h"

namespace {

constexpr const char* kPupil = "<pupil>";
constexpr float kAspect = 16.0f / 9.0f;

struct Framing {
  int level;
  std::vector<std::string> needs;  // "A|B": some shown object named A or B
  double settle = 0.5;             // seconds after OK until play is under way
};

const std::vector<std::string> kBoard{kPupil, "WhiteBoard"};
const std::vector<std::string> kAlone{kPupil};

const Framing kLevels[] = {
    {0, kBoard},
    {1, kBoard},
    {2, kBoard},
    {3, kAlone},
    {4, {kPupil, "Table|Table22"}},
    {5, kBoard},
    {6, kAlone},
    {7, kBoard},
    {8, kAlone},
    {9, {kPupil, "Ball", "Basket"}, 10},  // the teacher explains the throw first
    {10, kAlone},
    {11, {"FootBall", "GoalMouth", "GoalKeeper"}},
    {12, kAlone},
    {13, {"ArcherBoard"}},
    {14, kAlone},
    {15, {"ArcherBoard"}},
    {16, kBoard},
    {17, kAlone},
    {18, kBoard},
    {19, kBoard},
    {20, kAlone},
    {21, {kPupil, "Table|Table22"}},
    {22, kAlone},
    {23, kBoard},
    {24, kBoard},
    {25, kBoard},
    {26, kBoard},
};

class LevelView : public ::testing::TestWithParam<Framing> {
 protected:
  LevelView() {
    engine.service<eng::UiSystem>();
    scenes::registerGameScenes(engine);
  }

  // Loads the level and presses OK on its info box.
  bool startPlay() {
    engine.prefs().setInt("Quest", GetParam().level);
    if (!engine.scenes().loadNow(scenes::kLevel)) return false;
    for (double t = 0; t < 20; t += 1.0 / 60) {
      if (press("infoBoxOk")) {
        engine.runSeconds(GetParam().settle);
        return true;
      }
      engine.frame(1.0 / 60);
    }
    return false;
  }

  // Taps the named button when it shows; false when it does not.
  bool press(const std::string& name) {
    eng::Button* b = eng::UiSystem::findButton(engine.scene(), name);
    if (!b || !eng::UiSystem::isVisible(b->gameObject())) return false;
    eng::Vec2 at = eng::UiSystem::screenCenter(*b->gameObject().getComponent<eng::RectTransform>());
    auto& input = engine.service<eng::Input>();
    input.pointerDown(0, at, eng::PointerKind::Mouse);
    engine.frame(1.0 / 60);
    input.pointerUp(0, at, eng::PointerKind::Mouse);
    return true;
  }

  std::vector<eng::GameObject*> shown(const std::string& names) {
    std::vector<eng::GameObject*> out;
    std::stringstream ss(names);
    for (std::string n; std::getline(ss, n, '|');) {
      if (n == kPupil) {
        auto* qm = engine.scene().findObjectOfType<game::QuestManager>();
        if (eng::GameObject* p = qm ? qm->selectedPlayer() : nullptr) out.push_back(p);
        continue;
      }
      for (eng::GameObject* o : engine.scene().allObjects())
        if (o->name() == n && o->activeInHierarchy()) out.push_back(o);
    }
    return out;
  }

  eng::Engine engine;
};

std::string nameOf(const testing::TestParamInfo<Framing>& info) {
  return "Level" + std::to_string(info.param.level);
}

}  // namespace

TEST_P(LevelView, TheLiveCameraFramesWhatPlayNeeds) {
  ASSERT_TRUE(startPlay()) << "no info box";
  std::optional<eng::LiveView> view = eng::LiveView::of(engine.scene());
  ASSERT_TRUE(view) << "no live camera";
  for (const std::string& need : GetParam().needs) {
    std::vector<eng::GameObject*> objs = shown(need);
    ASSERT_FALSE(objs.empty()) << "nothing shown named " << need;
    bool any = false;
    for (eng::GameObject* o : objs) {
      bool seen = view->sees(o->transform().position(), kAspect, 0.05f);
      // Every target must be seen; of alternatives, one.
      if (need.find('|') == std::string::npos) {
        EXPECT_TRUE(seen) << o->name() << " at " << o->transform().position().x << ", "
                          << o->transform().position().y << ", " << o->transform().position().z
                          << " is out of view";
      }
      any = any || seen;
    }
    const eng::Vec3 f = view->rotation * eng::Vec3::forward();
    EXPECT_TRUE(any) << need << " is out of view of the camera at " << view->position.x << ", "
                     << view->position.y << ", " << view->position.z << " looking " << f.x << ", " << f.y
                     << ", " << f.z;
  }
}

TEST_P(LevelView, NoTwoShownSurfacesShareAPlane) {
  ASSERT_TRUE(startPlay()) << "no info box";
  for (const eng::CoplanarPair& p : eng::findCoplanarFaces(engine.scene()))
    ADD_FAILURE() << p.a->gameObject().name() << " and " << p.b->gameObject().name() << " share a plane ("
                  << p.what << ")";
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelView, ::testing::ValuesIn(kLevels), nameOf);

namespace {

// The rhythm lessons, well into play: the pattern panel is up.
const Framing kLessons[] = {{3, {}, 0.5}, {6, {}, 0.5}, {8, {}, 0.5}, {17, {}, 0.5}};
constexpr double kIntoLesson = 14;  // the teacher's lines are over and the first pattern shows

using LessonView = LevelView;

eng::GameObject* shownNamed(const eng::Scene& scene, const std::string& name) {
  for (eng::GameObject* o : scene.allObjects())
    if (o->name() == name && o->activeInHierarchy()) return o;
  return nullptr;
}

}  // namespace

TEST_P(LessonView, ThePupilStandsAboveThePatternPanelWithTheTeacherInView) {
  ASSERT_TRUE(startPlay()) << "no info box";
  press("HideRateus");  // the guitar and exercise lessons ask for a rating first
  engine.runSeconds(kIntoLesson);
  eng::GameObject* panel = shownNamed(engine.scene(), "ExercisePanel");
  ASSERT_NE(panel, nullptr) << "the pattern panel is not up";
  const float panelTop = panel->getComponent<eng::RectTransform>()->screenRect().y;
  std::optional<eng::LiveView> view = eng::LiveView::of(engine.scene());
  ASSERT_TRUE(view) << "no live camera";
  const float aspect = float(engine.screenWidth()) / float(engine.screenHeight());
  auto screenY = [&](eng::Vec3 p) {
    return (1 - view->viewProjection(aspect).transformPoint(p).y) / 2 * float(engine.screenHeight());
  };
  auto* qm = engine.scene().findObjectOfType<game::QuestManager>();
  eng::GameObject* pupil = qm ? qm->selectedPlayer() : nullptr;
  ASSERT_NE(pupil, nullptr);
  // The pupil's shoulders: the head and the upper body show above the panel.
  const eng::Vec3 shoulders = pupil->transform().position() + eng::Vec3{0, 1.1f, 0};
  EXPECT_TRUE(view->sees(shoulders, aspect, 0.05f)) << "the pupil is out of view";
  EXPECT_LT(screenY(shoulders), panelTop) << "the pupil is behind the pattern panel";
  const int teacher = scenes::level::TeacherCast::teacherOf(GetParam().level);
  eng::GameObject* t = shownNamed(engine.scene(), "TeacherLevel" + std::to_string(teacher) + "Animator");
  ASSERT_NE(t, nullptr) << "no teacher " << teacher;
  EXPECT_TRUE(view->sees(t->transform().position(), aspect, 0.05f)) << t->name() << " is out of view";
  EXPECT_LT(screenY(t->transform().position()), panelTop) << t->name() << " is behind the pattern panel";
}

INSTANTIATE_TEST_SUITE_P(Lessons, LessonView, ::testing::ValuesIn(kLessons), nameOf);

namespace {

const Framing kPracticals[] = {{4, {}}, {21, {}}};
constexpr float kLabelWidth = 60;  // pixels between bottles at 1280x720: a label reads

using PracticalView = LevelView;

}  // namespace

TEST_P(PracticalView, TheBottlesReadOnceTheBenchIsTouched) {
  ASSERT_TRUE(startPlay()) << "no info box";
  auto* qm = engine.scene().findObjectOfType<game::QuestManager>();
  ASSERT_TRUE(qm && qm->Table);
  auto* router = qm->getComponent<game::TouchObjects>();
  auto* chem = qm->getComponent<game::ChemistryPracticle>();
  ASSERT_TRUE(router && chem);
  router->touched(*qm->Table);
  engine.runSeconds(0.5);
  std::optional<eng::LiveView> view = eng::LiveView::of(engine.scene());
  ASSERT_TRUE(view) << "no live camera";
  const float aspect = float(engine.screenWidth()) / float(engine.screenHeight());
  std::vector<float> xs;
  for (const auto& bottle : chem->Elements) {
    if (!bottle || !bottle->activeInHierarchy()) continue;
    const eng::Vec3 at = bottle->transform().position();
    EXPECT_TRUE(view->sees(at, aspect, 0.05f)) << bottle->name() << " is out of view";
    xs.push_back((view->viewProjection(aspect).transformPoint(at).x + 1) / 2 * float(engine.screenWidth()));
  }
  ASSERT_GE(xs.size(), 2u) << "no bottles on the bench";
  std::sort(xs.begin(), xs.end());
  for (size_t i = 1; i < xs.size(); ++i)
    EXPECT_GE(xs[i] - xs[i - 1], kLabelWidth)
        << "bottles " << i - 1 << " and " << i << " are too small to read";
}

INSTANTIATE_TEST_SUITE_P(Practicals, PracticalView, ::testing::ValuesIn(kPracticals), nameOf);
