/*
 * Assembles a car as one physics body carrying a box collider and four wheel nodes, with the
 * visible shapes hung beneath as plain renderers. build() places the body first, then the shapes,
 * then the wheels, whose colliders it hands to the CarDriver in front and rear lists, and last the
 * control components and the marker. marker() also works on its own for other owners, such as
 * parking bays.
 */
#include "scenes/level/vehicles/CarRig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "vehicles/CarControl.h"
#include "vehicles/CarDriver.h"
#include "vehicles/Manager.h"

namespace scenes::level {

namespace {

using eng::MeshShape;
using eng::Vec3;

// The size goes to the renderer and is not set on the transform, so offsets of children, such as
// the marker's ring, are given in plain units.
eng::GameObject* part(eng::Scene& s, eng::GameObject* parent, const std::string& name, MeshShape mesh,
                      eng::Color c, Vec3 at, Vec3 size, Vec3 euler = {}) {
  eng::GameObject* o = s.create(name, parent);
  o->transform().setLocalPosition(at);
  o->transform().setLocalEulerAngles(euler);
  o->addComponent<eng::MeshRenderer>(mesh, c, size);
  return o;
}

}  // namespace

// The cone is turned 180 degrees about X so that it points down at its owner. Activity is set on
// the cone, and the ring is its child, so both show or hide together.
eng::GameObject* CarRig::marker(eng::Scene& s, eng::GameObject* owner, eng::Color colour, float height,
                                bool shown) {
  eng::GameObject* m =
      part(s, owner, "MapMarker", MeshShape::Cone, colour, {0, height, 0}, {0.8f, 0.9f, 0.8f}, {180, 0, 0});
  // Inside the flipped cone, local -0.2 is upwards: on the car, with height 2.6, the ring sits at
  // 2.8.
  part(s, m, "Ring", MeshShape::Cylinder, colour, {0, -0.2f, 0}, {1.3f, 0.04f, 1.3f});
  m->setActive(shown);
  return m;
}

eng::GameObject* CarRig::build(eng::Scene& s, eng::GameObject* parent, const std::string& name, Vec3 at,
                               float yaw, eng::Color paint, eng::GameObject* director) {
  eng::GameObject* car = s.create(name, parent);
  car->transform().setLocalPosition(at + Vec3{0, 0.75f, 0});
  car->transform().setLocalEulerAngles({0, yaw, 0});
  car->setTag("Vehicle");
  auto* rb = car->addComponent<eng::Rigidbody>();
  rb->mass = 900;
  rb->angularDrag = 1;
  auto* box = car->addComponent<eng::BoxCollider>();
  // The box spans y -0.2 to 0.5 around the body's origin. The cabin, which reaches 0.9, is only
  // drawn and has no collider.
  box->size = {1.7f, 0.7f, 3.8f};
  box->center = {0, 0.15f, 0};

  eng::GameObject* body = s.create("CarBody", car);
  const eng::Color glass{0.55f, 0.75f, 0.9f, 1}, dark{0.15f, 0.15f, 0.17f, 1};
  part(s, body, "Chassis", MeshShape::Box, paint, {0, 0.15f, 0}, {1.7f, 0.55f, 3.8f});
  part(s, body, "Cabin", MeshShape::Box, paint, {0, 0.65f, -0.25f}, {1.5f, 0.5f, 2.0f});
  // The cabin ends at z 0.75 and -1.25, so each pane's centre lies 0.01 outside it. The opposite
  // tilts make the two panes lean towards each other.
  part(s, body, "Windscreen", MeshShape::Box, glass, {0, 0.66f, 0.76f}, {1.35f, 0.4f, 0.04f}, {-20, 0, 0});
  part(s, body, "RearWindow", MeshShape::Box, glass, {0, 0.66f, -1.26f}, {1.35f, 0.4f, 0.04f}, {20, 0, 0});
  for (float side : {-0.76f, 0.76f})
    part(s, body, side < 0 ? "WindowL" : "WindowR", MeshShape::Box, glass, {side, 0.67f, -0.25f},
         {0.02f, 0.36f, 1.7f});
  for (float side : {-0.6f, 0.6f}) {
    part(s, body, side < 0 ? "HeadlightL" : "HeadlightR", MeshShape::Sphere, {1, 1, 0.8f, 1},
         {side, 0.2f, 1.9f}, {0.3f, 0.2f, 0.08f});
    part(s, body, side < 0 ? "TaillightL" : "TaillightR", MeshShape::Box, {0.9f, 0.1f, 0.1f, 1},
         {side, 0.25f, -1.91f}, {0.3f, 0.14f, 0.04f});
  }
  part(s, body, "BumperFront", MeshShape::Box, dark, {0, -0.08f, 1.92f}, {1.75f, 0.16f, 0.12f});
  part(s, body, "BumperRear", MeshShape::Box, dark, {0, -0.08f, -1.92f}, {1.75f, 0.16f, 0.12f});

  auto* driver = car->addComponent<game::CarDriver>();
  for (int i = 0; i < 4; ++i) {
    const bool front = i < 2;
    // Even indices are left and the first two are front, giving the order front left, front right,
    // rear left, rear right.
    const float x = i % 2 == 0 ? -0.8f : 0.8f;
    eng::GameObject* w = s.create(std::string(front ? "WheelFront" : "WheelRear") + (x < 0 ? "L" : "R"), car);
    w->transform().setLocalPosition({x, -0.1f, front ? 1.25f : -1.25f});
    auto* wc = w->addComponent<eng::WheelCollider>();
    wc->radius = 0.36f;
    wc->suspensionDistance = 0.2f;
    wc->mass = 15;
    part(s, w, "Tyre", MeshShape::Cylinder, dark, {0, -0.1f, 0}, {0.72f, 0.12f, 0.72f}, {0, 0, 90});
    // The hubcap is slightly thicker than the tyre and shifted outwards by side, so its outer face
    // stands clear of the tyre's.
    part(s, w, "Hubcap", MeshShape::Cylinder, {0.8f, 0.8f, 0.82f, 1}, {x < 0 ? -0.01f : 0.01f, -0.1f, 0},
         {0.4f, 0.13f, 0.4f}, {0, 0, 90});
    (front ? driver->frontWheels : driver->rearWheels).push_back(wc->ref<eng::WheelCollider>());
  }
  auto* manager = car->addComponent<game::Manager>();
  // The director is optional; with null, gameManager keeps its default.
  if (director) manager->gameManager = director->ref();
  car->addComponent<game::CarControl>();
  marker(s, car, {1, 0.85f, 0.1f, 1}, 2.6f, true);
  return car;
}

}  // namespace scenes::level
