#pragma once
// A scene owns its objects and runs their components' hooks in creation order
// (children after parents). Finds see active, not destroyed objects only.
// Destruction is deferred to the end of the frame; destroyed objects vanish from
// finds at once.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace eng {

class Engine;
class Scene;

// Per-scene engine machinery (physics world and the like), stepped by the scene.
class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  // One fixed step of `dt` seconds, after every component's fixedUpdate.
  virtual void fixedStep(double /*dt*/) {}
  // Once per frame, after the late updates.
  virtual void lateFrame() {}
  // An object is about to be freed (end of frame).
  virtual void objectDestroyed(GameObject& /*obj*/) {}
};

class Scene {
 public:
  using TemplateFn = std::function<void(GameObject&)>;

  Scene(Engine& engine, std::string name);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  Engine& engine() const { return *engine_; }

  // A new object, switched on, at the parent's origin (or the world origin).
  GameObject* create(std::string name, GameObject* parent = nullptr);
  // Marks the object and its children for destruction at the end of this frame.
  void destroy(GameObject* obj);
  // Destroys after `delay` seconds of scaled game time.
  void destroy(GameObject* obj, double delay);
  void destroyComponent(Component* c);

  // Finds (active objects only). A name with '/' is a path from a root object.
  GameObject* find(std::string_view nameOrPath) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  template <class T>
  T* findObjectOfType() const;
  template <class T>
  std::vector<T*> findObjectsOfType() const;
  // Every object, including switched-off ones (not destroyed ones).
  std::vector<GameObject*> allObjects() const;
  std::vector<GameObject*> roots() const;
  size_t objectCount() const { return objects_.size(); }

  // Templates: named factories; spawning names the object "<template>(Clone)".
  void registerTemplate(const std::string& name, TemplateFn fn);
  bool hasTemplate(const std::string& name) const { return templates_.count(name) > 0; }
  GameObject* spawn(const std::string& templateName, Vec3 position = {}, Quat rotation = {},
                    GameObject* parent = nullptr);

  // While building, awake/onEnable hooks wait until the outermost endBuild, so
  // builders can wire references before components wake. Nests.
  void beginBuild() { ++building_; }
  void endBuild();

  template <class T>
  T& system();
  template <class T>
  T* findSystem() const;

  // Frame phases, driven by the engine.
  void runFixedUpdate();
  void runSystemsFixedStep(double dt);
  void runStartsAndUpdates();
  void runLateUpdate();
  void endOfFrame();

  // Engine side: move surviving objects (released by the old scene) into this scene.
  void adopt(std::vector<std::shared_ptr<GameObject>> survivors);
  // Engine side: takes the survivors out of this scene, in creation order.
  std::vector<std::shared_ptr<GameObject>> releaseSurvivors();
  // Engine side: destroys everything now (hooks run), as a scene unload does.
  void unloadAll();

  // Component bookkeeping called by GameObject.
  void componentAdded(Component& c);
  void refreshComponent(Component& c);
  void refreshSubtree(GameObject& obj);
  void hierarchyChanged(GameObject& obj);

 private:
  void markDestroyed(GameObject& obj);
  void freeDestroyed();
  void compactLists();
  // The component starts or stops running its frame hooks.
  void setRunning(Component& c, bool on);
  bool matchesPath(const GameObject& obj, std::string_view path) const;

  Engine* engine_;
  std::string name_;
  uint64_t nextId_ = 1;
  int building_ = 0;
  std::vector<std::shared_ptr<GameObject>> objects_;  // creation order
  uint32_t nextRank_ = 0;
  HookList updates_{&HookRuns::update};
  HookList fixedUpdates_{&HookRuns::fixedUpdate};
  HookList lateUpdates_{&HookRuns::lateUpdate};
  std::vector<Component*> pendingStart_;
  std::vector<Ref<Component>> pendingRefresh_;
  bool listsDirty_ = false;
  bool anyDestroyed_ = false;
  struct TimedDestroy {
    Ref<GameObject> obj;
    double at;
  };
  std::vector<TimedDestroy> timedDestroys_;
  std::map<std::string, TemplateFn> templates_;
  std::unordered_map<std::type_index, std::unique_ptr<SceneSystem>> systems_;
  std::vector<SceneSystem*> systemOrder_;
};

template <class T>
T* Scene::findObjectOfType() const {
  for (const auto& o : objects_)
    if (o->activeInHierarchy() && !o->isDestroyed())
      if (T* t = o->getComponent<T>()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Scene::findObjectsOfType() const {
  std::vector<T*> out;
  for (const auto& o : objects_)
    if (o->activeInHierarchy() && !o->isDestroyed())
      for (T* t : o->getComponents<T>()) out.push_back(t);
  return out;
}

template <class T>
T& Scene::system() {
  auto key = std::type_index(typeid(T));
  auto it = systems_.find(key);
  if (it != systems_.end()) return static_cast<T&>(*it->second);
  auto sys = std::make_unique<T>(*this);
  T& ref = *sys;
  systemOrder_.push_back(sys.get());
  systems_.emplace(key, std::move(sys));
  return ref;
}

template <class T>
T* Scene::findSystem() const {
  auto it = systems_.find(std::type_index(typeid(T)));
  return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
}

}  // namespace eng
