#pragma once
// The class selection scene's twelve classes. On start both unlock offers are shut,
// the coins are read, missing class keys are created ("Class1" open, the rest
// locked), and then every class is opened ("Class1" … "Class12" = 1), so all twelve
// doors are open whenever the scene starts. Level() shows each class's lock while its
// key is 0. CheckPanel(n) offers the coin unlock when n × 100 is below the coins,
// otherwise the video unlock. PlayLevel(n) remembers the class and loads "Loading"
// without touching "Quest".
//
// The live instance of the scene is the run's `instance` (FrontEndRun). Each visit
// of the scene gets its own working instance: one kept from an earlier visit would
// hold the dead references of that visit's doors and locks.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

namespace game {

class ClassSelection : public eng::Component {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;
  static constexpr int kClasses = 12;
  static constexpr int kPricePerClass = 100;

  int Score = 0;
  std::vector<ObjectRef> LockButton;  // one per class, class n at n - 1
  ObjectRef LevelSelectionPanel, CanvasWatchvideo, CanvasUnlock;
  eng::Ref<eng::Text> ShowScore;

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  void CheckPanel(int LevelNo);
  void UnlockScore();
  void No();
  void PlayLevel(int levelNo);
  void AllUnlock();
  void Reset();
  void Unlock(int levelno);
  void Level();
  void watchVideo();
  void ifVideoWatched();
  void ifVideoNotWatched();

 private:
  void showScore();
};

}  // namespace game
