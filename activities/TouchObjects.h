#pragma once
// The level scene's touch router, on the level director's object. Every frame it
// looks for a tap — exactly one finger that has just touched down, or the left mouse
// button going down — casts a ray from the main camera through it and acts on the tag
// of the first object hit, testing the rows in order on the same hit (an earlier row
// may retag it):
//   "Door"            the main door opens on its first touch; the second starts the walk
//   "LevelSelection"  the director's level selection
//   "MultipleChoice"  first board touch only: the quiz
//   "AnimalGuess"     first board touch only: the guessing game
//   "Table"           first table touch only: closer camera, the practical's instructions
//   "Element" .. "Element4"  a chemical picked in the practical's open step
// "Nothing", "Untagged" and any other tag are not touchable. A tap that lands on
// visible UI (a button, a panel) belongs to the UI and is not cast into the scene.

#include <functional>

#include "director/WorldTouches.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
}

namespace game {

class ChemistryPracticle;
class QuestManager;

class TouchObjects : public eng::Component, public WorldTouches {
 public:
  // The object under a screen point, or null.
  using RayCaster = std::function<eng::GameObject*(eng::Vec2)>;

  // The practical's view: close in front of the bench, looking down on the bottles so
  // their labels read at 1280x720.
  static constexpr float kTableFieldOfView = 60;
  static constexpr float kTableDistance = 3.2f;
  static constexpr float kTableHeight = 1.8f;
  static constexpr float kTableAngle = 27;

  int MainDoor = 0;
  int a = 0;
  int b = 0;

  // Empty: a physics ray from the main camera (trigger volumes ignored).
  RayCaster rayCaster;

  void update() override;
  // Switches this component off.
  void stopWorldTouches() override { setEnabled(false); }
  // Acts on a tap at a screen point, as a new touch there would.
  void touchAt(eng::Vec2 screen);
  // Acts on the rows for an object that was hit.
  void touched(eng::GameObject& hit);

  // Brings the main camera down to the bench, as a lab lesson starts.
  void closeCamera();

 private:
  bool readTap(eng::Vec2& at) const;
  eng::GameObject* cast(eng::Vec2 screen) const;
  QuestManager* director() const;
  ChemistryPracticle* practical() const;

  void door(eng::GameObject& hit);
  void board(eng::GameObject& hit, bool quiz);
  void table(eng::GameObject& hit);
  void element(eng::GameObject& hit, int step);
};

}  // namespace game
