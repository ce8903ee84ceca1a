#pragma once
// Helpers for scene builders: primitive shapes with colours, and the capsule-and-
// sphere figures that stand in for pupils, teachers and kids.
//
// A figure is a root object (its feet at the root's origin, facing +Z) holding a
// "Model" child with the visible parts "Body" (capsule), "Head" (sphere) and "Nose"
// (a small box on the face, so the facing reads from afar), plus a FigureMotion on
// the root that makes the model bob and jump from the figure's Animator parameters
// (see FigureMotion.h). Colliders, animators and game components go on the root.

#include <string>

#include "engine/core/Math.h"
#include "engine/render/MeshShape.h"
#include "engine/ui/Color.h"

namespace eng {

class GameObject;
class MeshRenderer;
class Scene;

struct FigureLook {
  Color body{0.2f, 0.4f, 0.85f, 1};
  Color head{0.96f, 0.8f, 0.66f, 1};
  float height = 1.8f;  // feet to the top of the head
};

// Adds a MeshRenderer of the shape scaled to `size` (MeshShape.h gives unit sizes).
MeshRenderer* addShape(GameObject& obj, MeshShape shape, Color color, Vec3 size = Vec3::one());
// A box of `size` (width, height, depth) centred on the object.
MeshRenderer* addBox(GameObject& obj, Color color, Vec3 size = Vec3::one());
// A new object carrying one shape, at `position` under `parent` (local position).
GameObject* makeShape(Scene& scene, std::string name, MeshShape shape, Color color, Vec3 size = Vec3::one(),
                      Vec3 position = {}, GameObject* parent = nullptr);
// A figure whose body has the given colour.
GameObject* makeFigure(Scene& scene, std::string name, Color body, GameObject* parent = nullptr);
GameObject* makeFigure(Scene& scene, std::string name, const FigureLook& look, GameObject* parent = nullptr);

}  // namespace eng
