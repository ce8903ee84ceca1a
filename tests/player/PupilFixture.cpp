/*
 * Builds the level that the pupil tests run in and offers helpers to act on it. load writes the
 * quest number, registers buildLevel under the level's scene name and loads it; the build fills
 * qm, through which the pupil and the quest amounts are then reached. A test must therefore call
 * load before using those helpers. touch and leave move trigger volumes and run frames so that
 * physics can report the contacts, while object, shown and amountOf only read.
 */
#include "PupilFixture.h"

#include "director/Quests.h"
#include "director/SceneNames.h"
#include "engine/core/Camera.h"
#include "engine/core/Prefs.h"
#include "engine/kits/FollowCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshShape.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "scenes/level/LevelBuild.h"
#include "scenes/level/UiKit.h"
#include "scenes/level/player/PupilRig.h"
#include "scenes/level/player/PupilWorld.h"

namespace game::test {

namespace {

// The rows stand in level order, so index and level agree from 0 to 26, which makes 27 rows.
std::vector<Quests::AllQuests> rows() {
  std::vector<Quests::AllQuests> out;
  for (int i = 0; i <= 26; ++i) {
    Quests::AllQuests q;
    q.statement = "Level " + std::to_string(i);
    if (i == 8)
      q.targets.push_back({"Meat", "Meat", 3});
    else
      q.targets.push_back({"Success", "Success", 1});
    out.push_back(q);
  }
  return out;
}

// qm is a reference to the fixture's pointer, so it is set as soon as the director exists. The
// floor is 1 thick and centred at y = -0.5, which puts its top at y = 0.
void buildLevel(eng::Scene& s, QuestManager*& qm) {
  using scenes::level::LevelBuild;
  eng::GameObject* floor = s.create("Floor");
  floor->transform().setPosition({0, -0.5f, 0});
  floor->addComponent<eng::BoxCollider>()->size = {400, 1, 400};

  eng::GameObject* director = s.create("QuestManager");
  qm = director->addComponent<QuestManager>();
  director->addComponent<Quests>()->allQuests = rows();
  LevelBuild b(s, *director, *qm);
  eng::GameObject* hud = scenes::level::UiKit::canvas(s, "HUDCanvas", 0);
  qm->canvas = hud->getComponent<eng::Canvas>()->ref<eng::Canvas>();
  qm->CFPP = b.ref(b.group("CFPP", hud));
  qm->Eat = b.ref(b.group("Eat", hud));
  qm->Eat->setActive(false);

  // The three lists run in parallel: index 0 must mean the same pupil in players, playerList and
  // arrow. They are emptied first so that exactly one entry remains in each.
  qm->players.clear();
  qm->playerList.clear();
  qm->arrow.clear();
  eng::GameObject* root = b.group("Player0", nullptr);
  eng::GameObject* model = b.figure("PupilModel0", root, {0, 0.9f, 0}, {0.2f, 0.4f, 0.9f, 1});
  eng::GameObject* arrow = b.shape("arrow", model, eng::MeshShape::Cone, {1, 0, 0, 1}, {0, 1.3f, 0}, {});
  arrow->setActive(false);
  qm->playerList.push_back(b.ref(root));
  qm->players.push_back(b.ref(model));
  qm->arrow.push_back(b.ref(arrow));

  eng::GameObject* cam = b.group("MainCam", nullptr, {0, 3, -8});
  cam->setTag("MainCamera");
  cam->addComponent<eng::Camera>();
  cam->addComponent<eng::FollowCamera>()->setTarget(model);
  qm->MainCam = b.ref(cam);

  // Both builders receive nothing but b, so the director's canvas, lists and camera are filled in
  // before they run.
  scenes::level::PupilRig::build(b);
  scenes::level::PupilWorld::build(b);
}

}  // namespace

PupilTest::PupilTest() : engine(std::make_unique<eng::Engine>()) {
  engine->service<eng::UiSystem>();
  // Empty scenes under these names, so that a switch to one of them finds a registered scene.
  for (const char* name : {scenes::kLevelSelection, scenes::kMainMenu, scenes::kLoading})
    engine->scenes().registerScene(name, [](eng::Scene&) {});
}

// The quest number is stored before the scene loads, so it is already there when the director
// starts. startQuest is cleared after the first frame, and the 30 frames that follow make half a
// second at kFrame.
void PupilTest::load(int level) {
  engine->prefs().setInt("Quest", level);
  engine->scenes().registerScene(scenes::kLevel, [this](eng::Scene& s) { buildLevel(s, qm); });
  engine->scenes().loadNow(scenes::kLevel);
  frames(1);
  // Tests start the director's target check themselves where they need it.
  qm->startQuest = false;
  frames(30);  // the pupil settles on the floor
}

// The box is a trigger, so it overlaps the pupil without pushing it. The Ref is taken before the
// frames run and may be empty on return.
eng::Ref<eng::GameObject> PupilTest::touch(const std::string& name, const std::string& tag) {
  eng::GameObject* volume = engine->scene().create(name);
  volume->setTag(tag);
  volume->transform().setPosition(pupil()->transform().position());
  auto* box = volume->addComponent<eng::BoxCollider>();
  box->size = {1, 1, 1};
  box->isTrigger = true;
  eng::Ref<eng::GameObject> ref = volume->ref();
  frames(3);  // the contact may destroy the volume
  return ref;
}

// A depth of 100 below the origin is far under the floor, and three frames give physics time to
// notice the separation.
void PupilTest::leave(eng::GameObject* volume) {
  volume->transform().setPosition({0, -100, 0});
  frames(3);
}

// Returns the first match when several objects share a name, and null when there is none.
eng::GameObject* PupilTest::object(const std::string& name) const {
  for (eng::GameObject* o : engine->scene().allObjects())
    if (o->name() == name) return o;
  return nullptr;
}

// An object under an inactive parent counts as hidden, and so does a missing one.
bool PupilTest::shown(const std::string& name) const {
  eng::GameObject* o = object(name);
  return o && o->activeInHierarchy();
}

// Names and amounts are matched by index, up to the shorter list. A result of -1 means that the
// target is not listed, which keeps it apart from an amount of 0.
int PupilTest::amountOf(const std::string& target) const {
  const auto& names = qm->getTargets();
  const auto& amounts = qm->getTargetsAmount();
  for (size_t i = 0; i < names.size() && i < amounts.size(); ++i)
    if (names[i] == target) return amounts[i];
  return -1;
}

}  // namespace game::test
