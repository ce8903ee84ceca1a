#pragma once
// What the level scene's area builders share while they build: the scene, the
// director they wire, and helpers for the primitive objects that are our art.
// Objects are plain shapes with a mesh description (drawn only in the window); the
// touchable and standing-on ones get box colliders.

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshShape.h"
#include "engine/ui/Color.h"
#include "scenes/level/PlaceData.h"

namespace eng {
class Scene;
}

namespace game {
class QuestManager;
}

namespace scenes::level {

// The objects a set of places laid out, by name (the first of each name).
class Placed {
 public:
  eng::GameObject* operator[](const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
  }
  void add(eng::GameObject* o);

 private:
  std::map<std::string, eng::GameObject*> byName_;
};

class LevelBuild {
 public:
  // The places are read from the assets' places.json (a fault is logged and the scene
  // is built without them; the check at start stops the game before that).
  LevelBuild(eng::Scene& scene, eng::GameObject& director, game::QuestManager& qm);

  eng::Scene& scene;
  eng::GameObject& director;
  game::QuestManager& qm;
  const PlaceData places;

  // Lays out the places' set `name`: each entry under the object its "parent" names
  // (found in the scene) or at the top. Returns what it laid, by name.
  Placed place(const std::string& set);
  // Lays out a template's nodes (groups, shapes, solids, colliders, triggers, models) under
  // `into`, an object the scene spawns later (so it needs no LevelBuild).
  static void placeInto(const std::vector<PlaceNode>& nodes, eng::GameObject& into);
  // One node and its children under `parent`.
  eng::GameObject* lay(const PlaceNode& node, eng::GameObject* parent, Placed* placed = nullptr);

  // An empty placement object.
  eng::GameObject* group(const std::string& name, eng::GameObject* parent, eng::Vec3 at = {});
  // A shape of `size` at `at` (local to the parent).
  eng::GameObject* shape(const std::string& name, eng::GameObject* parent, eng::MeshShape mesh,
                         eng::Color color, eng::Vec3 at, eng::Vec3 size);
  // The same with a box collider of the shape's size.
  eng::GameObject* solid(const std::string& name, eng::GameObject* parent, eng::MeshShape mesh,
                         eng::Color color, eng::Vec3 at, eng::Vec3 size);
  // An invisible box collider of `size` centred at `at` (floors, desks and walls the art
  // of an area model shows).
  eng::GameObject* collider(const std::string& name, eng::GameObject* parent, eng::Vec3 at, eng::Vec3 size);
  // An instance of assets/models/<model>.glb as the object `name` at `at`, turned `yawDeg`
  // about the vertical (a missing file shows a striped placeholder there).
  eng::GameObject* model(const std::string& model, const std::string& name, eng::GameObject* parent,
                         eng::Vec3 at = {}, float yawDeg = 0);
  // A list object whose children, in order, are switched-off virtual cameras placed at
  // `from` looking at `lookAt` (the cutscenes switch them on and off by index).
  eng::GameObject* cameras(const std::string& listName, eng::GameObject* parent,
                           const std::vector<eng::Vec3>& from, eng::Vec3 lookAt);
  // A teacher: a body with its controller ("TeacherLevel<n>Animator") and its speech
  // bubble ("TeacherLevel<n>Canvas", hidden).
  eng::GameObject* teacher(int number, eng::GameObject* parent, eng::Vec3 at);
  // A person with an animation controller: the object `name` at `at` (0.85 above the
  // feet, where the capsules of the physics and the cameras expect a body's centre)
  // holding the character model ("Model", feet on the ground) that moves by the
  // controller's state. `model` names the model file; empty picks one of the
  // classmates by the figure's name; kCapsule keeps a plain capsule of `color`
  // (for the few figures no model exists for).
  static constexpr const char* kCapsule = "-";
  static constexpr int kClassmates = 4;
  static constexpr float kBodyCentre = 0.85f;
  eng::GameObject* figure(const std::string& name, eng::GameObject* parent, eng::Vec3 at, eng::Color color,
                          const std::string& model = {});
  // The classmate model a name stands for (the same name always gets the same one).
  static std::string classmateFor(const std::string& name);

  static eng::Ref<eng::GameObject> ref(eng::GameObject* o) { return o ? o->ref() : nullptr; }
};

}  // namespace scenes::level
