#pragma once
// Placement of a scene object: local position, rotation and scale relative to its
// parent. The world values of an object with a parent are cached and worked out again
// only after something up its chain changed (a change marks the whole subtree stale).
//
// A transform is one cache line holding all a frame's code reads and writes on a root
// object; transforms sit in the engine's transform store, one after another in
// creation order. What only a child or an outside caller needs (the owner, the cached
// world values) lives in a side block inside the owner.

#include <cstdint>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

enum class Space { Self, World };

class alignas(64) Transform {
 public:
  struct World {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1, 1, 1};
  };
  // The side block: the owner, and the world values of an object with a parent
  // (valid while not stale).
  struct Side {
    GameObject* owner;
    World world;
    bool stale = true;
  };

  explicit Transform(Side& side) : side_(&side) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *side_->owner; }
  Transform* parent() const { return parent_; }

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) {
    localPosition_ = p;
    changed();
  }
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(Quat q);
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s);
  // All three local values at once, as the three setters in turn would leave them,
  // with one change and one walk of the subtree instead of three.
  void setLocalPose(Vec3 p, Quat q, Vec3 s);
  Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalEulerAngles(Vec3 deg) { setLocalRotation(Quat::euler(deg)); }

  Vec3 position() const { return parent_ ? world().position : localPosition_; }
  void setPosition(Vec3 world) { setLocalPosition(parent_ ? parent_->inverseTransformPoint(world) : world); }
  Quat rotation() const { return parent_ ? world().rotation : localRotation_; }
  void setRotation(Quat world);
  Vec3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(Vec3 deg) { setRotation(Quat::euler(deg)); }
  // Product of the scales down the parent chain (exact for unrotated chains).
  Vec3 lossyScale() const { return parent_ ? world().scale : localScale_; }

  Vec3 forward() const { return rotation() * Vec3::forward(); }
  Vec3 right() const { return rotation() * Vec3::right(); }
  Vec3 up() const { return rotation() * Vec3::up(); }

  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;
  Vec3 transformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 inverseTransformDirection(Vec3 world) const { return rotation().inverse() * world; }

  void translate(Vec3 delta, Space space = Space::Self);
  void rotate(Vec3 axis, float degrees, Space space = Space::Self);
  void rotate(Vec3 eulerDegrees, Space space = Space::Self);
  void rotateAround(Vec3 point, Vec3 axis, float degrees);
  void lookAt(Vec3 target, Vec3 worldUp = Vec3::up());
  // Moves the world position toward target by at most maxDelta, never past it.
  void moveTowards(Vec3 target, float maxDelta) {
    if (parent_) return setPosition(eng::moveTowards(position(), target, maxDelta));
    localPosition_ = eng::moveTowards(localPosition_, target, maxDelta);
    changed();
  }

  // Bumped on every change made through this transform; lets physics notice code moves.
  uint64_t changeCount() const { return changeCount_; }

 private:
  friend class GameObject;
  friend class Scene;

  void changed() {
    ++changeCount_;
    // A root's world values are its local ones: only a child's cache goes stale.
    if (parent_) side_->stale = true;
    if (childCount_ > 0) staleChildren();
  }
  // Marks every descendant's cached world values stale.
  void staleChildren();
  void setParentTransform(Transform* parent);
  const World& world() const {
    if (side_->stale) refresh();
    return side_->world;
  }
  void refresh() const;

  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
  // Wraps after 2^32 changes; readers only compare it with what they saw before.
  uint32_t changeCount_ = 0;
  uint32_t childCount_ = 0;      // mirrors the owner's children
  Transform* parent_ = nullptr;  // mirrors the owner's parent object
  Side* side_;
};

}  // namespace eng
