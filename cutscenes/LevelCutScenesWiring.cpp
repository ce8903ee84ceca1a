// LevelCutScenes::wireFromScene: the scene builder only names objects after the fields.
#include <functional>
#include <map>
#include <string>

#include "cutscenes/LevelCutScenes.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace game {

namespace {

// An index of the scene by object name, built once for a single wiring pass. It keeps plain
// pointers, so it must not outlive that pass; what it hands out are Refs. Needed names that are
// not found pile up in `missing`, in order of lookup.
class Finder {
 public:
  explicit Finder(const eng::Scene& scene) {
    for (eng::GameObject* o : scene.allObjects()) byName_.emplace(o->name(), o);  // first wins
  }

  // Every lookup records a miss for names the cutscenes need.
  eng::GameObject* object(const std::string& name, bool needed) {
    auto it = byName_.find(name);
    if (it != byName_.end()) return it->second;
    if (needed) missing.push_back(name);
    return nullptr;
  }
  LevelCutScenes::ObjectRef ref(const std::string& name, bool needed = true) {
    eng::GameObject* o = object(name, needed);
    return o ? o->ref() : LevelCutScenes::ObjectRef();
  }
  LevelCutScenes::ObjectList children(const std::string& name, bool needed = true) {
    LevelCutScenes::ObjectList out;
    // The list keeps the order of the children, so reordering them in the scene reorders the views
    // or models. A missing object and one without children both give an empty list, but only the
    // first is recorded as missing.
    if (eng::GameObject* o = object(name, needed))
      for (eng::GameObject* c : o->children()) out.push_back(c->ref());
    return out;
  }
  LevelCutScenes::AnimatorRef animator(const std::string& name, bool needed = true) {
    eng::GameObject* o = object(name, needed);
    // Passing true includes switched-off objects. An object that exists but has no Animator gives
    // an empty reference and is not recorded as missing.
    auto* a = o ? o->getComponentInChildren<eng::Animator>(true) : nullptr;
    return a ? a->ref<eng::Animator>() : LevelCutScenes::AnimatorRef();
  }
  static LevelCutScenes::AnimatorList animatorsUnder(const LevelCutScenes::ObjectList& objs) {
    LevelCutScenes::AnimatorList out;
    for (const auto& o : objs)
      if (o)
        for (eng::Animator* a : o->getComponentsInChildren<eng::Animator>(true))
          out.push_back(a->ref<eng::Animator>());
    return out;
  }

  std::vector<std::string> missing;

 private:
  std::map<std::string, eng::GameObject*> byName_;
};

}  // namespace

std::vector<std::string> LevelCutScenes::wireFromScene() {
  Finder f(scene());
  // The pupil and the main camera fall back to the director's when absent.
  Hero = f.ref("Hero", false);
  // Guarded by Hero, so the controller belongs to the pupil just found or is cleared. The same
  // holds throughout this method: a field whose object is absent is emptied, even if it was set
  // before.
  HeroAnim = Hero ? f.animator("Hero", false) : AnimatorRef();
  HeroCanvas = f.ref("HeroCanvas", false);
  MainCam = f.ref("MainCam", false);
  SkipHint = f.ref("SkipHint", false);

  Level0BusModel = f.ref("Level0BusModel");
  Level0Kids = f.children("Level0Kids");
  // Not needed, so a scene without the Level19 objects is not reported for it.
  Level19BusModel = f.ref("Level19BusModel", false);
  Level19Kids = f.children("Level19Kids", false);
  Level19Cameras = f.children("Level19Cameras", false);

  const std::pair<ObjectList*, int> cameras[] = {
      {&Level0Cameras, 0},   {&Level1Cameras, 1},   {&Level2Cameras, 2},   {&Level3Cameras, 3},
      {&Level5Cameras, 5},   {&Level7Cameras, 7},   {&Level8Cameras, 8},   {&Level9Cameras, 9},
      {&Level10Cameras, 10}, {&Level11Cameras, 11}, {&Level12Cameras, 12}, {&Level13Cameras, 13},
      {&Level14Cameras, 14}, {&Level15Cameras, 15}, {&Level16Cameras, 16}, {&Level17Cameras, 17},
      {&Level18Cameras, 18}, {&Level20Cameras, 20}, {&Level21Cameras, 21}, {&Level22Cameras, 22},
      {&Level23Cameras, 23},
  };
  // The number builds the name: 5 looks up "Level5Cameras". Levels 4, 6 and 19 are left out of the
  // array because their cameras are optional, and this loop reports what it misses.
  for (auto [list, n] : cameras) *list = f.children("Level" + std::to_string(n) + "Cameras");
  Level4Cameras = f.children("Level4Cameras", false);
  Level6Cameras = f.children("Level6Cameras", false);

  Level5Models1 = f.children("Level5Models1");
  Level5Models2 = f.children("Level5Models2");
  // Must follow the filling of Level5Models1, whose objects it searches; run earlier, it would use
  // the old list. The controllers come in the order of the models.
  Level5Animator = Finder::animatorsUnder(Level5Models1);
  Level22Models1 = f.children("Level22Models1");
  Level22Models2 = f.children("Level22Models2");
  Level22Animator = Finder::animatorsUnder(Level22Models1);

  // The flag says whether a missing object is reported; teacher 4 may be absent without notice.
  const std::pair<int, bool> teachers[] = {{1, true},  {2, true},  {3, true},  {4, false},
                                           {6, true},  {7, true},  {8, true},  {9, true},
                                           {10, true}, {17, true}, {18, true}, {20, true}};
  for (auto [n, needed] : teachers) {
    const std::string base = "TeacherLevel" + std::to_string(n);
    ObjectRef canvas = f.ref(base + "Canvas", needed);
    // Teacher 6 only ever has a bubble hidden; no controller of its own is used.
    AnimatorRef anim = f.animator(base + "Animator", needed && n != 6);
    // Each number in the array needs a case here. One without would still be looked up, and its
    // result dropped by the default.
    switch (n) {
      case 1:
        TeacherLevel1Canvas = canvas;
        TeacherLevel1Animator = anim;
        break;
      case 2:
        TeacherLevel2Canvas = canvas;
        TeacherLevel2Animator = anim;
        break;
      case 3:
        TeacherLevel3Canvas = canvas;
        TeacherLevel3Animator = anim;
        break;
      case 4:
        TeacherLevel4Canvas = canvas;
        TeacherLevel4Animator = anim;
        break;
      case 6:
        TeacherLevel6Canvas = canvas;
        TeacherLevel6Animator = anim;
        break;
      case 7:
        TeacherLevel7Canvas = canvas;
        TeacherLevel7Animator = anim;
        break;
      case 8:
        TeacherLevel8Canvas = canvas;
        TeacherLevel8Animator = anim;
        break;
      case 9:
        TeacherLevel9Canvas = canvas;
        TeacherLevel9Animator = anim;
        break;
      case 10:
        TeacherLevel10Canvas = canvas;
        TeacherLevel10Animator = anim;
        break;
      case 17:
        TeacherLevel17Canvas = canvas;
        TeacherLevel17Animator = anim;
        break;
      case 18:
        TeacherLevel18Canvas = canvas;
        TeacherLevel18Animator = anim;
        break;
      case 20:
        TeacherLevel20Canvas = canvas;
        TeacherLevel20Animator = anim;
        break;
      default: break;
    }
  }

  WhiteBoardPoint = f.ref("WhiteBoardPoint");
  TablePoint = f.ref("TablePoint");
  TablePoint22 = f.ref("TablePoint22");
  Ball = f.ref("Ball");
  PlayerPosition = f.ref("PlayerPosition");
  BiCycle = f.ref("BiCycle");
  BiCycle21 = f.ref("BiCycle21");
  bike21b = f.ref("bike21b", false);

  if (!f.missing.empty()) {
    std::string line = "LevelCutScenes: the scene has no object named";
    // The first name follows a space and later ones a comma: with TablePoint and Ball missing, the
    // line ends in "named TablePoint, Ball".
    for (size_t i = 0; i < f.missing.size(); ++i) line += (i ? ", " : " ") + f.missing[i];
    log().write(line);
  }
  // Empty when every needed object was found; optional ones never appear in it.
  return f.missing;
}

}  // namespace game
