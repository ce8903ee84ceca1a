#pragma once
// The director's calls into the level cutscenes and the screen fade on its object:
// intros Level0 .. Level23, the teacher dialogs ("Level6Second" ...), the markers the
// cutscenes own (WhiteBoardPoint, TablePoint, TablePoint22) and the fade.
//
// The cutscenes are found by their interfaces (director/CutscenePlayer.h).
// Without a cutscene player on the director's object an intro shows the info box at
// once (controls off, the level's statement), so a level can still be started; a
// dialog then only logs that it is missing and a marker is the scene object of that
// name. Without a screen fade the fade does nothing.

#include <string>

namespace eng {
class GameObject;
}

namespace game {

class QuestManager;

class CutsceneCalls {
 public:
  static void intro(QuestManager& qm, int number);
  static void dialog(QuestManager& qm, const std::string& name);
  static eng::GameObject* marker(QuestManager& qm, const std::string& name);
  static void fade(QuestManager& qm);
};

}  // namespace game
