#pragma once
// The 2D physics of one scene, backed by Box2D, in the X/Y plane of the objects'
// transforms (rotation about Z). Created on first use with
// `scene.system<Physics2DWorld>()`; Rigidbody2D and 2D colliders register with it
// by themselves when switched on.
//
// Each fixed step it writes code moves to Box2D (static colliders and kinematic or
// static bodies follow their transforms; a dynamic body whose transform was set by
// code is teleported), advances Box2D by one step, writes body positions back (Z and
// any tilt out of the plane are kept), then delivers contact events through the same
// hooks as 3D: onTriggerEnter/Exit when either collider is a trigger, otherwise
// onCollisionEnter/Exit, to every component of both objects (and of the rigidbody's
// object when a collider sits on a child of it).

#include <cstdint>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng {

class Collider2D;

namespace detail {
class Box2DScene;
}

class Physics2DWorld : public SceneSystem {
 public:
  explicit Physics2DWorld(Scene& scene);
  Physics2DWorld(const Physics2DWorld&) = delete;
  Physics2DWorld& operator=(const Physics2DWorld&) = delete;
  ~Physics2DWorld() override;

  Vec2 gravity() const;
  void setGravity(Vec2 g);

  // The collider (triggers included) containing the point, among those whose layer is
  // in layerMask; the earliest registered when several do.
  Collider2D* overlapPoint(Vec2 point, uint32_t layerMask = kAllLayers);
  uint64_t stepCount() const;

  void fixedStep(double dt) override;
  void lateFrame() override;
  void objectDestroyed(GameObject& obj) override;

  // Engine side: the Box2D scene behind this world.
  detail::Box2DScene& box2d() { return *box2d_; }

 private:
  std::unique_ptr<detail::Box2DScene> box2d_;
};

}  // namespace eng
