#pragma once
// A scene object: name, tag, layer, active flag, transform, parent and children,
// and the components placed on it. Owned by its scene; hold a Ref across frames.
// Objects and their components live in the engine's block pool, their transforms in
// its transform store.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace eng {

class Engine;
class Scene;

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  // `pool` holds the object's components and the rest; `transforms` its transform.
  GameObject(Scene& scene, BlockPool& pool, BlockPool& transforms, std::string name, uint64_t id);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  bool compareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void setLayer(int l) { layer_ = l; }
  uint64_t id() const { return id_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool on);
  bool isDestroyed() const { return destroyed_; }

  // Survives scene loads (a root object; children come along).
  bool survivesLoads() const { return survivesLoads_; }
  void setSurvivesLoads(bool on) { survivesLoads_ = on; }

  Transform& transform() { return *transform_; }
  const Transform& transform() const { return *transform_; }
  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  void setParent(GameObject* parent, bool worldPositionStays = true);
  // Direct child by name, or a path "a/b/c"; inactive children count.
  GameObject* findChild(std::string_view path) const;
  // First descendant with this name, depth first; inactive ones count.
  GameObject* findDescendant(std::string_view name) const;
  bool isDescendantOf(const GameObject* other) const;

  Scene& scene() const { return *scene_; }
  Engine& engine() const;
  Ref<GameObject> ref() { return Ref<GameObject>(shared_from_this()); }

  template <class T, class... Args>
  T* addComponent(Args&&... args);
  template <class T>
  T* getComponent() const;
  template <class T>
  std::vector<T*> getComponents() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent() const;
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  void attach(std::shared_ptr<Component> c, const HookRuns* runs);
  BlockPool& pool() const { return *pool_; }

  Scene* scene_;
  BlockPool* pool_;
  BlockPool* transforms_;
  // The transform's side block, beside the children its changes walk.
  Transform::Side transformSide_;
  Transform* transform_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  uint64_t id_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  bool survivesLoads_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::shared_ptr<Component>> components_;
};

enum class HookKind { Update, FixedUpdate, LateUpdate };

template <class T, HookKind K>
void callHook(T& t) {
  // The object was made as exactly T, so the qualified call is the one a virtual call
  // would reach.
  if constexpr (K == HookKind::Update)
    t.T::update();
  else if constexpr (K == HookKind::FixedUpdate)
    t.T::fixedUpdate();
  else
    t.T::lateUpdate();
}

template <class T, HookKind K>
void runHooks(HookWalk& walk) {
  constexpr HookRun self = &runHooks<T, K>;
  // Every entry with this run function holds a running component of type T.
  const HookEntry* const entries = walk.entries->data();
  const size_t end = walk.end;
  size_t i = walk.i;
  do {
    callHook<T, K>(*static_cast<T*>(entries[i].component));
    if (walk.insertions != 0) [[unlikely]] {
      walk.catchUp(i);
      return;
    }
  } while (++i < end && entries[i].run == self);
  walk.i = i;
}

template <class T, HookKind K>
constexpr HookRun hookRunOf() {
  bool overridden;
  if constexpr (K == HookKind::Update)
    overridden = !std::is_same_v<decltype(&T::update), void (Component::*)()>;
  else if constexpr (K == HookKind::FixedUpdate)
    overridden = !std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>;
  else
    overridden = !std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>;
  return overridden ? &runHooks<T, K> : nullptr;
}

// Checked at compile time: hooks a type does not override are never called.
template <class T>
inline constexpr HookRuns kHookRunsOf{hookRunOf<T, HookKind::Update>(), hookRunOf<T, HookKind::FixedUpdate>(),
                                      hookRunOf<T, HookKind::LateUpdate>()};

template <class T, class... Args>
T* GameObject::addComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto c = std::allocate_shared<T>(PoolAllocator<T>(pool()), std::forward<Args>(args)...);
  T* raw = c.get();
  attach(std::move(c), &kHookRunsOf<T>);
  return raw;
}

template <class T>
T* GameObject::getComponent() const {
  for (const auto& c : components_)
    if (!c->isDestroyed())
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (!c->isDestroyed())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = getComponent<T>()) return t;
  for (GameObject* child : children_)
    if (T* t = child->getComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (T* t : getComponents<T>()) out.push_back(t);
  for (GameObject* child : children_)
    for (T* t : child->getComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::getComponentInParent() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (T* t = o->getComponent<T>()) return t;
  return nullptr;
}

template <class T>
T* Component::getComponent() const {
  return owner_->getComponent<T>();
}

}  // namespace eng
