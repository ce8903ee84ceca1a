#pragma once
// The visible UI as lines of text, in hierarchy order, one line per element, so a
// run can print what a player would see and the bot can read it:
//   text  ScoreText "00120"
//   button Restart [interactable]
//   button Skip [not interactable]
//   toggle Music [on] [interactable]
//   slider LoadingBar 0.5 [not interactable]
//   scrollbar List 0.25 [interactable]
// Text is quoted with \" \\ and \n escaped, so every element stays on one line.

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class GameObject;
class Scene;

class UiDump {
 public:
  static std::vector<std::string> lines(const Scene& scene);
  // The lines for one object's elements, in component order.
  static void appendLines(const GameObject& obj, std::vector<std::string>& out);
  static std::string quote(std::string_view text);
};

}  // namespace eng
