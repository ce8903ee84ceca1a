#pragma once
// Taps on the class selection scene's 3D objects: a new single touch (or a left
// mouse press) casts a ray from the main camera. Two taps on the door named
// "MainDoor" (tag "Door") open it: the door is retagged "Untagged", the cutscene's
// door hint hidden and the pupil starts walking (its waypoint walker moves and its
// animator runs). A tap on the board (tag "LevelSelection") hides the class hint and
// shows the class selection panel. Taps over visible UI are left to the UI.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class ClassSelectionCutScene;

class TouchClassSelection : public eng::Component {
 public:
  int MainDoor = 0;
  eng::Ref<eng::GameObject> ClassSelectionPanel;
  eng::Ref<ClassSelectionCutScene> cutscene;

  void update() override;
  // What a tap at a screen point does.
  void tapAt(eng::Vec2 screen);

 private:
  void tapDoor(eng::GameObject& door);
  void tapBoard();
  ClassSelectionCutScene* cut() const;
};

}  // namespace game
