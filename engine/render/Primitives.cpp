/*
 * Builds visible objects for a scene out of primitive shapes. addShape is the base: it puts a
 * MeshRenderer on an existing object. makeShape creates and places an object before calling it,
 * and makeFigure stacks three such shapes under a "Model" child. The figure overload that takes a
 * colour wraps it in a FigureLook and passes it on.
 */
#include "engine/render/Primitives.h"

#include "engine/core/Scene.h"
#include "engine/render/FigureMotion.h"
#include "engine/render/MeshRenderer.h"

namespace eng {

MeshRenderer* addShape(GameObject& obj, MeshShape shape, Color color, Vec3 size) {
  return obj.addComponent<MeshRenderer>(shape, color, size);
}

MeshRenderer* addBox(GameObject& obj, Color color, Vec3 size) {
  return addShape(obj, MeshShape::Box, color, size);
}

GameObject* makeShape(Scene& scene, std::string name, MeshShape shape, Color color, Vec3 size, Vec3 position,
                      GameObject* parent) {
  GameObject* obj = scene.create(std::move(name), parent);
  obj->transform().setLocalPosition(position);
  addShape(*obj, shape, color, size);
  return obj;
}

// Only the body colour changes; head colour and height keep the FigureLook defaults.
GameObject* makeFigure(Scene& scene, std::string name, Color body, GameObject* parent) {
  FigureLook look;
  look.body = body;
  return makeFigure(scene, std::move(name), look, parent);
}

GameObject* makeFigure(Scene& scene, std::string name, const FigureLook& look, GameObject* parent) {
  // Proportions of a 1.8 m figure, scaled to the asked height.
  const float k = look.height / 1.8f;
  // Everything up to endBuild belongs to one build, so an early return added in between would
  // leave it open.
  scene.beginBuild();
  GameObject* root = scene.create(std::move(name), parent);
  GameObject* model = scene.create("Model", root);
  makeShape(scene, "Body", MeshShape::Capsule, look.body, Vec3{0.55f, 0.62f, 0.45f} * k,
            Vec3{0, 0.62f, 0} * k, model);
  makeShape(scene, "Head", MeshShape::Sphere, look.head, Vec3::one() * 0.5f * k, Vec3{0, 1.55f, 0} * k,
            model);
  // The head is a ball 0.5 across centred at 1.55, so its top is at 1.8. Its radius of 0.25 puts
  // the nose's centre right on the surface at +Z.
  makeShape(scene, "Nose", MeshShape::Box, Color{0.15f, 0.12f, 0.1f, 1}, Vec3{0.08f, 0.08f, 0.1f} * k,
            Vec3{0, 1.55f, 0.25f} * k, model);
  root->addComponent<FigureMotion>();
  scene.endBuild();
  return root;
}

}  // namespace eng
