/*
 * Converts between local and world placement and caches the world values of children. Setters
 * store local values and mark the subtree stale without computing anything. The next world read of
 * a stale child refreshes it from its parent, which refreshes itself first if needed, and so on up
 * to the root.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace eng {

static_assert(sizeof(Transform) == 64, "a transform is one cache line");

void Transform::setLocalRotation(Quat q) {
  localRotation_ = q.normalized();
  changed();
}

void Transform::setLocalScale(Vec3 s) {
  localScale_ = s;
  changed();
}

void Transform::setLocalPose(Vec3 p, Quat q, Vec3 s) {
  localPosition_ = p;
  localRotation_ = q.normalized();
  localScale_ = s;
  changed();
}

void Transform::staleChildren() {
  for (GameObject* child : side_->owner->children()) {
    Transform& t = child->transform();
    // A stale transform's subtree is stale already: a child is only refreshed after
    // its parent.
    if (t.side_->stale) continue;
    t.side_->stale = true;
    if (t.childCount_ > 0) t.staleChildren();
  }
}

// The local values stay as they are, so the world pose changes with the new parent. The cached
// world values of the whole subtree become stale.
void Transform::setParentTransform(Transform* parent) {
  if (parent_) --parent_->childCount_;
  parent_ = parent;
  if (parent_) ++parent_->childCount_;
  side_->stale = true;
  if (childCount_ > 0) staleChildren();
}

// Needs a parent: world reads of a root return its local values and do not come here.
void Transform::refresh() const {
  const Transform& p = *parent_;
  Vec3 parentScale = p.lossyScale();
  World& w = side_->world;
  w.position = p.position() + p.rotation() * scale(parentScale, localPosition_);
  w.rotation = (p.rotation() * localRotation_).normalized();
  w.scale = scale(parentScale, localScale_);
  side_->stale = false;
}

void Transform::setRotation(Quat world) {
  const Transform* p = parent();
  setLocalRotation(p ? p->rotation().inverse() * world : world);
}

Vec3 Transform::transformPoint(Vec3 local) const {
  return position() + rotation() * scale(lossyScale(), local);
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  Vec3 s = lossyScale();
  Vec3 v = rotation().inverse() * (world - position());
  // A scale near zero cannot be undone, so that local coordinate becomes 0 instead of a huge or
  // infinite number.
  auto safeDiv = [](float a, float b) { return std::fabs(b) < 1e-9f ? 0.0f : a / b; };
  return {safeDiv(v.x, s.x), safeDiv(v.y, s.y), safeDiv(v.z, s.z)};
}

void Transform::translate(Vec3 delta, Space space) {
  Vec3 worldDelta = space == Space::Self ? rotation() * delta : delta;
  setPosition(position() + worldDelta);
}

void Transform::rotate(Vec3 axis, float degrees, Space space) {
  Quat r = Quat::angleAxis(degrees, axis);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self) {
    setLocalRotation(localRotation_ * r);
  } else {
    setRotation(r * rotation());
  }
}

void Transform::rotate(Vec3 eulerDegrees, Space space) {
  Quat r = Quat::euler(eulerDegrees);
  if (space == Space::Self) {
    setLocalRotation(localRotation_ * r);
  } else {
    setRotation(r * rotation());
  }
}

void Transform::rotateAround(Vec3 point, Vec3 axis, float degrees) {
  Quat r = Quat::angleAxis(degrees, axis);
  setPosition(point + r * (position() - point));
  setRotation(r * rotation());
}

void Transform::lookAt(Vec3 target, Vec3 worldUp) {
  Vec3 dir = target - position();
  // Closer than a millionth of a unit there is no usable direction, so the rotation stays.
  if (dir.sqrLength() < 1e-12f) return;
  setRotation(Quat::lookRotation(dir, worldUp));
}

}  // namespace eng
