/*
 * Links a scene object to its transform, parent, children and components, and reports changes of
 * active flag, parent and components to its scene. Parent and child pointers are kept in step on
 * both sides, and the transform's parent follows them. The name lookups walk those child links and
 * pass over destroyed objects.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace eng {

// The side block is declared before the transform pointer, so it is already built when the
// Transform takes it.
GameObject::GameObject(Scene& scene, BlockPool& pool, BlockPool& transforms, std::string name, uint64_t id)
    : scene_(&scene),
      pool_(&pool),
      transforms_(&transforms),
      transformSide_{this, {}},
      transform_(new (transforms.allocate(sizeof(Transform), alignof(Transform))) Transform(transformSide_)),
      name_(std::move(name)),
      id_(id) {}

GameObject::~GameObject() {
  // Built by placement new, so it is destroyed by hand; size and alignment must match the
  // allocation.
  transform_->~Transform();
  transforms_->deallocate(transform_, sizeof(Transform), alignof(Transform));
}

Engine& GameObject::engine() const { return scene_->engine(); }

void GameObject::setActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  scene_->refreshSubtree(*this);
}

void GameObject::setParent(GameObject* parent, bool worldPositionStays) {
  // Refusing itself and its own descendants keeps the tree free of cycles, which would make the
  // upward walks endless.
  if (parent == parent_ || parent == this || (parent && parent->isDescendantOf(this))) return;
  // Read before relinking, while the old parent still determines the world pose.
  Vec3 pos = transform_->position();
  Quat rot = transform_->rotation();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  transform_->setParentTransform(parent ? parent->transform_ : nullptr);
  if (parent_) parent_->children_.push_back(this);
  // Only position and rotation are put back, not scale.
  if (worldPositionStays) {
    transform_->setPosition(pos);
    transform_->setRotation(rot);
  }
  scene_->hierarchyChanged(*this);
}

bool GameObject::isDescendantOf(const GameObject* other) const {
  for (const GameObject* p = parent_; p; p = p->parent_)
    if (p == other) return true;
  return false;
}

GameObject* GameObject::findChild(std::string_view path) const {
  const GameObject* node = this;
  while (!path.empty() && node) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (GameObject* c : node->children_) {
      if (!c->destroyed_ && c->name_ == part) {
        next = c;
        break;
      }
    }
    node = next;
    // "a/b" leaves "b" for the next round; "a/" leaves nothing, so it finds a.
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // An empty path never moves off this object and gives null.
  return node == this ? nullptr : const_cast<GameObject*>(node);
}

GameObject* GameObject::findDescendant(std::string_view name) const {
  for (GameObject* c : children_) {
    // Skips everything below the destroyed child too.
    if (c->destroyed_) continue;
    if (c->name_ == name) return c;
    if (GameObject* d = c->findDescendant(name)) return d;
  }
  return nullptr;
}

void GameObject::attach(std::shared_ptr<Component> c, const HookRuns* runs) {
  c->owner_ = this;
  c->transform_ = transform_;
  c->time_ = &scene_->engine().time();
  c->runs_ = runs;
  // The move empties c, so the reference is taken first; the scene hears of the component only
  // once its fields are set.
  Component& ref = *c;
  components_.push_back(std::move(c));
  scene_->componentAdded(ref);
}

}  // namespace eng
