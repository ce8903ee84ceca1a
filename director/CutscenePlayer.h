#pragma once
// What the level director needs from the cutscenes on its object: the level intros
// ("Level0" .. "Level23"), the teacher dialogs ("Level6Second" ...), the markers the
// cutscenes own, and the screen fade. The cutscene components implement these beside
// eng::Component; the director finds them by these types on its own object
// (director/CutsceneCalls.h says what happens when there is none).

#include <string_view>

namespace eng {
class GameObject;
}

namespace game {

class CutscenePlayer {
 public:
  virtual ~CutscenePlayer() = default;
  // False when there is no intro of that number.
  virtual bool intro(int number) = 0;
  // False when there is no dialog of that name.
  virtual bool dialog(std::string_view name) = 0;
  // WhiteBoardPoint, TablePoint or TablePoint22 as the cutscenes hold it; null for
  // any other name or an unset marker.
  virtual eng::GameObject* marker(std::string_view name) const = 0;
};

class ScreenFade {
 public:
  virtual ~ScreenFade() = default;
  // Fades the screen to white and back.
  virtual void Enter() = 0;
};

}  // namespace game
