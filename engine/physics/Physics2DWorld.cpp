/*
 * Forwards calls to the Box2D scene it owns, which is filled from existing objects at
 * construction.
 */
#include "engine/physics/Physics2DWorld.h"

#include "engine/physics/Box2DScene.h"

namespace eng {

Physics2DWorld::Physics2DWorld(Scene& scene) : box2d_(std::make_unique<detail::Box2DScene>(scene)) {
  box2d_->adoptExisting();
}

// Defined here because unique_ptr needs the complete Box2DScene type to delete it, and the header
// only forward-declares it.
Physics2DWorld::~Physics2DWorld() = default;

Vec2 Physics2DWorld::gravity() const { return box2d_->gravity(); }
void Physics2DWorld::setGravity(Vec2 g) { box2d_->setGravity(g); }

Collider2D* Physics2DWorld::overlapPoint(Vec2 point, uint32_t layerMask) {
  return box2d_->overlapPoint(point, layerMask);
}

uint64_t Physics2DWorld::stepCount() const { return box2d_->stepCount(); }

void Physics2DWorld::fixedStep(double dt) { box2d_->step(float(dt)); }
void Physics2DWorld::lateFrame() { box2d_->deliverPending(); }
void Physics2DWorld::objectDestroyed(GameObject&) { box2d_->deliverPending(); }

}  // namespace eng
