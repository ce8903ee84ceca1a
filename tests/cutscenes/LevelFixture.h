/*
 * Builds a small level in SetUp, wires the cutscenes to it and gives the tests short ways to move
 * time and to read what is on screen. The build helpers and the lookups meet through object names,
 * so renaming an object means changing both. The director's components are created first, because
 * the later build steps fill in their fields, and the wiring runs last, when the named objects
 * exist. No frame runs during set-up. A test then calls a cutscene, steps with runUntil and reads
 * the outcome through shown, camera, live and the other lookups.
 */
#pragma once
// A level scene cut down to what the intros and dialogs touch: the director's object
// with the director, its quest rows, the fade and the cutscenes; the HUD pieces the
// director switches; the main camera with its brain and follow camera; two virtual
// cameras per intro, a pupil, teachers with their bubbles, the props. Everything is
// named as the scene builder names it, and wired by LevelCutScenes::wireFromScene.

#include <gtest/gtest.h>

#include <string>

#include "cutscenes/Fadeinout.h"
#include "cutscenes/LevelCutScenes.h"
#include "cutscenes/ObjectMove.h"
#include "cutscenes/ThrowActivity.h"
#include "director/QuestManager.h"
#include "director/Quests.h"
#include "director/RhythmActivity.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/kits/CameraBrain.h"
#include "engine/kits/CameraRig.h"
#include "engine/kits/FollowCamera.h"
#include "engine/kits/VirtualCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace cutscenes_test {

// Three of these steps make the 0.05 s margin that the intro tests leave before an expected event.
constexpr double kDt = 1.0 / 60.0;

// Stands in for the rhythm game. It is a component so that it can sit on the director, and it
// implements the interface so that it can be called as the real activity; it counts exercise
// starts and ignores the rest.
struct FakeRhythm : eng::Component, game::RhythmActivity {
  int exercises = 0;
  void Setting(int, int) override {}
  void PlayGuitar() override {}
  void PlayExercise() override { ++exercises; }
};

struct FakeBall : eng::Component, game::ThrowActivity {
  // -1 means that Setting has not been called. A later call overwrites the values of an earlier
  // one.
  int throws = -1, goals = -1;
  void Setting(int Throw1, int Goal1) override {
    throws = Throw1;
    goals = Goal1;
  }
};

class LevelFixture : public ::testing::Test {
 protected:
  eng::Engine engine;
  // Bound to the engine declared just above, so the engine has to stay the earlier member.
  eng::Scene& scene = engine.scene();
  // The pointers from here on do not own anything. A test that destroys one of these objects must
  // not use its pointer afterwards.
  eng::GameObject* director = nullptr;
  game::QuestManager* qm = nullptr;
  game::LevelCutScenes* cut = nullptr;
  game::Fadeinout* fade = nullptr;
  FakeRhythm* rhythm = nullptr;
  FakeBall* ball = nullptr;
  eng::AudioSource* classMusic = nullptr;
  eng::AudioSource* background = nullptr;
  eng::GameObject* mainCam = nullptr;
  eng::Camera* lens = nullptr;
  eng::FollowCamera* follow = nullptr;
  eng::GameObject* pupil = nullptr;
  eng::Text* notifyText = nullptr;

  void SetUp() override {
    scene.beginBuild();
    director = scene.create("QuestManager");
    qm = director->addComponent<game::QuestManager>();
    // The level set-up is the director's; these tests call the cutscenes themselves.
    qm->setEnabled(false);
    auto* quests = director->addComponent<game::Quests>();
    // The row's index is its level number, so the 27 rows are pushed in order from 0 to 26.
    for (int n = 0; n <= 26; ++n) quests->allQuests.push_back({"Level", statement(n)});
    // Added before buildHud(), which stores the white screen in it.
    fade = director->addComponent<game::Fadeinout>();
    cut = director->addComponent<game::LevelCutScenes>();
    rhythm = director->addComponent<FakeRhythm>();
    classMusic = director->addComponent<eng::AudioSource>();
    buildHud();
    buildCameras();
    buildPeople();
    buildProps();
    scene.endBuild();
    // Names the wiring looked for and did not find; with the full set of objects built here it
    // should be empty.
    missing = cut->wireFromScene();
  }

  // Used both to fill the quest rows and to state the expected text, so the two cannot drift
  // apart.
  static std::string statement(int level) { return "Statement of level " + std::to_string(level); }

  // ---- Time ----
  double now() { return engine.time().time(); }
  // Takes an absolute engine time. A test that begins later adds now() or a saved start time.
  void runUntil(double t) {
    while (now() + 1e-9 < t) engine.frame(kDt);
  }

  // ---- What a player sees ----
  eng::GameObject* named(const std::string& name) const {
    for (eng::GameObject* o : scene.allObjects())
      if (o->name() == name) return o;
    return nullptr;
  }
  // True when the object and its parents are switched on. A missing object reads as not shown, so
  // a misspelt name looks the same as a hidden object.
  bool shown(const std::string& name) const {
    eng::GameObject* o = named(name);
    return o && o->activeInHierarchy();
  }
  // The level must have a camera list, which 4 and 6 do not, and the index must be 0 or 1; at()
  // throws beyond that.
  eng::GameObject* camera(int level, int index) const {
    return named("Level" + std::to_string(level) + "Cameras")->children().at(size_t(index));
  }
  eng::VirtualCamera* live() const { return scene.findSystem<eng::CameraRig>()->live(); }
  // The Pause object stands for the controls as a whole.
  bool controlsOn() const { return shown("Pause"); }
  bool infoBoxShown() const { return shown("infoBox"); }
  std::string infoText() const { return named("infoBox")->getComponentInChildren<eng::Text>(true)->text; }
  std::string line() const { return notifyText->text; }
  std::string boardTag() const { return named("WhiteBoard")->tag(); }
  // The teacher must be one of the numbers listed in buildPeople(), since the lookup result is
  // used without a null check.
  std::string teacherState(int teacher) const {
    auto* anim = named("TeacherLevel" + std::to_string(teacher) + "Animator")->getComponent<eng::Animator>();
    return anim->currentState().name;
  }

  std::vector<std::string> missing;

 private:
  // The active state is set before the caller adds components, so those of an object made with on
  // = false are added while it is off.
  eng::GameObject* make(const std::string& name, eng::GameObject* parent = nullptr, bool on = true) {
    eng::GameObject* o = scene.create(name, parent);
    o->setActive(on);
    return o;
  }

  void buildHud() {
    eng::GameObject* hud = make("HUD");
    qm->canvas = hud->addComponent<eng::Canvas>()->ref<eng::Canvas>();
    qm->Pause = make("Pause", hud)->ref();
    qm->info = make("info", hud)->ref();
    qm->infoBox = make("infoBox", hud, false)->ref();
    make("infoText", qm->infoBox.get())->addComponent<eng::Text>();
    qm->NotifyPanel = make("NotifyPanel", hud, false)->ref();
    notifyText = make("NotifyText", qm->NotifyPanel.get())->addComponent<eng::Text>();
    qm->NotifyText = notifyText->ref<eng::Text>();
    eng::GameObject* white = make("WhiteScreen", hud);
    fade->WhiteScreen = white->addComponent<eng::Image>()->ref<eng::Image>();
    qm->WhiteBoard = make("WhiteBoard")->ref();
    // A starting tag that lets a test see when a cutscene has changed it.
    qm->WhiteBoard->setTag("Nothing");
    qm->Table = make("Table")->ref();
    qm->GuitarBgSound = "GuitarBg";
    qm->DanceBgSound = "DanceBg";
    qm->ExerciseBgSound = "ExerciseBg";
    background = make("BackgroundMusic")->addComponent<eng::AudioSource>();
    qm->backgroundmusic = background->ref<eng::AudioSource>();
  }

  void buildCameras() {
    mainCam = make("Main Camera");
    mainCam->setTag("MainCamera");
    lens = mainCam->addComponent<eng::Camera>();
    mainCam->addComponent<eng::CameraBrain>();
    follow = mainCam->addComponent<eng::FollowCamera>();
    qm->MainCam = mainCam->ref();
    for (int n = 0; n <= 23; ++n) {
      // These two intros borrow level 1's cameras and get no list of their own.
      if (n == 4 || n == 6) continue;
      eng::GameObject* list = make("Level" + std::to_string(n) + "Cameras");
      for (int i = 0; i < 2; ++i) {
        eng::GameObject* v = make("CM vcam" + std::to_string(i), list);
        // The position spells out which view it is: level 3's second camera stands at {3, 10, 1}.
        // The tests compare the main camera with these places.
        v->transform().setPosition({float(n), 10, float(i)});
        v->addComponent<eng::VirtualCamera>();
        // Views start switched off, so that a live one during a test was put on by the cutscene.
        v->setActive(false);
      }
    }
  }

  void buildPeople() {
    pupil = make("Pupil");
    pupil->addComponent<eng::Animator>();
    make("HeroCanvas", pupil, false);
    qm->players = {pupil->ref()};
    for (int n : {1, 2, 3, 4, 6, 7, 8, 9, 10, 17, 18, 20}) {
      const std::string base = "TeacherLevel" + std::to_string(n);
      make(base + "Canvas", nullptr, false);
      auto* anim = make(base + "Animator")->addComponent<eng::Animator>();
      anim->addState("Idle");
      anim->addState("Talking");
    }
  }

  void buildProps() {
    for (const char* kids : {"Level0Kids", "Level19Kids"}) {
      eng::GameObject* list = make(kids);
      for (int i = 0; i < 3; ++i) make("Kid", list, false);
    }
    for (const char* bus : {"Level0BusModel", "Level19BusModel"}) {
      eng::GameObject* b = make(bus, nullptr, false);
      // The flag is set while the bus is hidden, so the bus drives as soon as an intro shows it;
      // the intro clears the flag to stop it.
      b->addComponent<game::ObjectMove>()->MoveForward = true;
    }
    for (const char* models : {"Level5Models1", "Level5Models2", "Level22Models1", "Level22Models2"}) {
      eng::GameObject* list = make(models);
      // The animator is needed because the arrival intros set its "run" flag on the walking
      // models.
      for (int i = 0; i < 2; ++i) make("Pupil model", list, false)->addComponent<eng::Animator>();
    }
    for (const char* marker : {"WhiteBoardPoint", "TablePoint", "TablePoint22", "BiCycle", "BiCycle21"})
      make(marker, nullptr, false);
    ball = make("Ball")->addComponent<FakeBall>();
    eng::GameObject* spot = make("PlayerPosition");
    // Away from the origin and turned, so that being placed here shows in both position and
    // rotation.
    spot->transform().setPosition({3, 0, 7});
    spot->transform().setEulerAngles({0, 90, 0});
  }
};

}  // namespace cutscenes_test
