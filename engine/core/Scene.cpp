/*
 * Carries objects and their components through waking, starting, frame hooks, destruction and the
 * move to another scene. refreshComponent is the centre: it compares the state a component should
 * have with live_ and fires the hooks that close the gap. A component enters the frame hook lists
 * only once started_ is set, just before its start() runs. Destroying first marks and disables;
 * endOfFrame later calls onDestroy and frees. pendingStart_ holds raw pointers, so it and the hook
 * lists are purged before components are freed.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace eng {

Scene::Scene(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

Scene::~Scene() { unloadAll(); }

GameObject* Scene::create(std::string name, GameObject* parent) {
  BlockPool& pool = engine_->pool();
  // The object is allocated from the engine's pool and owned through objects_; the raw pointer
  // stays usable after the shared pointer is moved there.
  auto obj = std::allocate_shared<GameObject>(PoolAllocator<GameObject>(pool), *this, pool,
                                              engine_->transformStore(), std::move(name), nextId_++);
  GameObject* raw = obj.get();
  objects_.push_back(std::move(obj));
  if (parent) {
    raw->parent_ = parent;
    raw->transform_->setParentTransform(parent->transform_);
    parent->children_.push_back(raw);
    // The child takes over its parent's state here, so a child created under a switched-off parent
    // starts off without a subtree refresh.
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
  }
  return raw;
}

void Scene::componentAdded(Component& c) {
  // The rank must be set before the refresh, which may hand it to the hook lists through
  // setRunning. Ranks grow by one per component added.
  c.rank_ = nextRank_++;
  refreshComponent(c);
}

void Scene::setRunning(Component& c, bool on) {
  for (HookList* list : {&fixedUpdates_, &updates_, &lateUpdates_}) {
    if (!list->wants(*c.runs_)) continue;
    if (on)
      list->started(c, c.rank_);
    else
      list->stopped(c, c.rank_);
  }
}

// Safe to call repeatedly: awoken_, live_ and queuedForStart_ record what has already happened, so
// a second call with nothing changed fires neither awake nor onEnable nor onDisable. During a
// build it only queues the component for endBuild.
void Scene::refreshComponent(Component& c) {
  if (building_ > 0) {
    pendingRefresh_.push_back(c.ref());
    return;
  }
  GameObject& o = *c.owner_;
  bool objectOn = o.activeInHierarchy_ && !o.destroyed_ && !c.destroyed_;
  if (objectOn && !c.awoken_) {
    // The flag is set before the hook, so a refresh triggered from inside awake() doesn't wake the
    // component twice.
    c.awoken_ = true;
    c.awake();
  }
  // Worked out again because awake() may have switched off or destroyed the object or this
  // component; without this, onEnable would run on something already off.
  objectOn = o.activeInHierarchy_ && !o.destroyed_ && !c.destroyed_;
  bool want = objectOn && c.enabled_;
  if (want && !c.live_) {
    c.live_ = true;
    // A component that started earlier rejoins its hook lists at once; a new one waits for
    // runStartsAndUpdates, so its first update can't come before its start().
    if (c.started_) setRunning(c, true);
    if (!c.started_ && !c.queuedForStart_) {
      c.queuedForStart_ = true;
      pendingStart_.push_back(&c);
    }
    c.onEnable();
  } else if (!want && c.live_) {
    c.live_ = false;
    if (c.started_) setRunning(c, false);
    c.onDisable();
  }
  // Sequences belong to the object being on, not to the component's enabled flag.
  if (!objectOn) c.stopAllSequences();
}

void Scene::refreshSubtree(GameObject& obj) {
  bool parentOn = obj.parent_ ? obj.parent_->activeInHierarchy_ : true;
  // Children read this flag from their parent, so it must be updated before the recursion below.
  // With the parent off, a child whose own switch is on still ends up inactive.
  obj.activeInHierarchy_ = parentOn && obj.activeSelf_;
  // Index loops: hooks may add components or children while we walk.
  for (size_t i = 0; i < obj.components_.size(); ++i) refreshComponent(*obj.components_[i]);
  for (size_t i = 0; i < obj.children_.size(); ++i) refreshSubtree(*obj.children_[i]);
}

void Scene::hierarchyChanged(GameObject& obj) { refreshSubtree(obj); }

void Scene::endBuild() {
  // Only the outermost call goes on: with two nested builds the count falls from 2 to 1 and
  // nothing wakes yet.
  if (--building_ > 0) return;
  building_ = 0;
  std::vector<Ref<Component>> pending;
  // Swapping first leaves the member list empty, so a hook that starts its own build queues into a
  // fresh list instead of growing the one being walked.
  pending.swap(pendingRefresh_);
  for (auto& r : pending)
    if (Component* c = r.get()) refreshComponent(*c);
}

void Scene::destroy(GameObject* obj) {
  if (!obj || obj->destroyed_) return;
  markDestroyed(*obj);
  // Under a parent that is already marked, the flag is left to the call that marked the parent.
  if (obj->parent_ == nullptr || !obj->parent_->destroyed_) anyDestroyed_ = true;
}

void Scene::destroy(GameObject* obj, double delay) {
  if (!obj) return;
  if (delay <= 0) return destroy(obj);
  // A weak handle is kept, so an object destroyed by other means before its time is simply
  // skipped. A delay of 2 requested at time 10 falls due at 12.
  timedDestroys_.push_back({obj->ref(), engine_->time().time() + delay});
}

void Scene::destroyComponent(Component* c) {
  if (!c || c->destroyed_) return;
  // Marked before the refresh, so the refresh sees the component as off, calls onDisable if it was
  // live and stops its sequences. onDestroy waits for freeDestroyed.
  c->destroyed_ = true;
  refreshComponent(*c);
  anyDestroyed_ = true;
}

// Works from the parent down: each component's sequences stop before its onDisable runs, and
// children follow once the parent's components are done. Children already marked are skipped, so
// their onDisable doesn't run again.
void Scene::markDestroyed(GameObject& obj) {
  obj.destroyed_ = true;
  for (size_t i = 0; i < obj.components_.size(); ++i) {
    Component& c = *obj.components_[i];
    c.stopAllSequences();
    if (c.live_) {
      c.live_ = false;
      if (c.started_) setRunning(c, false);
      c.onDisable();
    }
    c.destroyed_ = true;
  }
  for (size_t i = 0; i < obj.children_.size(); ++i)
    if (!obj.children_[i]->destroyed_) markDestroyed(*obj.children_[i]);
}

bool Scene::matchesPath(const GameObject& obj, std::string_view path) const {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  size_t slash = path.find('/');
  // Compares just the first segment: for "World/Door" the slash is at 5 and the root must be named
  // "World". Without a slash the whole path is the name.
  std::string_view rootName = path.substr(0, slash);
  if (obj.parent_ != nullptr || obj.name_ != rootName) return false;
  return true;
}

GameObject* Scene::find(std::string_view nameOrPath) const {
  if (nameOrPath.find('/') != std::string_view::npos) {
    std::string_view path = nameOrPath;
    if (path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    for (const auto& o : objects_) {
      if (o->destroyed_ || !matchesPath(*o, path)) continue;
      // "/Hud/Score" becomes "Hud/Score", and the root "Hud" is asked for the child "Score".
      // "/Hud" has no slash left, so the root itself is the hit.
      GameObject* hit = slash == std::string_view::npos ? o.get() : o->findChild(path.substr(slash + 1));
      // An inactive or absent hit doesn't end the search, because another root with the same name
      // may hold an active one.
      if (hit && hit->activeInHierarchy_) return hit;
    }
    return nullptr;
  }
  for (const auto& o : objects_)
    if (!o->destroyed_ && o->activeInHierarchy_ && o->name_ == nameOrPath) return o.get();
  return nullptr;
}

GameObject* Scene::findWithTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (!o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) return o.get();
  return nullptr;
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (!o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
  return out;
}

std::vector<GameObject*> Scene::allObjects() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  for (const auto& o : objects_)
    if (!o->destroyed_) out.push_back(o.get());
  return out;
}

std::vector<GameObject*> Scene::roots() const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (!o->destroyed_ && !o->parent_) out.push_back(o.get());
  return out;
}

void Scene::registerTemplate(const std::string& name, TemplateFn fn) { templates_[name] = std::move(fn); }

GameObject* Scene::spawn(const std::string& templateName, Vec3 position, Quat rotation, GameObject* parent) {
  auto it = templates_.find(templateName);
  if (it == templates_.end()) {
    engine_->log().write("Unknown template: " + templateName);
    return nullptr;
  }
  TemplateFn fn = it->second;  // the factory may register templates itself
  // The build bracket holds back awake and onEnable until the factory has run and the position and
  // rotation are set. Inside an outer build they wait for that one to end.
  beginBuild();
  GameObject* obj = create(templateName + "(Clone)", parent);
  fn(*obj);
  obj->transform().setPosition(position);
  obj->transform().setRotation(rotation);
  endBuild();
  return obj;
}

void Scene::runFixedUpdate() { fixedUpdates_.walk(); }

void Scene::runSystemsFixedStep(double dt) {
  // The size is read anew on each pass, so a system first created during a step is stepped in the
  // same loop.
  for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->fixedStep(dt);
}

void Scene::runStartsAndUpdates() {
  if (!pendingStart_.empty()) {
    std::vector<Component*> starting;
    // Components enabled by a start() below land in the emptied member list and start on the next
    // call, not in this loop.
    starting.swap(pendingStart_);
    for (Component* c : starting) {
      // Cleared even when the component is skipped; otherwise one disabled before its start could
      // never be queued again.
      c->queuedForStart_ = false;
      if (c->live_ && !c->started_ && !c->destroyed_) {
        c->started_ = true;
        // Joining the lists before updates_.walk() lets a component receive start() and its first
        // update in the same frame.
        setRunning(*c, true);
        c->start();
      }
    }
  }
  updates_.walk();
}

void Scene::runLateUpdate() {
  lateUpdates_.walk();
  for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->lateFrame();
}

void Scene::endOfFrame() {
  if (!timedDestroys_.empty()) {
    double now = engine_->time().time();
    std::vector<TimedDestroy> keep;
    for (auto& t : timedDestroys_) {
      if (!t.obj) continue;
      // The small margin counts a time that rounding left just short of the target as reached.
      if (t.at <= now + 1e-9)
        destroy(t.obj.get());
      else
        keep.push_back(std::move(t));
    }
    timedDestroys_.swap(keep);
  }
  // Comes after the timed destroys, so objects whose delay ran out this frame are freed in this
  // same call.
  if (anyDestroyed_) freeDestroyed();
}

void Scene::compactLists() {
  auto gone = [](const Component* c) { return c->destroyed_; };
  for (HookList* list : {&updates_, &fixedUpdates_, &lateUpdates_}) list->removeIf(gone);
  std::erase_if(pendingStart_, [](Component* c) { return c->destroyed_; });
}

void Scene::freeDestroyed() {
  anyDestroyed_ = false;
  // onDestroy first, while every object still exists, then unlink, then free.
  for (size_t i = 0; i < objects_.size(); ++i) {
    GameObject& o = *objects_[i];
    for (size_t k = 0; k < o.components_.size(); ++k) {
      Component& c = *o.components_[k];
      if (c.destroyed_ && c.awoken_) {
        c.awoken_ = false;  // onDestroy once
        c.onDestroy();
      }
    }
  }
  for (auto& o : objects_)
    if (o->destroyed_)
      for (auto* s : systemOrder_) s->objectDestroyed(*o);
  // The hook lists and pendingStart_ must let go of the components before the loop below erases
  // them.
  compactLists();
  for (auto& o : objects_) {
    auto& comps = o->components_;
    comps.erase(std::remove_if(comps.begin(), comps.end(),
                               [](const std::shared_ptr<Component>& c) { return c->destroyed_; }),
                comps.end());
    // Only the top of a destroyed branch is cut from its living parent; objects below it go
    // together with their own parents.
    if (o->destroyed_ && o->parent_ && !o->parent_->destroyed_) {
      auto& sib = o->parent_->children_;
      sib.erase(std::remove(sib.begin(), sib.end(), o.get()), sib.end());
      o->transform_->setParentTransform(nullptr);
    }
  }
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                [](const std::shared_ptr<GameObject>& o) { return o->destroyed_; }),
                 objects_.end());
}

// The root's flag decides for its whole tree, so a child is neither left behind nor taken alone.
// Survivors leave the hook lists, the start queue and objects_, which keeps the following unload
// from touching them.
std::vector<std::shared_ptr<GameObject>> Scene::releaseSurvivors() {
  std::vector<std::shared_ptr<GameObject>> out;
  for (const auto& o : objects_) {
    if (o->destroyed_) continue;
    const GameObject* root = o.get();
    while (root->parent_) root = root->parent_;
    if (root->survivesLoads_) out.push_back(o);
  }
  if (out.empty()) return out;
  auto leaving = [&](GameObject* g) {
    return std::any_of(out.begin(), out.end(), [&](auto& s) { return s.get() == g; });
  };
  for (HookList* list : {&updates_, &fixedUpdates_, &lateUpdates_})
    list->removeIf([&](const Component* c) { return leaving(c->owner_); });
  std::erase_if(pendingStart_, [&](Component* c) { return leaving(c->owner_); });
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                [&](const std::shared_ptr<GameObject>& o) { return leaving(o.get()); }),
                 objects_.end());
  return out;
}

void Scene::adopt(std::vector<std::shared_ptr<GameObject>> survivors) {
  std::vector<Component*> live;
  for (auto& o : survivors) {
    o->scene_ = this;
    for (auto& c : o->components_) {
      // Ranks come from this scene's own counter, so survivors adopted before anything is built
      // rank ahead of what the builder adds.
      c->rank_ = nextRank_++;
      if (c->live_ && c->started_) setRunning(*c, true);
      // queuedForStart_ is still true from the old scene, so refreshComponent wouldn't queue it
      // again; without this line its start() would never run.
      if (c->queuedForStart_) pendingStart_.push_back(c.get());
      if (c->live_) live.push_back(c.get());
    }
    objects_.push_back(std::move(o));
  }
  // Called after the whole group has moved, so a hook that looks up another survivor finds it
  // already here.
  for (Component* c : live) c->onAdopted();
}

void Scene::unloadAll() {
  for (auto& o : objects_)
    if (!o->destroyed_ && !o->parent_) markDestroyed(*o);
  freeDestroyed();
  // Systems go last because freeDestroyed still reports each destroyed object to them. systems_
  // owns them; systemOrder_ holds plain pointers.
  systems_.clear();
  systemOrder_.clear();
}

}  // namespace eng
