#pragma once
// The UI elements of the running scenes, kept as they come and go so that screen
// questions need no walk of every object: canvases, buttons, texts and every object
// with a RectTransform join when they first wake and leave when destroyed, and say
// when they are shown, hidden, enabled or disabled.
//
// view() answers for one scene: the visible buttons and enabled visible texts in
// hierarchy order (UiQuery's rules) and lookups by name. It is rebuilt only when an
// element came, went, was shown or hidden, or was moved or renamed; otherwise each
// call only checks the elements' parents, names, texts, colours and interactable
// flags against the last build. stamp() moves with every such change (a scene load
// included) and stays put on a frame where the screen did not change.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/Color.h"

namespace eng {

class Button;
class Component;
class Engine;
class GameObject;
class Scene;
class Text;

class UiRegistry {
 public:
  enum class Kind : uint8_t { Object, Canvas, Button, Text };

  // Looks up a std::string key by a string_view without a copy.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  template <class T>
  using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

  struct View {
    std::vector<Button*> buttons;  // on visible objects, interactable or not
    std::vector<Text*> texts;      // enabled, on visible objects
    // The first of those by object name; texts also by their parent's name.
    ByName<Button*> buttonNamed;
    ByName<Text*> textNamed;

    Button* button(std::string_view name) const;
    Text* text(std::string_view name) const;
  };

  explicit UiRegistry(Engine& engine);
  UiRegistry(const UiRegistry&) = delete;
  UiRegistry& operator=(const UiRegistry&) = delete;

  // Element side: join on waking, leave on destruction, and say when shown or hidden.
  static void join(Component& c, Kind kind);
  static void leave(Component& c);
  static void changed(const Component& c);

  const View& view(const Scene& scene);
  uint64_t stamp(const Scene& scene);
  // The stamp as the last view() or stamp() left it, without a new look.
  uint64_t lastStamp() const { return stamp_; }
  // Objects with UI elements, by name, shown or not (switched-off ones included).
  std::vector<GameObject*> objectsNamed(const Scene& scene, std::string_view name);
  // Every object of the scene with UI elements, in creation order (destroyed ones
  // until the end of their frame).
  const std::vector<GameObject*>& objects(const Scene& scene);
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Component* component;
    Kind kind;
    GameObject* parent;  // as at the last build
    size_t sibling;      // its place among the parent's children then
    bool active;
    bool destroyed;
  };
  // What the last build saw of each visible element, to notice changes without one.
  struct Seen {
    std::string name, parentName, text;
    Color color;
    bool interactable;
  };

  void add(Component& c, Kind kind);
  void remove(Component& c);
  enum class Change { None, Content, Layout };
  void refresh(const Scene& scene);
  bool moved() const;
  Change contentChange();
  void rebuild(const Scene& scene);
  void indexNames(const Scene& scene);

  std::vector<Entry> entries_;
  std::unordered_map<const Component*, size_t> where_;
  const Scene* builtFor_ = nullptr;
  bool dirty_ = true;
  uint64_t stamp_ = 1;
  View view_;
  std::vector<Seen> seenButtons_, seenTexts_;
  ByName<std::vector<GameObject*>> objectsByName_;
  bool namesStale_ = true;
  // objects(): rebuilt when an element came or went, or for another scene.
  std::vector<GameObject*> objects_;
  const Scene* objectsFor_ = nullptr;
  bool objectsStale_ = true;
};

}  // namespace eng
