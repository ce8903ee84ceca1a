// [system] A room shows only the teacher who talks in the level's dialog: at play start
// (OK pressed on the info box), of the teachers sharing the classroom and the music
// room, exactly the one named by the level's dialog has its model shown; the lab's,
// the dance room's and the court's own teachers always show; and every teacher's
// speech canvas and animator are still there for the dialogs.

#include <gtest/gtest.h>

#include <string>

#include "director/SceneNames.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "scenes/Registry.h"

namespace {

struct Cast {
  int level;
  int teacher;  // the one shared-room teacher shown, 0 for none
};

// The teachers alone in their rooms: the lab, the dance room and the court.
bool alone(int teacher) { return teacher == 5 || teacher == 7 || teacher == 10; }

// Quiz and guessing lessons in the classroom, the rhythm lessons in the music and
// dance rooms, the ball throw on the court, and levels with no teacher at all.
const Cast kCasts[] = {
    {0, 1},   {1, 2},  {2, 1},   {3, 3},  {5, 1},  {6, 7},  {7, 8},  {8, 9},  {9, 10}, {16, 17},
    {17, 18}, {18, 1}, {19, 20}, {23, 1}, {24, 2}, {25, 1}, {26, 1}, {11, 0}, {21, 0},
};

class TeacherCastView : public ::testing::TestWithParam<Cast> {
 protected:
  TeacherCastView() {
    engine.service<eng::UiSystem>();
    scenes::registerGameScenes(engine);
  }

  bool startPlay() {
    engine.prefs().setInt("Quest", GetParam().level);
    if (!engine.scenes().loadNow(scenes::kLevel)) return false;
    for (double t = 0; t < 20; t += 1.0 / 60) {
      if (eng::Button* b = eng::UiSystem::findButton(engine.scene(), "infoBoxOk"))
        if (eng::UiSystem::isVisible(b->gameObject())) {
          eng::Vec2 at = eng::UiSystem::screenCenter(*b->gameObject().getComponent<eng::RectTransform>());
          auto& input = engine.service<eng::Input>();
          input.pointerDown(0, at, eng::PointerKind::Mouse);
          engine.frame(1.0 / 60);
          input.pointerUp(0, at, eng::PointerKind::Mouse);
          engine.runSeconds(0.5);
          return true;
        }
      engine.frame(1.0 / 60);
    }
    return false;
  }

  eng::Engine engine;
};

std::string nameOf(const testing::TestParamInfo<Cast>& info) {
  return "Level" + std::to_string(info.param.level) + "Teacher" + std::to_string(info.param.teacher);
}

}  // namespace

TEST_P(TeacherCastView, OnlyTheDialogsTeacherIsShown) {
  ASSERT_TRUE(startPlay()) << "no info box";
  int teachers = 0;
  for (eng::GameObject* o : engine.scene().allObjects()) {
    const std::string& name = o->name();
    if (!name.starts_with("TeacherLevel") || !name.ends_with("Animator")) continue;
    ++teachers;
    const int n = std::stoi(name.substr(12));
    eng::GameObject* model = o->findChild("Model");
    ASSERT_NE(model, nullptr) << name << " has no model";
    EXPECT_TRUE(o->activeSelf()) << name << " was switched off: its dialog could not find it";
    EXPECT_NE(o->getComponent<eng::Animator>(), nullptr) << name;
    EXPECT_NE(o->findChild("TeacherLevel" + std::to_string(n) + "Canvas"), nullptr) << name;
    EXPECT_EQ(model->activeSelf(), n == GetParam().teacher || alone(n)) << name << " shown wrongly";
  }
  EXPECT_GE(teachers, 13) << "the rooms' teachers were not built";
}

INSTANTIATE_TEST_SUITE_P(Levels, TeacherCastView, ::testing::ValuesIn(kCasts), nameOf);
