/*
 * Turns place nodes into scene objects and offers the same building steps as methods for code that
 * places things by hand. A named set goes through place, which finds the parent of an entry, then
 * lay, which picks the maker for the node's kind, applies the shared extras, records the name and
 * goes down into the children. Templates take a shorter path through placeInto, which is static
 * and so builds just the kinds that need nothing but a scene.
 */
#include "scenes/level/LevelBuild.h"

#include <functional>

#include "engine/model/ModelInstance.h"
#include "engine/model/ModelMotion.h"
#include "engine/render/BlobShadow.h"

#include "director/AssetsRoot.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/kits/VirtualCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

namespace scenes::level {

namespace {

using Kind = PlaceNode::Kind;

eng::GameObject* makeGroup(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                           eng::Vec3 at) {
  eng::GameObject* obj = scene.create(name, parent);
  obj->transform().setLocalPosition(at);
  return obj;
}

eng::GameObject* makeShape(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                           eng::MeshShape mesh, eng::Color color, eng::Vec3 at, eng::Vec3 size) {
  eng::GameObject* obj = makeGroup(scene, name, parent, at);
  obj->addComponent<eng::MeshRenderer>(mesh, color, size);
  return obj;
}

void addBox(eng::GameObject* obj, eng::Vec3 size) { obj->addComponent<eng::BoxCollider>()->size = size; }

// The node kinds that need nothing but the scene.
eng::GameObject* makePlain(eng::Scene& scene, const PlaceNode& n, eng::GameObject* parent) {
  switch (n.kind) {
    case Kind::Shape: return makeShape(scene, n.name, parent, n.mesh, n.colour, n.at, n.size);
    case Kind::Solid: {
      eng::GameObject* o = makeShape(scene, n.name, parent, n.mesh, n.colour, n.at, n.size);
      addBox(o, n.size);
      return o;
    }
    case Kind::Collider: {
      eng::GameObject* o = makeGroup(scene, n.name, parent, n.at);
      addBox(o, n.size);
      return o;
    }
    case Kind::Trigger: {
      eng::GameObject* o = makeGroup(scene, n.name, parent, n.at);
      auto* box = o->addComponent<eng::BoxCollider>();
      box->size = n.size;
      box->isTrigger = true;
      return o;
    }
    case Kind::Model: return eng::spawnModel(scene, n.model, n.name, parent, n.at);
    // A plain group. The kinds that lay builds itself (figure, teacher, cameras) would come out
    // here as empty objects.
    default: return makeGroup(scene, n.name, parent, n.at);
  }
}

// What every kind of node may carry besides its kind's own parts.
void finish(eng::GameObject* o, const PlaceNode& n) {
  if (n.turned) o->transform().setLocalEulerAngles(n.rotation);
  if (!n.tag.empty()) o->setTag(n.tag);
  // Zero leaves the mesh's own bias; a node without a mesh is passed over.
  if (n.depthBias)
    if (auto* mesh = o->getComponent<eng::MeshRenderer>()) mesh->depthBias = n.depthBias;
  // Has to come after the kind's maker, since figure adds the Animator and declares the flags that
  // may be set here.
  if (!n.bools.empty())
    if (auto* anim = o->getComponent<eng::Animator>())
      for (const std::string& flag : n.bools) anim->setBool(flag, true);
}

}  // namespace

// emplace keeps the entry already there, so of two objects with one name the first laid is found.
void Placed::add(eng::GameObject* o) { byName_.emplace(o->name(), o); }

LevelBuild::LevelBuild(eng::Scene& scene, eng::GameObject& director, game::QuestManager& qm)
    : scene(scene),
      director(director),
      qm(qm),
      places(PlaceData::load(game::AssetsRoot::dataFile(PlaceData::kFileName))) {
  if (!places.ok()) scene.engine().log().write(places.error);
}

Placed LevelBuild::place(const std::string& set) {
  Placed placed;
  for (const PlaceNode& n : places.set(set)) {
    eng::GameObject* parent = nullptr;
    // Objects of this set win over others in the scene. Entries are laid in order, so a parent
    // from the same set has to come before its children; an empty parent name skips both lookups
    // and leaves the entry at the top.
    if (!n.parent.empty() && !(parent = placed[n.parent]) && !(parent = scene.find(n.parent))) {
      scene.engine().log().write(std::string(PlaceData::kFileName) + ": sets." + set + ": '" + n.name +
                                 "': parent '" + n.parent + "' is not in the scene");
      // The entry is dropped with its whole subtree; the ones after it are still laid.
      continue;
    }
    lay(n, parent, &placed);
  }
  return placed;
}

void LevelBuild::placeInto(const std::vector<PlaceNode>& nodes, eng::GameObject& into) {
  for (const PlaceNode& n : nodes) {
    eng::GameObject* o = makePlain(into.scene(), n, &into);
    finish(o, n);
    placeInto(n.children, *o);
    if (!n.active) o->setActive(false);
  }
}

// Children go through lay again, so a figure or teacher may sit below another node, and with
// `placed` given they are recorded too, parents before children.
eng::GameObject* LevelBuild::lay(const PlaceNode& n, eng::GameObject* parent, Placed* placed) {
  eng::GameObject* o = nullptr;
  switch (n.kind) {
    case Kind::Figure: o = figure(n.name, parent, n.at, n.colour, n.model); break;
    case Kind::Teacher: o = teacher(n.number, parent, n.at); break;
    case Kind::Cameras: o = cameras(n.name, parent, n.from, n.lookAt); break;
    default: o = makePlain(scene, n, parent); break;
  }
  finish(o, n);
  if (placed) placed->add(o);
  for (const PlaceNode& c : n.children) lay(c, o, placed);
  // Comes last, so the children are built under an object not yet switched off; their own active
  // flags are kept.
  if (!n.active) o->setActive(false);
  return o;
}

eng::GameObject* LevelBuild::group(const std::string& name, eng::GameObject* parent, eng::Vec3 at) {
  return makeGroup(scene, name, parent, at);
}

eng::GameObject* LevelBuild::shape(const std::string& name, eng::GameObject* parent, eng::MeshShape mesh,
                                   eng::Color color, eng::Vec3 at, eng::Vec3 size) {
  return makeShape(scene, name, parent, mesh, color, at, size);
}

eng::GameObject* LevelBuild::solid(const std::string& name, eng::GameObject* parent, eng::MeshShape mesh,
                                   eng::Color color, eng::Vec3 at, eng::Vec3 size) {
  eng::GameObject* obj = shape(name, parent, mesh, color, at, size);
  addBox(obj, size);
  return obj;
}

eng::GameObject* LevelBuild::collider(const std::string& name, eng::GameObject* parent, eng::Vec3 at,
                                      eng::Vec3 size) {
  eng::GameObject* obj = group(name, parent, at);
  addBox(obj, size);
  return obj;
}

eng::GameObject* LevelBuild::model(const std::string& model, const std::string& name, eng::GameObject* parent,
                                   eng::Vec3 at, float yawDeg) {
  eng::GameObject* obj = eng::spawnModel(scene, model, name, parent, at);
  if (yawDeg != 0) obj->transform().setLocalEulerAngles({0, yawDeg, 0});
  return obj;
}

eng::GameObject* LevelBuild::cameras(const std::string& listName, eng::GameObject* parent,
                                     const std::vector<eng::Vec3>& from, eng::Vec3 lookAt) {
  eng::GameObject* list = group(listName, parent);
  // The index names and orders the cameras: a list "Cut" with two points gives Cut_0 and Cut_1. An
  // empty `from` leaves an empty list.
  for (size_t i = 0; i < from.size(); ++i) {
    eng::GameObject* cam = group(listName + "_" + std::to_string(i), list, from[i]);
    cam->transform().lookAt(lookAt);
    cam->addComponent<eng::VirtualCamera>();
    cam->setActive(false);
  }
  return list;
}

// The hash modulo 4 gives classmate_0 to classmate_3. std::hash is fixed within a run, but another
// standard library may deal the names out differently.
std::string LevelBuild::classmateFor(const std::string& name) {
  return "classmate_" + std::to_string(std::hash<std::string>{}(name) % kClassmates);
}

// Both kinds of body share the Animator, which sits on the returned object and not on the model
// child, so callers find it on the figure itself.
eng::GameObject* LevelBuild::figure(const std::string& name, eng::GameObject* parent, eng::Vec3 at,
                                    eng::Color color, const std::string& model) {
  eng::GameObject* body = nullptr;
  if (model == kCapsule) {
    // A capsule body 1.5 tall (the unit capsule is 2) standing on the point 0.85 below
    // its centre, a head and a nose, so a player sees which way it faces.
    body = shape(name, parent, eng::MeshShape::Capsule, color, at, {0.5f, 0.75f, 0.5f});
    shape("Head", body, eng::MeshShape::Sphere, places.colour("capsuleHead"), {0, 0.95f, 0},
          {0.42f, 0.42f, 0.42f});
    shape("Nose", body, eng::MeshShape::Box, places.colour("capsuleNose"), {0, 0.95f, 0.22f},
          {0.08f, 0.08f, 0.08f});
    // The height is taken from the body's centre: 0.02 - 0.85 = -0.83, a little above the feet.
    body->addComponent<eng::BlobShadow>(0.4f)->height = 0.02f - kBodyCentre;
  } else {
    body = group(name, parent, at);
    // Lowered by 0.85 so the model's feet meet the ground when the body's centre is 0.85 above it.
    eng::spawnCharacter(scene, model.empty() ? classmateFor(name) : model, "Model", body,
                        {0, -kBodyCentre, 0});
  }
  auto* anim = body->addComponent<eng::Animator>();
  for (const char* state : {"Idle", "Talking", "Run", "Sit"}) anim->addState(state);
  for (const char* p : {"run", "Sit", "Appl", "Disa", "Celeb"})
    anim->declareParameter(p, eng::AnimatorParameterType::Bool);
  return body;
}

// For number 3 the body is TeacherLevel3Animator with the model teacher_1, and the bubble is
// TeacherLevel3Canvas; even numbers get the model teacher. The bubble hangs on the body, so it
// moves with the teacher.
eng::GameObject* LevelBuild::teacher(int number, eng::GameObject* parent, eng::Vec3 at) {
  const std::string base = "TeacherLevel" + std::to_string(number);
  eng::GameObject* body = figure(base + "Animator", parent, at, places.colour("teacherCoat"),
                                 number % 2 ? "teacher_1" : "teacher");
  eng::GameObject* bubble = shape(base + "Canvas", body, eng::MeshShape::Plane, eng::Color::white(),
                                  {0, 1.4f, 0}, {0.8f, 0.5f, 0.1f});
  // Only the spot the on-screen speech bubble points at: the bubble itself is 2D.
  if (auto* mesh = bubble->getComponent<eng::MeshRenderer>()) mesh->visible = false;
  // Hidden twice over: showing the bubble later activates the object, while its mesh remains
  // invisible.
  bubble->setActive(false);
  return body;
}

}  // namespace scenes::level
