#pragma once
// A scene as text, one line per object in hierarchy order, so two builds of a scene
// can be compared object by object and a difference named:
//
//   HUD/infoBox/infoText on tag=Untagged p=(0.00,0.00,0.00) r=(0.000,0.000,0.000,1.000)
//     s=(1.00,1.00,1.00) | eng::Text "Find the cat" 24 | eng::RectTransform ...
//
// The path joins the names from the root ("#2" marks the third sibling of one name);
// "on"/"off" is the object's own active flag. Local position and scale are rounded to
// hundredths and the rotation quaternion to thousandths, so float noise is not a
// difference. Each component gives its type name, "(off)" when disabled, and what it
// shows: a mesh's shape, colour, size and texture; a text's words, size and colour; an
// image's sprite, tint and fill; a collider's shape, size and trigger flag; a UI
// rect; a button's interactable flag; an animator's state; an audio clip.

#include <string>
#include <vector>

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace qtest {

class SceneSnapshot {
 public:
  static std::vector<std::string> lines(const eng::Scene& scene);
  static std::string text(const eng::Scene& scene);  // lines joined, each ending in '\n'
  static std::vector<std::string> split(const std::string& text);
  // "" when both are the same; else the first object that differs (by path), with
  // its expected and actual line, or the first object only one side has.
  static std::string compare(const std::vector<std::string>& expected,
                             const std::vector<std::string>& actual);

  // What `now` holds that `base` does not, in now's order: for an object both have
  // but that differs, its path, " ::" and only the fields that changed ("off",
  // "p=(...)", "| eng::Text \"Go\" 24 ..."; "-" marks a component gone); a new
  // object's whole line; then "gone <path>" for each object only base has. A level's
  // set-up, intro and play start are seen as changes to the scene as built, so the
  // comparison is about what they did, not about where the builders put things.
  static std::vector<std::string> changes(const std::vector<std::string>& base,
                                          const std::vector<std::string>& now);
  static std::string changedFields(const std::string& base, const std::string& now);
  static constexpr const char* kChangeMark = " ::";

  static std::string objectLine(const eng::GameObject& obj, const std::string& path);
  static std::string pathOf(const std::string& line);  // the path a line starts with
};

}  // namespace qtest
