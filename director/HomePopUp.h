#pragma once
// The pop-up of the pupil's home: its two buttons are shown while the input
// controller reports the pupil standing in the home's trigger. Sleep runs the
// pupil's sleep action; Leave/Call sends the mate and the child away or calls them
// to follow, and relabels its button to the other choice.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

namespace game {

class PlayerController;

class HomePopUp : public eng::Component {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;

  static constexpr const char* kMissingCompanions = "Please assign mate and child object in HomePopUp script";

  HomePopUp() : playerList(3) {}

  std::vector<ObjectRef> playerList;
  ObjectRef player;
  ObjectRef Mate, Child;
  ObjectRef leaveCallButton, sleepWakeUpButton;

  void update() override;
  void SleepWakeUp();
  void LeaveCallMate();

 private:
  PlayerController* controller() const;
  bool startFlow_ = true;
};

}  // namespace game
