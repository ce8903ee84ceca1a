// [director] The home pop-up: shown at home, sleep, and calling or sending the
// companions away.

#include "DirectorFixture.h"
#include "director/Follower.h"
#include "director/HomePopUp.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"

namespace game::test {
namespace {

// A bare flag stands for following, so a test can put the two companions into different states by
// hand.
struct FakeFollower : eng::Component, Follower {
  bool on = false;
  bool following() const override { return on; }
  void setFollowing(bool f) override { on = f; }
};

// Adds the pop-up and, on request, two companions to the loaded level scene.
class HomePopUpTest : public DirectorTest {
 protected:
  void build(bool companions) {
    // Must come before load, because the scene builder reads the flag to decide whether Pupil0
    // gets a controller; the pop-up is handed that same pupil.
    withController_ = true;
    load(3);
    eng::GameObject* obj = engine->scene().create("HomePopUp");
    popup = obj->addComponent<HomePopUp>();
    popup->playerList[0] = qm->playerList[0];
    popup->leaveCallButton = engine->scene().create("LeaveCallMate", obj)->ref();
    popup->leaveCallButton->addComponent<eng::Text>("Call");
    popup->sleepWakeUpButton = engine->scene().create("SleepWakeUp", obj)->ref();
    if (companions) {
      eng::GameObject* mate = engine->scene().create("Mate");
      eng::GameObject* child = engine->scene().create("Child");
      mateF = mate->addComponent<FakeFollower>();
      childF = child->addComponent<FakeFollower>();
      popup->Mate = mate->ref();
      popup->Child = child->ref();
    }
    // The pop-up gets its first frame after all its references are set.
    frames(1);
  }
  std::string label() { return popup->leaveCallButton->getComponent<eng::Text>()->text; }
  HomePopUp* popup = nullptr;
  FakeFollower *mateF = nullptr, *childF = nullptr;
};

// The buttons are created active, so finding the sleep button off after build shows that the
// pop-up hid it. Changing atHome takes effect in the next frame, hence the frame before the second
// look.
TEST_F(HomePopUpTest, ButtonsShowOnlyWhileThePupilIsAtHome) {
  build(true);
  EXPECT_FALSE(popup->sleepWakeUpButton->activeSelf());
  controller->atHome = true;
  frames(1);
  EXPECT_TRUE(popup->sleepWakeUpButton->activeSelf());
  EXPECT_TRUE(popup->leaveCallButton->activeSelf());
  popup->SleepWakeUp();
  EXPECT_EQ(controller->sleeps, 1);
}

// The label names what the next press will do: "Leave" while they follow, "Call" while they do
// not. With the mate on and the child off, the press must switch both off and not swap them.
TEST_F(HomePopUpTest, LeaveCallTogglesBothCompanions) {
  build(true);
  popup->LeaveCallMate();
  EXPECT_TRUE(mateF->on && childF->on);
  EXPECT_EQ(label(), "Leave");
  childF->on = false;  // one still following is enough to send both away
  popup->LeaveCallMate();
  EXPECT_FALSE(mateF->on || childF->on);
  EXPECT_EQ(label(), "Call");
}

// Mate and Child stay unset here, and the press must leave the label at "Call" since nobody was
// called.
TEST_F(HomePopUpTest, WithoutCompanionsItOnlyLogs) {
  build(false);
  popup->LeaveCallMate();
  EXPECT_TRUE(engine->log().contains(HomePopUp::kMissingCompanions));
  EXPECT_EQ(label(), "Call");
}

}  // namespace
}  // namespace game::test
