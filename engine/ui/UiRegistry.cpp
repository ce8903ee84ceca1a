/*
 * Keeps a flat list of joined UI elements and builds from it, when asked, a sorted view of one
 * scene with name lookups. Elements only set flags as they come, go or toggle; the work waits
 * until view(), stamp() or objectsNamed() calls refresh(). That compares the elements with
 * snapshots from the last build and then does nothing, raises the stamp or rebuilds. The name
 * index and the object list have stale flags of their own and are filled on first use.
 */
#include "engine/ui/UiRegistry.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"

namespace eng {

namespace {

size_t indexIn(const std::vector<GameObject*>& list, const GameObject* obj) {
  return size_t(std::find(list.begin(), list.end(), obj) - list.begin());
}

// Where an element falls in hierarchy order: its root's place among the scene's roots,
// then its place among its siblings at each level down, then among its object's
// components. Comparing keys orders parents before children, siblings in order.
std::vector<uint32_t> hierarchyKey(const Component& c,
                                   const std::unordered_map<const GameObject*, uint32_t>& roots) {
  // Filled from the leaf upwards and then reversed. The third component on the first child of the
  // second root pushes 2, 0, 1 and ends as {1, 0, 2}.
  std::vector<uint32_t> key;
  const GameObject& obj = c.gameObject();
  const auto& comps = obj.components();
  key.push_back(
      uint32_t(std::find_if(comps.begin(), comps.end(), [&](const auto& p) { return p.get() == &c; }) -
               comps.begin()));
  const GameObject* o = &obj;
  for (; o->parent(); o = o->parent()) key.push_back(uint32_t(indexIn(o->parent()->children(), o)));
  auto root = roots.find(o);
  // An object whose root is not in the scene's list sorts after those that are.
  key.push_back(root == roots.end() ? UINT32_MAX : root->second);
  std::reverse(key.begin(), key.end());
  return key;
}

template <class T>
struct Keyed {
  std::vector<uint32_t> key;
  T* element;
  bool operator<(const Keyed& other) const { return key < other.key; }
};

}  // namespace

Button* UiRegistry::View::button(std::string_view name) const {
  auto it = buttonNamed.find(name);
  return it == buttonNamed.end() ? nullptr : it->second;
}

Text* UiRegistry::View::text(std::string_view name) const {
  auto it = textNamed.find(name);
  return it == textNamed.end() ? nullptr : it->second;
}

UiRegistry::UiRegistry(Engine& /*engine*/) {}

void UiRegistry::join(Component& c, Kind kind) { c.engine().service<UiRegistry>().add(c, kind); }

void UiRegistry::leave(Component& c) {
  // Without a registry there is nothing to leave, so findService may give null here and in
  // changed().
  if (UiRegistry* r = c.engine().findService<UiRegistry>()) r->remove(c);
}

void UiRegistry::changed(const Component& c) {
  // Only the flag is set, so many changes in one frame cost a single rebuild at the next query.
  if (UiRegistry* r = c.engine().findService<UiRegistry>()) r->dirty_ = true;
}

void UiRegistry::add(Component& c, Kind kind) {
  // Joining twice keeps the first entry; a second one would leave where_ pointing at only one of
  // them.
  if (where_.count(&c)) return;
  where_[&c] = entries_.size();
  const GameObject& obj = c.gameObject();
  // The sibling place is a placeholder: dirty_ forces a rebuild, which fills it in before moved()
  // reads it.
  entries_.push_back({&c, kind, obj.parent(), 0, obj.activeInHierarchy(), c.isDestroyed()});
  dirty_ = true;
  objectsStale_ = true;
}

void UiRegistry::remove(Component& c) {
  auto it = where_.find(&c);
  if (it == where_.end()) return;
  const size_t i = it->second;
  where_.erase(it);
  // The last entry fills the gap, so removal shifts nothing: taking slot 1 out of 4 moves entry 3
  // into slot 1, and where_ must follow. Entries are therefore not kept in joining order.
  if (i + 1 != entries_.size()) {
    entries_[i] = entries_.back();
    where_[entries_[i].component] = i;
  }
  entries_.pop_back();
  // The view still holds a raw pointer to the leaving element; dirty_ makes refresh() rebuild
  // before contentChange() could read through it.
  dirty_ = true;
  objectsStale_ = true;
}

const UiRegistry::View& UiRegistry::view(const Scene& scene) {
  refresh(scene);
  return view_;
}

uint64_t UiRegistry::stamp(const Scene& scene) {
  refresh(scene);
  return stamp_;
}

void UiRegistry::refresh(const Scene& scene) {
  // The cheap tests come first and the walk over all entries last. The view serves one scene at a
  // time, so asking about two scenes in turn rebuilds at every switch.
  if (dirty_ || builtFor_ != &scene || moved()) return rebuild(scene);
  switch (contentChange()) {
    case Change::None: break;
    case Change::Content: ++stamp_; break;
    case Change::Layout: rebuild(scene); break;
  }
}

// Moves the engine does not announce: a new parent or a new place among the
// siblings, a switch in the active chain of a disabled element, a destruction not yet
// carried out.
bool UiRegistry::moved() const {
  for (const Entry& e : entries_) {
    const GameObject& obj = e.component->gameObject();
    if (obj.parent() != e.parent || obj.activeInHierarchy() != e.active ||
        e.component->isDestroyed() != e.destroyed)
      return true;
    if (e.parent) {
      const auto& siblings = e.parent->children();
      // Looking only at the remembered slot avoids searching the siblings: if it holds another
      // object, this one has moved.
      if (e.sibling >= siblings.size() || siblings[e.sibling] != &obj) return true;
    }
  }
  return false;
}

// Texts, colours and interactable flags change in place; a new name needs a new index.
UiRegistry::Change UiRegistry::contentChange() {
  Change change = Change::None;
  for (size_t i = 0; i < view_.buttons.size(); ++i) {
    const Button& b = *view_.buttons[i];
    // seenButtons_ runs parallel to view_.buttons, and seenTexts_ to view_.texts, so the same
    // index must mean the same element.
    Seen& seen = seenButtons_[i];
    // Returning halfway is fine even if some snapshots were already updated, since the rebuild
    // replaces them all.
    if (b.gameObject().name() != seen.name) return Change::Layout;
    if (b.isInteractable() != seen.interactable) {
      // The snapshot is brought up to date at once, so one change moves the stamp once and not on
      // every later call.
      seen.interactable = b.isInteractable();
      change = Change::Content;
    }
  }
  for (size_t i = 0; i < view_.texts.size(); ++i) {
    const Text& t = *view_.texts[i];
    Seen& seen = seenTexts_[i];
    const GameObject* parent = t.gameObject().parent();
    // The parent's name counts as well, because textNamed also finds a text by it.
    if (t.gameObject().name() != seen.name || (parent ? parent->name() : std::string()) != seen.parentName)
      return Change::Layout;
    if (t.text != seen.text || !(t.color == seen.color)) {
      seen.text = t.text;
      seen.color = t.color;
      change = Change::Content;
    }
  }
  return change;
}

void UiRegistry::rebuild(const Scene& scene) {
  dirty_ = false;
  namesStale_ = true;
  builtFor_ = &scene;
  ++stamp_;
  std::unordered_map<const GameObject*, uint32_t> roots;
  bool rootsKnown = false;
  // The root places are gathered at the first key needed, so a rebuild that finds nothing visible
  // never asks for them.
  auto rootOrder = [&]() -> const auto& {
    if (!rootsKnown) {
      const std::vector<GameObject*> list = scene.roots();
      for (size_t i = 0; i < list.size(); ++i) roots[list[i]] = uint32_t(i);
      rootsKnown = true;
    }
    return roots;
  };
  std::vector<Keyed<Button>> buttons;
  std::vector<Keyed<Text>> texts;
  for (Entry& e : entries_) {
    const GameObject& obj = e.component->gameObject();
    // Snapshots are refreshed for every entry, even hidden ones and those of other scenes;
    // otherwise moved() would keep reporting the same old difference and force a rebuild on each
    // query.
    e.parent = obj.parent();
    e.sibling = e.parent ? indexIn(e.parent->children(), &obj) : 0;
    e.active = obj.activeInHierarchy();
    e.destroyed = e.component->isDestroyed();
    if (e.destroyed || &obj.scene() != &scene) continue;
    // Buttons are taken whether enabled or not, while texts must be enabled.
    if (e.kind == Kind::Button && UiQuery::isVisible(obj)) {
      buttons.push_back({hierarchyKey(*e.component, rootOrder()), static_cast<Button*>(e.component)});
    } else if (e.kind == Kind::Text && e.component->enabled() && UiQuery::isVisible(obj)) {
      texts.push_back({hierarchyKey(*e.component, rootOrder()), static_cast<Text*>(e.component)});
    }
  }
  std::sort(buttons.begin(), buttons.end());
  std::sort(texts.begin(), texts.end());

  view_.buttons.clear();
  view_.buttonNamed.clear();
  seenButtons_.clear();
  for (const auto& k : buttons) {
    Button* b = k.element;
    view_.buttons.push_back(b);
    // emplace leaves an existing name alone, so of several buttons with one name the first in
    // sorted order is found.
    view_.buttonNamed.emplace(b->gameObject().name(), b);
    seenButtons_.push_back({b->gameObject().name(), {}, {}, {}, b->isInteractable()});
  }
  view_.texts.clear();
  view_.textNamed.clear();
  seenTexts_.clear();
  for (const auto& k : texts) {
    Text* t = k.element;
    const GameObject* parent = t->gameObject().parent();
    view_.texts.push_back(t);
    view_.textNamed.emplace(t->gameObject().name(), t);
    // A label "Caption" inside "Restart" answers to both names, unless an earlier text already
    // took one.
    if (parent) view_.textNamed.emplace(parent->name(), t);
    seenTexts_.push_back(
        {t->gameObject().name(), parent ? parent->name() : std::string(), t->text, t->color, false});
  }
}

void UiRegistry::indexNames(const Scene& scene) {
  namesStale_ = false;
  objectsByName_.clear();
  std::unordered_set<const GameObject*> seen;
  for (const Entry& e : entries_) {
    GameObject& obj = e.component->gameObject();
    // Several elements can sit on one object; the set lets it into the index once.
    if (e.destroyed || &obj.scene() != &scene || !seen.insert(&obj).second) continue;
    objectsByName_[obj.name()].push_back(&obj);
  }
  for (auto& [name, list] : objectsByName_)
    std::sort(list.begin(), list.end(),
              [](const GameObject* a, const GameObject* b) { return a->id() < b->id(); });
}

std::vector<GameObject*> UiRegistry::objectsNamed(const Scene& scene, std::string_view name) {
  // This must come first: a rebuild marks the names stale and brings the destroyed flags, which
  // indexNames() reads, up to date.
  refresh(scene);
  if (namesStale_) indexNames(scene);
  std::vector<GameObject*> out;
  auto it = objectsByName_.find(name);
  if (it == objectsByName_.end()) return out;
  for (GameObject* obj : it->second)
    if (!obj->isDestroyed() && obj->name() == name) out.push_back(obj);
  return out;
}

const std::vector<GameObject*>& UiRegistry::objects(const Scene& scene) {
  // This list skips refresh(), so calling it neither moves the stamp nor rebuilds the view.
  if (!objectsStale_ && objectsFor_ == &scene) return objects_;
  objectsStale_ = false;
  objectsFor_ = &scene;
  objects_.clear();
  for (const Entry& e : entries_)
    if (&e.component->gameObject().scene() == &scene) objects_.push_back(&e.component->gameObject());
  std::sort(objects_.begin(), objects_.end(),
            [](const GameObject* a, const GameObject* b) { return a->id() < b->id(); });
  // An object appears once per element it holds; sorting by id puts the repeats side by side,
  // which unique needs.
  objects_.erase(std::unique(objects_.begin(), objects_.end()), objects_.end());
  return objects_;
}

}  // namespace eng
