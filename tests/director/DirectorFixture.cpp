/*
 * Builds a small level scene for the director and drives it by button name, key and frame. load
 * stores the rows and the level, registers a scene builder and loads the scene; the builder
 * creates the QuestManager first, then buildHud, buildPanels and buildWorld fill its reference
 * fields with objects of the new scene. Buttons are bound to QuestManager methods, so a click
 * travels through the UI to the same object that a test inspects. The pointers to the director and
 * the fakes are set again by each load, so read them after it, and set the with flags before it.
 */
#include "DirectorFixture.h"

#include "director/CLProgress.h"
#include "director/CanvasScript.h"
#include "director/PlayerSelection.h"
#include "director/SceneNames.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "scenes/level/UiKit.h"
#include "tests/support/Clicks.h"

namespace game::test {

using scenes::level::Anchor;
using scenes::level::UiKit;
using Ref = eng::Ref<eng::GameObject>;

// The one name given for a target fills both of its text fields, so {"Success", 1} becomes
// {"Success", "Success", 1}.
Quests::AllQuests row(const std::string& statement, std::vector<std::pair<std::string, int>> targets) {
  Quests::AllQuests q;
  q.statement = statement;
  for (auto& [name, amount] : targets) q.targets.push_back({name, name, amount});
  return q;
}

// Gives 27 rows whose statement carries its own index, so the text on screen shows which row was
// used: level 5 must read "Statement 5".
std::vector<Quests::AllQuests> simpleRows() {
  std::vector<Quests::AllQuests> rows;
  for (int i = 0; i <= 26; ++i) rows.push_back(row("Statement " + std::to_string(i), {{"Success", 1}}));
  return rows;
}

// The scenes that the level can leave for are registered with empty builders. A test can then
// follow a button out of the level and check the active scene's name, and nothing in the new scene
// moves on by itself; after Restart, for example, the engine stays in Loading.
DirectorTest::DirectorTest() : engine(std::make_unique<eng::Engine>()) {
  engine->service<eng::UiSystem>();
  for (const char* name : {scenes::kLevelSelection, scenes::kMainMenu, scenes::kLoading})
    engine->scenes().registerScene(name, [](eng::Scene&) {});
}

namespace {

Ref ref(eng::GameObject* o) { return o->ref(); }

// Binds a button to a QuestManager method through a weak step: the reference is resolved at click
// time, and a click after the director is gone does nothing. Capturing the raw pointer would leave
// it dangling once the scene is replaced.
template <class F>
std::function<void()> call(QuestManager* qm, F f) {
  auto r = qm->ref<QuestManager>();
  return [r, f] {
    if (QuestManager* q = r.get()) (q->*f)();
  };
}

// Returns the object it has just switched off, so it can wrap a creation call. Whatever starts
// hidden this way and is later seen shown must have been switched on after the build.
eng::GameObject* hidden(eng::GameObject* o) {
  o->setActive(false);
  return o;
}

// Creates the HUD parts and stores each in the QuestManager field that refers to it. The names
// given here are also the keys that click, shown and textOf search by, so renaming one means
// changing the tests too.
void buildHud(QuestManager* qm, eng::Scene& s) {
  eng::GameObject* hud = UiKit::canvas(s, "HUD", 0);
  qm->canvas = hud->getComponent<eng::Canvas>()->ref<eng::Canvas>();
  qm->ScoreText = UiKit::text(hud, "ScoreText", "", Anchor::TopLeft, {20, 20}, {200, 60})
                      ->getComponent<eng::Text>()
                      ->ref<eng::Text>();
  qm->TimerText = UiKit::text(hud, "TimerText", "", Anchor::Top, {0, 20}, {200, 60})
                      ->getComponent<eng::Text>()
                      ->ref<eng::Text>();
  qm->TimerBar = ref(hidden(UiKit::panel(hud, "TimerBar", Anchor::Top, {0, 80}, {200, 20}, {})));
  qm->Pause = ref(hidden(UiKit::button(hud, "Pause", "II", Anchor::TopRight, {-20, 20}, {88, 88},
                                       call(qm, &QuestManager::PauseMenu))));
  qm->info = ref(hidden(UiKit::button(hud, "info", "i", Anchor::TopRight, {-120, 20}, {88, 88},
                                      call(qm, &QuestManager::OpenInfoPanel))));
  qm->Joystick = ref(UiKit::panel(hud, "Joystick", Anchor::BottomLeft, {40, -40}, {200, 200}, {}));
  qm->CFPP = ref(UiKit::panel(hud, "CFPP", Anchor::BottomRight, {-40, -40}, {200, 200}, {}));
  qm->Healthbar = ref(UiKit::panel(hud, "Healthbar", Anchor::TopLeft, {20, 90}, {200, 20}, {}));
  qm->Scorebar = ref(UiKit::panel(hud, "Scorebar", Anchor::TopLeft, {20, 120}, {200, 20}, {}));
  qm->panel = ref(UiKit::panel(hud, "panel", Anchor::Left, {20, 0}, {160, 300}, {}));
  // One icon per target name the tests use, each with a "Count" label as its child. "Success" is
  // the target of the rows from simpleRows.
  for (const char* name : {"Success", "Arrow", "pellet"}) {
    eng::GameObject* icon = hidden(UiKit::panel(qm->panel.get(), name, Anchor::Center, {}, {88, 88}, {}));
    UiKit::text(icon, "Count", "", Anchor::Center, {}, {88, 88});
    qm->animals.push_back(ref(icon));
  }
  // Runs after the three icons are appended, so it relies on the list having held exactly three
  // entries before; with another number, icons would be lost or empty slots would stay in front.
  qm->animals.erase(qm->animals.begin(), qm->animals.begin() + 3);  // drop the empty slots
  qm->Eat = ref(hidden(UiKit::button(hud, "Eat", "Eat", Anchor::BottomRight, {-260, -40}, {88, 88}, {})));
}

// The common shape of the dialogs: a centred 800 by 500 panel that starts hidden. Its contents are
// added afterwards, and being children they stay out of sight until the box itself is activated.
eng::GameObject* box(eng::GameObject* parent, const std::string& name) {
  return hidden(UiKit::panel(parent, name, Anchor::Center, {}, {800, 500}, {1, 1, 1, 1}));
}

// Builds the dialogs on a canvas of their own, created with 10 where the HUD has 0. Each box gets
// the buttons whose QuestManager methods a test triggers by clicking.
void buildPanels(QuestManager* qm, eng::Scene& s) {
  eng::GameObject* top = UiKit::canvas(s, "Panels", 10);
  eng::GameObject* info = box(top, "infoBox");
  UiKit::text(info, "InfoText", "", Anchor::Top, {0, 40}, {700, 200});
  qm->infoBoxOk = ref(UiKit::button(info, "infoBoxOk", "OK", Anchor::Bottom, {0, -40}, {200, 88},
                                    call(qm, &QuestManager::Startok)));
  qm->infoBox = ref(info);

  eng::GameObject* pause = box(top, "pauseWindow");
  qm->PauseText = UiKit::text(pause, "PauseText", "", Anchor::Top, {0, 40}, {700, 100})
                      ->getComponent<eng::Text>()
                      ->ref<eng::Text>();
  UiKit::button(pause, "Resume", "Resume", Anchor::Bottom, {0, -40}, {200, 88},
                call(qm, &QuestManager::Resume));
  qm->pauseWindow = ref(pause);

  eng::GameObject* success = box(top, "successBox");
  UiKit::button(success, "hideSuccessStartNext", "Next", Anchor::Bottom, {-150, -40}, {200, 88},
                call(qm, &QuestManager::hideSuccessStartNext));
  UiKit::button(success, "HomeSuccess", "Home", Anchor::Bottom, {150, -40}, {200, 88},
                call(qm, &QuestManager::HomeSuccess));
  qm->successBox = ref(success);

  eng::GameObject* over = box(top, "gameOver");
  UiKit::button(over, "Restart", "Retry", Anchor::Bottom, {-150, -40}, {200, 88},
                call(qm, &QuestManager::Restart));
  UiKit::button(over, "Home", "Home", Anchor::Bottom, {150, -40}, {200, 88}, call(qm, &QuestManager::Home));
  qm->gameOver = ref(over);

  eng::GameObject* skip = box(top, "SkipWindow");
  UiKit::button(skip, "SkipNo", "No", Anchor::Bottom, {0, -40}, {200, 88}, call(qm, &QuestManager::SkipNo));
  qm->SkipWindow = ref(skip);

  eng::GameObject* rate = box(top, "rateBox");
  UiKit::button(rate, "HideRateus", "Later", Anchor::Bottom, {0, -40}, {200, 88},
                call(qm, &QuestManager::HideRateus));
  qm->rateBox = ref(rate);

  eng::GameObject* questInfo = box(top, "questInfoPanel");
  UiKit::text(questInfo, "QuestInfoText", "", Anchor::Top, {0, 40}, {700, 200});
  UiKit::button(questInfo, "CloseInfoPanel", "Close", Anchor::Bottom, {0, -40}, {200, 88},
                call(qm, &QuestManager::CloseInfoPanel));
  qm->questInfoPanel = ref(questInfo);

  eng::GameObject* notify =
      hidden(UiKit::panel(top, "NotifyPanel", Anchor::Bottom, {0, -20}, {900, 100}, {}));
  qm->NotifyText = UiKit::text(notify, "NotifyText", "", Anchor::Center, {}, {900, 100})
                       ->getComponent<eng::Text>()
                       ->ref<eng::Text>();
  qm->NotifyPanel = ref(notify);

  // Unlike the dialog boxes this panel starts active, and it carries an Animator with named states
  // for idle, open and close.
  eng::GameObject* complete = UiKit::panel(top, "gameOverPanel", Anchor::Center, {}, {600, 200}, {});
  UiKit::text(complete, "GameOverText", "", Anchor::Center, {}, {600, 200});
  auto* anim = complete->addComponent<eng::Animator>();
  anim->addState("Idle");
  anim->addState("GameOver_Open");
  anim->addState("GameOver_Close");
  qm->gameOverPanel = ref(complete);

  qm->countdownDisplay = hidden(UiKit::text(top, "countdownDisplay", "", Anchor::Center, {}, {300, 200}))
                             ->getComponent<eng::Text>()
                             ->ref<eng::Text>();
  qm->questiontutorial = ref(hidden(UiKit::panel(top, "questiontutorial", Anchor::Center, {}, {}, {})));
}

// Creates the places, props and pupils that the level rows switch, move or retag. They are bare
// named objects without models, since the tests look at active state, tags and positions.
void buildWorld(QuestManager* qm, eng::Scene& s) {
  eng::GameObject* world = s.create("World");
  for (const char* area : {"Front", "School", "ChemistryClass", "MultipleChioceClass", "OutSide",
                           "ExerciseClass", "DanceClass"}) {
    Ref r = ref(s.create(area, world));
    // The area is a C string, so it is wrapped in std::string to compare the text; a plain ==
    // between the two pointers would not do that.
    if (std::string(area) == "Front") qm->Front = r;
    if (std::string(area) == "School") qm->School = r;
    if (std::string(area) == "ChemistryClass") qm->ChemistryClass = r;
    if (std::string(area) == "MultipleChioceClass") qm->MultipleChioceClass = r;
    if (std::string(area) == "OutSide") qm->OutSide = r;
    if (std::string(area) == "ExerciseClass") qm->ExerciseClass = r;
    if (std::string(area) == "DanceClass") qm->DanceClass = r;
  }
  qm->Bag = ref(s.create("Bag", world));
  qm->GuitarModel = ref(hidden(s.create("GuitarModel", world)));
  qm->WhiteBoard = ref(s.create("WhiteBoard", world));
  qm->Table = ref(s.create("Table", world));
  qm->MainCam = ref(s.create("MainCam", world));
  qm->Bikecontrolls = ref(hidden(s.create("Bikecontrolls", world)));
  qm->FootBallControlls = ref(hidden(s.create("FootBallControlls", world)));
  qm->FpsPlayer = ref(hidden(s.create("FpsPlayer", world)));
  hidden(s.create("TablePoint", world));
  hidden(s.create("TablePoint22", world));
  hidden(s.create("WhiteBoardPoint", world));
  // Cleared first so that index i is Pupil i; load relies on this when it puts the fake controller
  // on entry 0.
  qm->playerList.clear();
  for (int i = 0; i < PlayerSelection::kPupils; ++i) {
    eng::GameObject* root = s.create("Pupil" + std::to_string(i), world);
    eng::GameObject* model = s.create("Model" + std::to_string(i), root);
    // The parameter is declared on each pupil's model because a bare Animator made here has no
    // controller asset to bring it in.
    model->addComponent<eng::Animator>()->declareParameter("Sit", eng::AnimatorParameterType::Bool);
    qm->playerList.push_back(ref(root));
    qm->players.push_back(ref(model));
    qm->arrow.push_back(ref(s.create("arrow", model)));
  }
  // Zones and their points share one index from 0 to 27, which covers the levels 0 to 26 and one
  // more. Each point has its index as x, so a moved object shows where it was sent: point 5 lies
  // at (5, 0, 10).
  for (int i = 0; i <= 27; ++i) {
    qm->ZoneEnimies.push_back(ref(s.create("Zone" + std::to_string(i), world)));
    eng::GameObject* point = s.create("zonePosition" + std::to_string(i), world);
    point->transform().setPosition({float(i), 0, 10});
    qm->zonePositions.push_back(ref(point));
  }
  for (int i = 0; i < 24; ++i)
    qm->LevelCutSceneModels.push_back(ref(s.create("Prop" + std::to_string(i), world)));
}

}  // namespace

// The rows are kept in a member because the builder runs later, inside loadNow, and reads them
// through this. The level is stored before the load so it is in place when the director comes to
// life, and the frame at the end lets the new scene run once before the test looks at it.
void DirectorTest::load(int level, std::vector<Quests::AllQuests> rows) {
  rows_ = std::move(rows);
  engine->prefs().setInt("Quest", level);
  engine->scenes().registerScene(scenes::kLevel, [this](eng::Scene& s) {
    eng::GameObject* director = s.create("Director");
    qm = director->addComponent<QuestManager>();
    director->addComponent<Quests>()->allQuests = rows_;
    director->addComponent<CLProgress>();
    quiz = withActivities_ ? director->addComponent<FakeQuiz>() : nullptr;
    guess = withActivities_ ? director->addComponent<FakeGuess>() : nullptr;
    buildHud(qm, s);
    buildPanels(qm, s);
    buildWorld(qm, s);
    eng::GameObject* bikeObj = s.create("RaceBike");
    bike = bikeObj->addComponent<FakeBike>();
    qm->bikecheck = ref(bikeObj);
    // Reset on each build, so a load without the controller flag leaves null here and not a
    // pointer into the previous scene.
    controller = nullptr;
    if (withController_) controller = qm->playerList[0]->addComponent<FakeController>();
  });
  engine->scenes().loadNow(scenes::kLevel);
  frames(1);
}

// The assertion sits in a helper that returns void, so a failed click ends this function but not
// the calling test, which carries on with its next line.
void DirectorTest::startPlay(int level, std::vector<Quests::AllQuests> rows) {
  load(level, std::move(rows));
  ASSERT_TRUE(click("infoBoxOk")) << "no OK button at level " << level;
}

// A frame runs while the key is down and another after its release, so code that polls input once
// a frame sees both states. The call therefore advances the game by two frames.
void DirectorTest::tapKey(const std::string& key) {
  auto& input = engine->service<eng::Input>();
  input.keyEvent(key, true);
  frames(1);
  input.keyEvent(key, false);
  frames(1);
}

bool DirectorTest::click(const std::string& name) { return qtest::clickButton(*engine, name); }

// Returns the first object with that name, or null. Names such as "arrow" and "Count" occur
// several times in this scene, and for those the result depends on the order of allObjects.
eng::GameObject* DirectorTest::object(const std::string& name) const {
  for (eng::GameObject* o : engine->scene().allObjects())
    if (o->name() == name) return o;
  return nullptr;
}

// Objects under a canvas are judged by the UI system's visibility, others by being active in the
// hierarchy. A missing object gives false, the same answer as a hidden one.
bool DirectorTest::shown(const std::string& name) const {
  eng::GameObject* o = object(name);
  if (!o) return false;
  return eng::Canvas::rootCanvasOf(*o) ? eng::UiSystem::isVisible(*o) : o->activeInHierarchy();
}

// Looks through the object's children as well, so a button's name leads to its caption. The
// placeholder keeps a missing label apart from one whose text is empty.
std::string DirectorTest::textOf(const std::string& name) const {
  eng::GameObject* o = object(name);
  auto* t = o ? o->getComponentInChildren<eng::Text>(true) : nullptr;
  return t ? t->text : "<no text>";
}

std::string DirectorTest::activeScene() const { return engine->scenes().activeName(); }

double DirectorTest::timeScale() const { return engine->time().timeScale(); }

int DirectorTest::pref(const char* key) const { return engine->prefs().getInt(key); }

// Reports a kill through a temporary object that carries nothing but the target's name. It has to
// exist during the call, and is destroyed afterwards so it does not stay among the scene's
// objects.
void DirectorTest::kill(const std::string& targetName) {
  eng::GameObject* report = engine->scene().create(targetName);
  qm->targetKilled(report);
  engine->scene().destroy(report);
}

}  // namespace game::test
