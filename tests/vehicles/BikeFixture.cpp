/*
 * Builds the stage in two stages: construction makes the physics world, road and input hub, while
 * the bike waits for buildBike(). Until a test calls that, bike, physics, rider and crank stay
 * null.
 */
#include "BikeFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace vehicles_test {

BikeFixture::BikeFixture() {
  scene.system<eng::PhysicsWorld>();
  eng::GameObject* ground = scene.create("Road");
  // Half the slab's 0.1 thickness below zero, which puts the road's surface at y = 0.
  ground->transform().setLocalPosition({0, -0.05f, 0});
  ground->addComponent<eng::BoxCollider>()->size = {400, 0.1f, 400};
  hub = scene.create(game::controlHub::kObjectName)->addComponent<game::controlHub>();
}

void BikeFixture::buildBike() {
  scene.beginBuild();
  auto parts = scenes::level::BikeRig::build(scene, nullptr, {}, 0, {});
  scene.endBuild();
  bike = parts.bike;
  physics = parts.physics;
  rider = parts.rider->getComponent<game::bike_logic>();
  crank = parts.crank->getComponent<game::padel>();
}

}  // namespace vehicles_test
