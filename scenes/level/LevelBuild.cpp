#include "scenes/level/LevelBuild.h"

#include <functional>

#include "engine/model/ModelInstance.h"
#include "engine/model/ModelMotion.h"
#include "engine/render/BlobShadow.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/kits/VirtualCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

namespace scenes::level {

eng::GameObject* LevelBuild::group(const std::string& name, eng::GameObject* parent, eng::Vec3 at) {
  eng::GameObject* obj = scene.create(name, parent);
  obj->transform().setLocalPosition(at);
  return obj;
}

eng::GameObject* LevelBuild::shape(const std::string& name, eng::GameObject* parent,
                                   eng::MeshShape mesh, eng::Color color, eng::Vec3 at,
                                   eng::Vec3 size) {
  eng::GameObject* obj = group(name, parent, at);
  obj->addComponent<eng::MeshRenderer>(mesh, color, size);
  return obj;
}

eng::GameObject* LevelBuild::solid(const std::string& name, eng::GameObject* parent,
                                   eng::MeshShape mesh, eng::Color color, eng::Vec3 at,
                                   eng::Vec3 size) {
  eng::GameObject* obj = shape(name, parent, mesh, color, at, size);
  obj->addComponent<eng::BoxCollider>()->size = size;
  return obj;
}

eng::GameObject* LevelBuild::collider(const std::string& name, eng::GameObject* parent, eng::Vec3 at,
                                      eng::Vec3 size) {
  eng::GameObject* obj = group(name, parent, at);
  obj->addComponent<eng::BoxCollider>()->size = size;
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
  for (size_t i = 0; i < from.size(); ++i) {
    eng::GameObject* cam = group(listName + "_" + std::to_string(i), list, from[i]);
    cam->transform().lookAt(lookAt);
    cam->addComponent<eng::VirtualCamera>();
    cam->setActive(false);
  }
  return list;
}

std::string LevelBuild::classmateFor(const std::string& name) {
  return "classmate_" + std::to_string(std::hash<std::string>{}(name) % kClassmates);
}

eng::GameObject* LevelBuild::figure(const std::string& name, eng::GameObject* parent, eng::Vec3 at,
                                    eng::Color color, const std::string& model) {
  eng::GameObject* body = nullptr;
  if (model == kCapsule) {
    // A capsule body 1.5 tall (the unit capsule is 2) standing on the point 0.85 below
    // its centre, a head and a nose, so a player sees which way it faces.
    body = shape(name, parent, eng::MeshShape::Capsule, color, at, {0.5f, 0.75f, 0.5f});
    shape("Head", body, eng::MeshShape::Sphere, {0.96f, 0.8f, 0.66f, 1}, {0, 0.95f, 0}, {0.42f, 0.42f, 0.42f});
    shape("Nose", body, eng::MeshShape::Box, {0.9f, 0.62f, 0.5f, 1}, {0, 0.95f, 0.22f}, {0.08f, 0.08f, 0.08f});
    body->addComponent<eng::BlobShadow>(0.4f)->height = 0.02f - kBodyCentre;
  } else {
    body = group(name, parent, at);
    eng::spawnCharacter(scene, model.empty() ? classmateFor(name) : model, "Model", body, {0, -kBodyCentre, 0});
  }
  auto* anim = body->addComponent<eng::Animator>();
  for (const char* state : {"Idle", "Talking", "Run", "Sit"}) anim->addState(state);
  for (const char* p : {"run", "Sit", "Appl", "Disa", "Celeb"})
    anim->declareParameter(p, eng::AnimatorParameterType::Bool);
  return body;
}

eng::GameObject* LevelBuild::teacher(int number, eng::GameObject* parent, eng::Vec3 at) {
  const std::string base = "TeacherLevel" + std::to_string(number);
  eng::GameObject* body = figure(base + "Animator", parent, at, {0.3f, 0.2f, 0.5f, 1}, number % 2 ? "teacher_1" : "teacher");
  eng::GameObject* bubble = shape(base + "Canvas", body, eng::MeshShape::Plane,
                                  eng::Color::white(), {0, 1.4f, 0}, {0.8f, 0.5f, 0.1f});
  // Only the spot the on-screen speech bubble points at: the bubble itself is 2D.
  if (auto* mesh = bubble->getComponent<eng::MeshRenderer>()) mesh->visible = false;
  bubble->setActive(false);
  return body;
}

}  // namespace scenes::level
