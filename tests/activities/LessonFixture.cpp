/*
 * Builds the small classroom in which the lesson tests run and gives them ways to press buttons
 * and read the screen. The constructor only prepares the engine and registers the scene; load
 * stores the level, and loading the scene calls build, which fills in the director and the lesson
 * pointers. Until load has run, those pointers are null. The lookup helpers go by object name, so
 * the names given in build and by the real scene builder are what ties the tests to the scene.
 */
#include "LessonFixture.h"

#include "director/Quests.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/kits/FollowCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "scenes/level/UiKit.h"
#include "scenes/level/activities/ClassroomActivities.h"
#include "tests/support/Clicks.h"

namespace game::test {

namespace {

using scenes::level::Anchor;
using scenes::level::UiKit;

// The title is added while the panel is still on, then the panel is switched off, as the director
// expects to open it itself.
eng::Ref<eng::GameObject> hiddenPanel(eng::GameObject* canvas, const std::string& name) {
  eng::GameObject* p = UiKit::panel(canvas, name, Anchor::Center, {0, 40}, {900, 520}, {0, 0, 0, 1});
  UiKit::text(p, name + "Title", name, Anchor::Top, {0, 20}, {800, 60});
  p->setActive(false);
  return p->ref();
}

// The position is relative to the parent, or to the world when the parent is null. The table at
// (0, 0.5, 2) under the lab at x = 20 therefore stands at (20, 0.5, 2).
eng::GameObject* solid(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec3 at,
                       eng::Vec3 size) {
  eng::GameObject* o = s.create(name, parent);
  o->transform().setLocalPosition(at);
  o->addComponent<eng::BoxCollider>()->size = size;
  return o;
}

}  // namespace

// The scene callback keeps a pointer to this fixture and runs later, on each load. The engine is a
// member, so it doesn't outlive the fixture.
LessonTest::LessonTest() {
  engine = std::make_unique<eng::Engine>();
  engine->service<eng::Input>();
  engine->service<eng::UiSystem>();
  engine->scenes().registerScene("Lesson", [this](eng::Scene& s) { build(s); });
}

// Order matters here: the director, the canvases and the named objects come first, then the lesson
// builder, and last the pointers to what it added.
void LessonTest::build(eng::Scene& s) {
  eng::GameObject* director = s.create("QuestManager");
  qm = director->addComponent<QuestManager>();
  auto* quests = director->addComponent<Quests>();
  director->addComponent<eng::AudioSource>()->setLoop(true);  // the class music
  // One row for each level from 0 to 26, so that a row's index is its level number. Each has a
  // single target, one "Success", which is what won() looks at.
  for (int level = 0; level <= 26; ++level)
    quests->allQuests.push_back(
        {"Level", "Lesson " + std::to_string(level), false, true, false, {{"Finish", "Success", 1}}});

  eng::GameObject* hud = UiKit::canvas(s, "HUDCanvas", 0);
  qm->canvas = hud->getComponent<eng::Canvas>()->ref<eng::Canvas>();
  qm->MultipleChoicePanel = hiddenPanel(hud, "MultipleChoicePanel");
  qm->AnimalGuessPanel = hiddenPanel(hud, "AnimalGuessPanel");
  // The notify strip is on the panel canvas, which the HUD switches never hide.
  eng::GameObject* panels = UiKit::canvas(s, "PanelCanvas", 10);
  eng::GameObject* notify =
      UiKit::panel(panels, "NotifyPanel", Anchor::Bottom, {0, -20}, {900, 90}, {0, 0, 0, 1});
  qm->NotifyText = UiKit::text(notify, "NotifyText", "", Anchor::Center, {}, {880, 80})
                       ->getComponent<eng::Text>()
                       ->ref<eng::Text>();
  notify->setActive(false);
  qm->NotifyPanel = notify->ref();

  // The pupil stands at the origin looking along +Z at the board and the table.
  eng::GameObject* cam = s.create("MainCam");
  cam->setTag("MainCamera");
  cam->transform().setPosition({0, 1.5f, -4});
  cam->addComponent<eng::Camera>();
  cam->addComponent<eng::FollowCamera>();
  qm->MainCam = cam->ref();
  qm->WhiteBoard = solid(s, "WhiteBoard", nullptr, {0, 1.5f, 6}, {4, 1.6f, 0.1f})->ref();
  eng::GameObject* lab = s.create("ChemistryClass");
  lab->transform().setPosition({20, 0, 0});
  qm->Table = solid(s, "Table", lab, {0, 0.5f, 2}, {3, 1, 1.2f})->ref();
  solid(s, "Table22", lab, {4, 0.5f, 2}, {3, 1, 1.2f});
  qm->DirectionLight = s.create("DirectionLight", lab)->ref();

  eng::GameObject* pupil = s.create("PupilModel0");
  pupil->addComponent<eng::Animator>();
  qm->players = {pupil->ref()};
  s.create("DanceClass");
  s.create("ExerciseClass");
  // Teachers are told apart by name alone, with the level number in the middle, as in
  // TeacherLevel8Animator.
  for (int n : {1, 2, 4, 6, 8, 17, 20})
    s.create("TeacherLevel" + std::to_string(n) + "Animator")->addComponent<eng::Animator>();
  // The lesson components are put on the director by this call, so the lookups below work only
  // after it.
  scenes::level::ClassroomActivities::build(s, {director, hud});
  quiz = director->getComponent<MultipleChoice>();
  guess = director->getComponent<AnimalGuess>();
  rhythm = director->getComponent<Exercise>();
  chem = director->getComponent<ChemistryPracticle>();
  router = director->getComponent<TouchObjects>();
}

// The level must be stored before the scene loads, because the director reads it when it sets up
// in the first frame.
void LessonTest::load(int level) {
  engine->prefs().setInt("Quest", level);
  ASSERT_TRUE(engine->scenes().loadNow("Lesson"));
  frames(1);
}

bool LessonTest::click(const std::string& name) { return qtest::clickButton(*engine, name); }

// A button that can't be found counts as not interactable, so a false here doesn't prove that the
// button is on the screen.
bool LessonTest::interactable(const std::string& name) const {
  eng::Button* b = eng::UiSystem::findButton(engine->scene(), name);
  return b && b->isInteractable();
}

// Looks past objects of the same name that are off. An object whose own switch is on but whose
// parent is hidden counts as not shown.
bool LessonTest::shown(const std::string& name) const {
  for (eng::GameObject* o : engine->scene().allObjects())
    if (o->name() == name && o->activeInHierarchy()) return true;
  return false;
}

// Matches a text's own name or its parent's, so a button's name finds its label. The first match
// wins. The marker returned at the end lets a test tell a hidden text from one that is shown but
// empty.
std::string LessonTest::textOf(const std::string& name) const {
  for (eng::Text* t : eng::UiSystem::visibleTexts(engine->scene())) {
    const eng::GameObject& o = t->gameObject();
    if (o.name() == name || (o.parent() && o.parent()->name() == name)) return t->text;
  }
  return "<not shown>";
}

// The first object of that name, with no check that it is active; null when there is none.
eng::GameObject* LessonTest::object(const std::string& name) const {
  for (eng::GameObject* o : engine->scene().allObjects())
    if (o->name() == name) return o;
  return nullptr;
}

// The target starts at 1 and is counted down, so 0 means it was met. Amounts not set up yet give
// false.
bool LessonTest::won() const { return qm->Amount && !qm->Amount->empty() && (*qm->Amount)[0] == 0; }

// Counted from the engine's log, so a failure sequence that ran twice would show as 2.
int LessonTest::gameOvers() const { return int(engine->log().count("Gameover")); }

}  // namespace game::test
