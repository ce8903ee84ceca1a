#pragma once
// The level HUD's flow component: the step-by-step walking tutorial with its dialog
// box (enabled only when "tutorialAccess" holds "true" and the input controller asks
// for it), the new-quest and time-up dialogs, and the eat bar of five bites.
// Dialogs stop the world (time scale 0) until closeDialog.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace game {

class PlayerController;
class QuestManager;

class CanvasScript : public eng::Component {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;

  static constexpr const char* kNotifierLine = "Quests Notification will be displayed here";
  static constexpr const char* kNewQuestLine = "Get Ready For New Quest";
  static constexpr const char* kTimeUpLine = "Time Up ! You have to start Quest from start !";
  // The tutorial's step counter once a new-quest or time-up dialog closed it.
  static constexpr int kTutorialDone = 50;

  CanvasScript();

  std::vector<ObjectRef> playerList;
  ObjectRef player;
  ObjectRef minimap, health, panel, notifier, DialogBox, infoButton;
  eng::Ref<eng::Text> showText;
  std::vector<std::string> dialogs;
  ObjectRef Eat;
  eng::Ref<eng::Image> EatBAR;
  bool allowEat = true;
  float eatProgress = 1;
  bool newQuest = false;
  bool StartAgain = false;
  std::string tutorialAccess;
  bool startFlow = true;
  eng::Ref<eng::Component> playerClass;
  eng::Ref<QuestManager> qm;
  // The cursor is held by the game (locked) outside dialogs.
  bool cursorLocked = true;

  void start() override;
  void update() override;

  void closeDialog();
  void StartNewQuest(bool newQuestFlag);
  void TimeUpStartAgain();
  bool Eatbar();
  void showEat();
  void hideEat();

  // The controller whose tutorial steps count: the picked pupil's, else the scene's.
  PlayerController* controller() const;

 private:
  void beginTutorial();
  void runStep(int progress);
  void finishTutorial();
  void openDialog(const std::string& line);
  eng::Sequence step(int progress);
  void brk(int progress);
  void playNotifier(const char* state);
};

}  // namespace game
